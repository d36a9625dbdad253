import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    id: page

    readonly property var fruit: ["apple", "banana", "cherry"]

    code: () => {
        const options = SelectCode.optionLines(page.fruit, (value) => I18n.t("sample.fruit." + value))
        return [
            Snippet.qml("KySelect", { defaultValue: "apple" }, options),
            Snippet.qml("KySelect", { mode: "searchable", placeholder: I18n.t("sample.form.typeToFilter") }, options),
            Snippet.qml("KySelect", { mode: "multiple", defaultValue: Snippet.raw("[\"apple\", \"cherry\"]") }, options),
            Snippet.qml("KySelect", { mode: "tag", placeholder: I18n.t("sample.form.typeAndEnter") }, options)
        ].join("\n")
    }

    Column {
        spacing: 12

        KySelect {
            objectName: "sample-default"
            defaultValue: "apple"

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
            KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
            KyOption { value: "cherry"; label: I18n.t("sample.fruit.cherry") }
        }
        KySelect {
            objectName: "sample-searchable"
            mode: "searchable"
            placeholder: I18n.t("sample.form.typeToFilter")

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
            KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
            KyOption { value: "cherry"; label: I18n.t("sample.fruit.cherry") }
        }
        KySelect {
            objectName: "sample-multiple"
            mode: "multiple"
            defaultValue: ["apple", "cherry"]

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
            KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
            KyOption { value: "cherry"; label: I18n.t("sample.fruit.cherry") }
        }
        KySelect {
            objectName: "sample-tag"
            mode: "tag"
            placeholder: I18n.t("sample.form.typeAndEnter")

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
            KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
            KyOption { value: "cherry"; label: I18n.t("sample.fruit.cherry") }
        }
    }
}
