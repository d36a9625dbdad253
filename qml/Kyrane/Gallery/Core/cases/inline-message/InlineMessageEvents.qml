import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyInput {",
        "    label: " + JSON.stringify(I18n.t("sample.inlineMessage.field")),
        "    KyInlineMessage {",
        "        variant: \"error\"",
        "        message: " + JSON.stringify(I18n.t("sample.inlineMessage.required")),
        "        btnLabel: " + JSON.stringify(I18n.t("sample.inlineMessage.fix")),
        "        trigger: \"focusout\"",
        "        onActionClick: " + PageFamily.consoleCall(I18n.t("sample.inlineMessage.actionLog"), []),
        "        onDismiss: " + PageFamily.consoleCall(I18n.t("sample.inlineMessage.dismissLog"), []),
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        Item {
            width: 360
            height: 100

            KyInput {
                objectName: "field"
                anchors.centerIn: parent
                width: 240
                label: I18n.t("sample.inlineMessage.field")

                KyInlineMessage {
                    objectName: "note"
                    variant: "error"
                    message: I18n.t("sample.inlineMessage.required")
                    btnLabel: I18n.t("sample.inlineMessage.fix")
                    trigger: "focusout"
                    onActionClick: {
                        if (featureStory.includesFeature("actionClick"))
                            output.log(I18n.t("sample.inlineMessage.actionLog"))
                    }
                    onDismiss: {
                        if (featureStory.includesFeature("dismiss"))
                            output.log(I18n.t("sample.inlineMessage.dismissLog"))
                    }
                }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
