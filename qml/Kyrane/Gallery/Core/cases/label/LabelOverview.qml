import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    function textInputBlock(width, text) {
        return "TextInput {\n"
            + "    width: " + width + "; text: " + JSON.stringify(text) + "\n"
            + "    font.family: Theme.fontFamily; font.pixelSize: 14; color: Theme.semantic.textDefault\n"
            + "}"
    }

    imports: [I18n.t("imports.label.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.label.overview")
    args: QtObject {
        id: storyArgs

        property string value: I18n.t("sample.name")
        property bool required: false
        property string requiredPosition: "right"
        property string valuePosition: "left"
        property real labelWidth: 0
        property bool disabled: false
    }
    controls: [
        { name: "value", type: "text" },
        { name: "required", type: "bool" },
        { name: "requiredPosition", type: "select", options: ["left", "right"] },
        { name: "valuePosition", type: "select", options: ["left", "right", "center"] },
        { name: "labelWidth", type: "number" },
        { name: "disabled", type: "bool" }
    ]
    code: () => Snippet.qml("KyLabel", {
        value: storyArgs.value,
        required: PageFamily.whenTrue(storyArgs.required),
        requiredPosition: PageFamily.unlessDefault(storyArgs.requiredPosition, "right"),
        valuePosition: PageFamily.unlessDefault(storyArgs.valuePosition, "left"),
        labelWidth: PageFamily.whenAbove(storyArgs.labelWidth, 0),
        disabled: PageFamily.whenTrue(storyArgs.disabled)
    }, story.textInputBlock(160, I18n.t("sample.person")))

    KyLabel {
        objectName: "label"
        value: storyArgs.value
        required: storyArgs.required
        requiredPosition: storyArgs.requiredPosition
        valuePosition: storyArgs.valuePosition
        labelWidth: storyArgs.labelWidth
        disabled: storyArgs.disabled

        TextInput {
            objectName: "input"
            width: 160
            text: I18n.t("sample.person")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.semantic.textDefault
        }
    }
}
