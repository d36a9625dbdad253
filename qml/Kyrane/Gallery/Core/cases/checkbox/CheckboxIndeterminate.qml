import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyCheckbox {",
        "    id: all",
        "    text: " + JSON.stringify(I18n.t("sample.form.selectAll")),
        "    checked: a.checked && b.checked && c.checked",
        "    indeterminate: !checked && (a.checked || b.checked || c.checked)",
        "    onCheckedChanged: { a.checked = checked; b.checked = checked; c.checked = checked }",
        "}",
        Snippet.qml("KyCheckbox", { id: Snippet.raw("a"), text: I18n.t("sample.tag.design"), checked: true }),
        Snippet.qml("KyCheckbox", { id: Snippet.raw("b"), text: I18n.t("sample.tag.development") }),
        Snippet.qml("KyCheckbox", { id: Snippet.raw("c"), text: I18n.t("sample.tag.qa") })
    ].join("\n")

    Column {
        spacing: 8

        KyCheckbox {
            id: all
            objectName: "all"
            text: I18n.t("sample.form.selectAll")
            checked: a.checked && b.checked && c.checked
            indeterminate: !all.checked && (a.checked || b.checked || c.checked)
            // Deferred: a row written while the bound `checked` is still being updated would
            // re-enter that binding.
            // The 6.4 lint takes Qt.callLater for a property that may not be callable.
            // qmllint disable type
            onCheckedChanged: Qt.callLater(all.applyToRows)
            // qmllint enable type

            function applyToRows() {
                a.checked = all.checked
                b.checked = all.checked
                c.checked = all.checked
            }
        }
        Column {
            spacing: 8
            leftPadding: 20

            KyCheckbox {
                id: a
                objectName: "a"
                text: I18n.t("sample.tag.design")
                checked: true
            }
            KyCheckbox {
                id: b
                objectName: "b"
                text: I18n.t("sample.tag.development")
            }
            KyCheckbox {
                id: c
                objectName: "c"
                text: I18n.t("sample.tag.qa")
            }
        }
    }
}
