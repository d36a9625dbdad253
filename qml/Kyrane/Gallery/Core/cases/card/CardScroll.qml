import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

Story {
    id: story

    code: () => [
        "KyCard {",
        "    width: 360; height: 160; cardTitle: " + JSON.stringify(I18n.t("sample.report")),
        "    Column {",
        "        width: parent.width",
        "        Repeater { model: 8; Text { text: " + JSON.stringify(I18n.t("sample.cardBody"))
            + "; width: parent.width; wrapMode: Text.WordWrap } }",
        "    }",
        "}"
    ].join("\n")

    KyCard {
        objectName: "subject"
        width: 360
        height: 160
        cardTitle: I18n.t("sample.report")

        Column {
            width: parent.width

            Repeater {
                model: 8

                CardBodyText {}
            }
        }
    }
}
