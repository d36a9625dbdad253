import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    id: page

    readonly property var fruit: ["apple", "banana", "cherry", "durian"]

    args: QtObject {
        id: storyArgs
        property string mode: "default"
        property string placeholder: I18n.t("sample.form.pickFruit")
        property string size: "medium"
        property bool clearable: false
        property bool disabled: false
        property bool readonly: false
        property bool required: false
        property string status: "default"
        property bool loading: false
        property bool empty: false
        property bool hide: false
        property int maxTagCount: 0
    }
    controls: [
        { name: "mode", type: "select", options: ["default", "searchable", "multiple", "tag"] },
        { name: "placeholder", type: "text" },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "clearable", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "required", type: "bool" },
        { name: "status", type: "select", options: ["default", "error"] },
        { name: "loading", type: "bool" },
        { name: "empty", type: "bool" },
        { name: "hide", type: "bool" },
        { name: "maxTagCount", type: "number" }
    ]
    code: () => Snippet.qml("KySelect", {
        mode: PageFamily.unlessDefault(storyArgs.mode, "default"),
        placeholder: PageFamily.whenText(storyArgs.placeholder),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        clearable: PageFamily.whenTrue(storyArgs.clearable),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        required: PageFamily.whenTrue(storyArgs.required),
        status: PageFamily.unlessDefault(storyArgs.status, "default"),
        loading: PageFamily.whenTrue(storyArgs.loading),
        empty: PageFamily.whenTrue(storyArgs.empty),
        hide: PageFamily.whenTrue(storyArgs.hide),
        maxTagCount: PageFamily.whenAbove(storyArgs.maxTagCount, 0)
    }, SelectCode.optionLines(page.fruit, (value) => I18n.t("sample.fruit." + value), 0, "durian"))
    imports: [I18n.t("imports.select.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.select.overview")

    KySelect {
        objectName: "subject"
        mode: storyArgs.mode
        placeholder: storyArgs.placeholder
        size: storyArgs.size
        clearable: storyArgs.clearable
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        required: storyArgs.required
        status: storyArgs.status
        loading: storyArgs.loading
        empty: storyArgs.empty
        hide: storyArgs.hide
        maxTagCount: storyArgs.maxTagCount

        KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
        KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
        KyOption { value: "cherry"; label: I18n.t("sample.fruit.cherry") }
        KyOption { value: "durian"; label: I18n.t("sample.fruit.durian"); disabled: true }
    }
}
