import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyButton {",
        "    text: " + JSON.stringify(I18n.t("sample.popconfirm.delete")),
        "    KyPopconfirm {",
        "        id: confirm",
        "        arrow: true",
        "        onSelected: (choice) => " + PageFamily.logExpr("sample.popconfirm.selectedLog", "choice"),
        "        onVisibleChanged: " + PageFamily.logExpr("sample.popconfirm.visibleLog", "confirm.visible"),
        "        Text { text: " + JSON.stringify(I18n.t("sample.popconfirm.question")) + " }",
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyButton {
            objectName: "anchor"
            text: I18n.t("sample.popconfirm.delete")

            KyPopconfirm {
                id: confirm

                objectName: "popconfirm"
                arrow: true
                onSelected: (choice) => {
                    if (featureStory.includesFeature("selected"))
                        output.log(I18n.format("sample.popconfirm.selectedLog", choice))
                }
                onVisibleChanged: {
                    if (featureStory.includesFeature("visibleChanged"))
                        output.log(I18n.format("sample.popconfirm.visibleLog", confirm.visible))
                }

                Text {
                    text: I18n.t("sample.popconfirm.question")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.popconfirm.textEnabled
                }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
