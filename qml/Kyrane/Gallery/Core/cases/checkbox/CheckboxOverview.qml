import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string text: I18n.t("sample.form.agree")
        property bool checked: false
        property bool indeterminate: false
        property bool disabled: false
        property bool readonly: false
        property bool required: false
        property string message: ""
    }
    controls: [
        { name: "text", type: "text" },
        { name: "checked", type: "bool" },
        { name: "indeterminate", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "required", type: "bool" },
        { name: "message", type: "text" }
    ]
    code: () => Snippet.qml("KyCheckbox", {
        text: storyArgs.text,
        checked: PageFamily.whenTrue(storyArgs.checked),
        indeterminate: PageFamily.whenTrue(storyArgs.indeterminate),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        required: PageFamily.whenTrue(storyArgs.required),
        message: PageFamily.whenText(storyArgs.message)
    })
    imports: [I18n.t("imports.checkbox.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.checkbox.overview")

    KyCheckbox {
        id: subject
        objectName: "subject"
        text: storyArgs.text
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        required: storyArgs.required
        message: storyArgs.message
        // A click assigns checked and indeterminate; the rows follow it and keep driving the box.
        onCheckedChanged: if (storyArgs.checked !== subject.checked) storyArgs.checked = subject.checked
        onIndeterminateChanged: if (storyArgs.indeterminate !== subject.indeterminate) storyArgs.indeterminate = subject.indeterminate
    }
    // Binding elements, unlike property bindings, survive the box's own assignments.
    Binding {
        target: subject
        property: "checked"
        value: storyArgs.checked
    }
    Binding {
        target: subject
        property: "indeterminate"
        value: storyArgs.indeterminate
    }
}
