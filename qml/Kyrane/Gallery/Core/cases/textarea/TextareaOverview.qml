import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string label: I18n.t("sample.form.bio")
        property string placeholder: I18n.t("sample.form.bioPlaceholder")
        property string value: ""
        property int rows: 4
        property string size: "medium"
        property string status: "default"
        property string resize: "none"
        property bool required: false
        property bool disabled: false
        property bool readonly: false
        property bool clearable: false
        property bool counter: false
        property int max: 0
        property string message: ""

        // The row drives the preview again after the user typed into it.
        onValueChanged: if (subject.value !== storyArgs.value) subject.value = storyArgs.value
    }
    controls: [
        { name: "label", type: "text" },
        { name: "placeholder", type: "text" },
        { name: "value", type: "text" },
        { name: "rows", type: "number" },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "status", type: "select", options: ["default", "warning", "error", "success"] },
        { name: "resize", type: "select", options: ["none", "horizontal", "vertical", "both"] },
        { name: "required", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "clearable", type: "bool" },
        { name: "counter", type: "bool" },
        { name: "max", type: "number" },
        { name: "message", type: "text" }
    ]
    code: () => Snippet.qml("KyTextarea", {
        label: PageFamily.whenText(storyArgs.label),
        placeholder: PageFamily.whenText(storyArgs.placeholder),
        value: PageFamily.whenText(storyArgs.value),
        rows: PageFamily.unlessDefault(storyArgs.rows, 4),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        status: PageFamily.unlessDefault(storyArgs.status, "default"),
        resize: PageFamily.unlessDefault(storyArgs.resize, "none"),
        required: PageFamily.whenTrue(storyArgs.required),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        clearable: PageFamily.whenTrue(storyArgs.clearable),
        counter: PageFamily.whenTrue(storyArgs.counter),
        max: PageFamily.whenAbove(storyArgs.max, 0),
        message: PageFamily.whenText(storyArgs.message)
    })
    imports: [I18n.t("imports.textarea.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.textarea.overview")

    KyTextarea {
        id: subject
        objectName: "subject"
        label: storyArgs.label
        placeholder: storyArgs.placeholder
        value: storyArgs.value
        rows: storyArgs.rows
        size: storyArgs.size
        status: storyArgs.status
        resize: storyArgs.resize
        required: storyArgs.required
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        clearable: storyArgs.clearable
        counter: storyArgs.counter
        max: storyArgs.max
        message: storyArgs.message
        onValueChanged: if (storyArgs.value !== subject.value) storyArgs.value = subject.value
    }
}
