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

        property string valuePosition: "right"
    }
    controls: [
        { name: "valuePosition", type: "select", options: ["left", "right", "center"] }
    ]
    code: () => Snippet.qml("KyLabel", {
        value: I18n.t("sample.name"),
        labelWidth: 120,
        valuePosition: storyArgs.valuePosition
    }, featureStory.textInputBlock(160, I18n.t("sample.person")))

    Item {
        width: 320
        height: 40

        // Shows where the fixed title column lies.
        Rectangle {
            objectName: "titleFrame"
            width: 120
            height: 40
            color: "transparent"
            border.width: 1
            border.color: Theme.semantic.borderBold
        }

        KyLabel {
            id: featureTarget0

            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            value: I18n.t("sample.name")
            labelWidth: 120
            valuePosition: storyArgs.valuePosition
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["valuePosition", "labelWidth"])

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
}
