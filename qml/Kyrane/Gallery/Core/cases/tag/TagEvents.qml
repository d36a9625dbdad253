import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    function logExpr(key) {
        return PageFamily.consoleCall(I18n.t(key), Array.prototype.slice.call(arguments, 1))
    }

    code: () => [
        "KyTag {",
        "    id: design",
        "    text: " + JSON.stringify(I18n.t("sample.tag.design")) + "; selectable: true",
        "    onSelected: " + featureStory.logExpr("sample.tagSelectedLog", "design.text", "design.checked"),
        "}",
        "KyTag {",
        "    id: development",
        "    text: " + JSON.stringify(I18n.t("sample.tag.development")) + "; color: \"blue\"; removable: true",
        "    onRemoved: (isManualRemove) => " + featureStory.logExpr("sample.tagRemovedLog", "development.text", "isManualRemove"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        Row {
            spacing: 8

            KyTag {
                id: design

                objectName: "design"
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("sample.tag.design")
                selectable: true
                onSelected: {
                    if (featureStory.includesFeature("selected"))
                        output.log(I18n.format("sample.tagSelectedLog", design.text, design.checked))
                }
            }
            KyTag {
                id: development

                objectName: "development"
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("sample.tag.development")
                color: "blue"
                removable: true
                onRemoved: (isManualRemove) => {
                    if (featureStory.includesFeature("removed"))
                        output.log(I18n.format("sample.tagRemovedLog", development.text, isManualRemove))
                }
            }
            KyButton {
                objectName: "restore-development"
                size: "small"
                variant: "borderless"
                text: I18n.t("sample.restore")
                visible: !development.visible
                onClicked: development.visible = true
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
