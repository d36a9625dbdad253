import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => Snippet.qml("KyButton", { text: I18n.t("sample.popconfirm.publish") }, Snippet.qml("KyPopconfirm", {
        confirmText: confirm.confirmText,
        cancelText: confirm.cancelText,
        arrow: true
    }, [
        "Column {",
        "    spacing: 4",
        "    Text { text: " + JSON.stringify(I18n.t("sample.popconfirm.publishTitle")) + "; font.weight: Font.Medium }",
        "    Text { text: " + JSON.stringify(I18n.t("sample.popconfirm.publishNote")) + "; color: Theme.semantic.textSubtle }",
        "}"
    ].join("\n")))

    KyButton {
        objectName: "anchor"
        text: I18n.t("sample.popconfirm.publish")

        KyPopconfirm {
            id: confirm

            objectName: "popconfirm"
            confirmText: I18n.t("sample.popconfirm.yes")
            cancelText: I18n.t("sample.popconfirm.notYet")
            arrow: true
            Component.onCompleted: featureStory.registersFeature(confirm, ["confirmText", "cancelText"])

            Column {
                spacing: 4

                Text {
                    text: I18n.t("sample.popconfirm.publishTitle")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Theme.popconfirm.textEnabled
                }
                Text {
                    text: I18n.t("sample.popconfirm.publishNote")
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.semantic.textSubtle
                }
            }
        }
    }
}
