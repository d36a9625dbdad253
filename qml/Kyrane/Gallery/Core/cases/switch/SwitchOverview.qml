import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string label: I18n.t("sample.form.notifications")
        property bool checked: true
        property string size: "medium"
        property bool loading: false
        property bool disabled: false
        property bool readonly: false
        property bool required: false
    }
    controls: [
        { name: "label", type: "text" },
        { name: "checked", type: "bool" },
        { name: "size", type: "select", options: ["small", "medium"] },
        { name: "loading", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "required", type: "bool" }
    ]
    code: () => Snippet.qml("KySwitch", {
        label: PageFamily.whenText(storyArgs.label),
        checked: PageFamily.whenTrue(storyArgs.checked),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        loading: PageFamily.whenTrue(storyArgs.loading),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        required: PageFamily.whenTrue(storyArgs.required)
    })
    imports: [I18n.t("imports.switch.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.switch.overview")

    KySwitch {
        id: subject
        objectName: "subject"
        label: storyArgs.label
        size: storyArgs.size
        loading: storyArgs.loading
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        required: storyArgs.required
        // A flip on the canvas goes back into the row, so the controls and the code follow it.
        onCheckedChanged: if (storyArgs.checked !== subject.checked) storyArgs.checked = subject.checked
    }
    // A Binding element, unlike a property binding, survives the switch's own assignments.
    Binding {
        target: subject
        property: "checked"
        value: storyArgs.checked
    }
}
