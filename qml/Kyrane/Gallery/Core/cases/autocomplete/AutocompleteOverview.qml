import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var cities: ["Seoul", "Busan", "Incheon", "Daegu", "Daejeon", "Gwangju", "Suwon", "Ulsan", "Sejong"]

    args: QtObject {
        id: storyArgs
        property string placeholder: I18n.t("sample.form.cityPlaceholder")
        property string trigger: "focus"
        property int min: 0
        property bool caseSensitive: false
        property bool highlightMatches: true
        property int debounceTime: 0
        property string size: "medium"
        property string status: "default"
        property bool disabled: false
        property bool readonly: false
        property bool required: false
        property bool loading: false
    }
    controls: [
        { name: "placeholder", type: "text" },
        { name: "trigger", type: "select", options: ["focus", "input"] },
        { name: "min", type: "number" },
        { name: "caseSensitive", type: "bool" },
        { name: "highlightMatches", type: "bool" },
        { name: "debounceTime", type: "number" },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "status", type: "select", options: ["default", "warning", "error", "success"] },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "required", type: "bool" },
        { name: "loading", type: "bool" }
    ]
    code: () => Snippet.qml("KyAutocomplete", {
        source: Snippet.raw(JSON.stringify(story.cities)),
        placeholder: PageFamily.whenText(storyArgs.placeholder),
        trigger: PageFamily.unlessDefault(storyArgs.trigger, "focus"),
        min: PageFamily.whenAbove(storyArgs.min, 0),
        caseSensitive: PageFamily.whenTrue(storyArgs.caseSensitive),
        highlightMatches: PageFamily.whenTrue(storyArgs.highlightMatches),
        debounceTime: PageFamily.whenAbove(storyArgs.debounceTime, 0),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        status: PageFamily.unlessDefault(storyArgs.status, "default"),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        required: PageFamily.whenTrue(storyArgs.required),
        loading: PageFamily.whenTrue(storyArgs.loading)
    })
    imports: [I18n.t("imports.autocomplete.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.autocomplete.overview")

    KyAutocomplete {
        objectName: "subject"
        source: story.cities
        placeholder: storyArgs.placeholder
        trigger: storyArgs.trigger
        min: storyArgs.min
        caseSensitive: storyArgs.caseSensitive
        highlightMatches: storyArgs.highlightMatches
        debounceTime: storyArgs.debounceTime
        size: storyArgs.size
        status: storyArgs.status
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        required: storyArgs.required
        loading: storyArgs.loading
    }
}
