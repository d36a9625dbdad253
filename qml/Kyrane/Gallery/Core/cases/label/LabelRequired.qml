import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    function textInputBlock(width, text) {
        return "TextInput {\n"
            + "    width: " + width + "; text: " + JSON.stringify(text) + "\n"
            + "    font.family: Theme.fontFamily; font.pixelSize: 14; color: Theme.semantic.textDefault\n"
            + "}"
    }

    args: QtObject {
        id: storyArgs

        property bool required: true
        property string requiredPosition: "right"
    }
    controls: [
        { name: "required", type: "bool" },
        { name: "requiredPosition", type: "select", options: ["left", "right"] }
    ]
    code: () => Snippet.qml("KyLabel", {
        value: I18n.t("sample.email"),
        required: storyArgs.required,
        requiredPosition: PageFamily.unlessDefault(storyArgs.requiredPosition, "right")
    }, featureStory.textInputBlock(200, I18n.t("sample.emailValue")))

    KyLabel {
        id: featureTarget0

        objectName: "label"
        value: I18n.t("sample.email")
        required: storyArgs.required
        requiredPosition: storyArgs.requiredPosition
        Component.onCompleted: featureStory.registersFeature(featureTarget0, ["required", "requiredPosition"])

        TextInput {
            objectName: "input"
            width: 200
            text: I18n.t("sample.emailValue")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.semantic.textDefault
        }
    }
}
