import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    function handler(field) {
        return "(detail) => " + PageFamily.inlineConsoleCall(I18n.t("sample.avatarSelectedLog"), field)
    }

    code: () => [
        "KyAvatar {",
        "    text: " + JSON.stringify(I18n.t("sample.person")) + "; variant: \"purple\"; clickable: true",
        "    onSelected: " + story.handler("detail.text"),
        "}",
        "KyAvatar {",
        "    letter: \"k\"; variant: \"green\"; clickable: true",
        "    onSelected: " + story.handler("detail.letter"),
        "}",
        "KyAvatar { text: " + JSON.stringify(I18n.t("sample.person2")) + "; variant: \"blue\"; clickable: true; disabled: true }"
            + "   // " + I18n.t("sample.disabledNote")
    ].join("\n")

    Column {
        spacing: 12

        Row {
            spacing: 12

            KyAvatar {
                objectName: "person"
                text: I18n.t("sample.person")
                variant: "purple"
                clickable: true
                onSelected: (detail) => output.log(I18n.format("sample.avatarSelectedLog", detail.text))
            }
            KyAvatar {
                objectName: "letter"
                letter: "k"
                variant: "green"
                clickable: true
                onSelected: (detail) => output.log(I18n.format("sample.avatarSelectedLog", detail.letter))
            }
            KyAvatar {
                objectName: "disabled"
                text: I18n.t("sample.person2")
                variant: "blue"
                clickable: true
                disabled: true
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
