import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        Snippet.qml("KyInput", { placeholder: I18n.t("sample.form.namePlaceholder") }),
        Snippet.qml("KyInput", { variant: "password", value: "bodkin5" }),
        Snippet.qml("KyInput", { variant: "search" })
    ].join("\n")

    Column {
        spacing: 12

        KyInput {
            objectName: "sample-text"
            placeholder: I18n.t("sample.form.namePlaceholder")
        }
        KyInput {
            objectName: "sample-password"
            variant: "password"
            value: "bodkin5"
        }
        KyInput {
            objectName: "sample-search"
            variant: "search"
        }
    }
}
