import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string label: I18n.t("sample.form.name")
        property string placeholder: I18n.t("sample.form.namePlaceholder")
        property string value: ""
        property string variant: "text"
        property string type: "text"
        property string size: "medium"
        property string status: "default"
        property bool required: false
        property bool disabled: false
        property bool readonly: false
        property bool clearable: false
        property bool borderless: false
        property string message: ""

        // The row drives the preview again after the user typed into it.
        onValueChanged: if (subject.value !== storyArgs.value) subject.value = storyArgs.value
    }
    controls: [
        { name: "label", type: "text" },
        { name: "placeholder", type: "text" },
        { name: "value", type: "text" },
        { name: "variant", type: "select", options: ["text", "password", "search"] },
        { name: "type", type: "select", options: ["text", "email", "url", "tel", "number"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "status", type: "select", options: ["default", "warning", "error", "success"] },
        { name: "required", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "clearable", type: "bool" },
        { name: "borderless", type: "bool" },
        { name: "message", type: "text" }
    ]
    code: () => Snippet.qml("KyInput", {
        label: PageFamily.whenText(storyArgs.label),
        placeholder: PageFamily.whenText(storyArgs.placeholder),
        value: PageFamily.whenText(storyArgs.value),
        variant: PageFamily.unlessDefault(storyArgs.variant, "text"),
        type: PageFamily.unlessDefault(storyArgs.type, "text"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        status: PageFamily.unlessDefault(storyArgs.status, "default"),
        required: PageFamily.whenTrue(storyArgs.required),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        clearable: PageFamily.whenTrue(storyArgs.clearable),
        borderless: PageFamily.whenTrue(storyArgs.borderless),
        message: PageFamily.whenText(storyArgs.message)
    })
    imports: [I18n.t("imports.input.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.input.overview")

    KyInput {
        id: subject
        objectName: "subject"
        label: storyArgs.label
        placeholder: storyArgs.placeholder
        value: storyArgs.value
        variant: storyArgs.variant
        type: storyArgs.type
        size: storyArgs.size
        status: storyArgs.status
        required: storyArgs.required
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        clearable: storyArgs.clearable
        borderless: storyArgs.borderless
        message: storyArgs.message
        onValueChanged: if (storyArgs.value !== subject.value) storyArgs.value = subject.value
    }
}
