import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyButton { text: " + JSON.stringify(I18n.t("sample.inlineMessage.clickMe"))
            + "; KyInlineMessage { id: note; variant: \"success\"; message: "
            + JSON.stringify(I18n.t("sample.inlineMessage.saved")) + "; trigger: \"none\"; sticky: true } }",
        "",
        PageFamily.callLine("note.show()", 0, I18n.t("sample.inlineMessage.show")),
        PageFamily.callLine("note.hide()", 0, I18n.t("sample.inlineMessage.hide"))
    ].join("\n")

    Column {
        spacing: 24

        Item {
            width: 360
            height: 80

            KyButton {
                objectName: "anchor"
                anchors.centerIn: parent
                text: I18n.t("sample.inlineMessage.clickMe")

                KyInlineMessage {
                    id: note

                    objectName: "note"
                    variant: "success"
                    message: I18n.t("sample.inlineMessage.saved")
                    trigger: "none"
                    sticky: true
                }
            }
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-show"
                members: ["show"]
                text: "note.show()"
                onClicked: note.show()
            }
            MethodButton {
                objectName: "method-hide"
                members: ["hide"]
                text: "note.hide()"
                onClicked: note.hide()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["note.isOpen", note.isOpen]]
        }
    }
}
