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
        "    id: plain",
        "    text: " + JSON.stringify(I18n.t("sample.tag.design")) + "; color: \"purple\"; removable: true",
        "    onRemoved: (isManualRemove) => " + featureStory.logExpr("sample.tagRemovedLog", "plain.text", "isManualRemove"),
        "}",
        "KyTag {",
        "    id: draft",
        "    text: " + JSON.stringify(I18n.t("sample.tag.draft")) + "; color: \"orange\"; removable: true; manualClose: true",
        "    onRemoved: (isManualRemove) => " + featureStory.logExpr("sample.tagRemovedLog", "draft.text", "isManualRemove"),
        "}",
        "",
        PageFamily.callLine("plain.setRemove()", 24, I18n.t("sample.methods.setRemovePlain")),
        PageFamily.callLine("draft.setRemove()", 24, I18n.t("sample.methods.setRemove")),
        PageFamily.callLine("draft.setRemove(true)", 24, I18n.t("sample.methods.setRemoveForce"))
    ].join("\n")

    Column {
        spacing: 12

        Row {
            spacing: 8

            KyTag {
                id: plain

                objectName: "plain"
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("sample.tag.design")
                color: "purple"
                removable: true
                onRemoved: (isManualRemove) => output.log(I18n.format("sample.tagRemovedLog", plain.text, isManualRemove))
            }
            MethodButton {
                objectName: "method-plain-setRemove"
                members: ["setRemove"]
                text: "plain.setRemove()"
                // Drawn disabled while its tag is hidden, whatever the button's own rule says.
                enabled: plain.visible
                onClicked: plain.setRemove()
            }
            KyButton {
                objectName: "restore-plain"
                size: "small"
                variant: "borderless"
                text: I18n.t("sample.restore")
                visible: !plain.visible
                onClicked: plain.visible = true
            }
        }
        Row {
            spacing: 8

            KyTag {
                id: draft

                objectName: "draft"
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("sample.tag.draft")
                color: "orange"
                removable: true
                manualClose: true
                onRemoved: (isManualRemove) => output.log(I18n.format("sample.tagRemovedLog", draft.text, isManualRemove))
            }
            MethodButton {
                objectName: "method-draft-setRemove"
                members: ["setRemove"]
                text: "draft.setRemove()"
                enabled: draft.visible
                onClicked: draft.setRemove()
            }
            MethodButton {
                objectName: "method-draft-setRemove-force"
                members: ["setRemove"]
                text: "draft.setRemove(true)"
                enabled: draft.visible
                onClicked: draft.setRemove(true)
            }
            KyButton {
                objectName: "restore-draft"
                size: "small"
                variant: "borderless"
                text: I18n.t("sample.restore")
                visible: !draft.visible
                onClicked: draft.visible = true
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
