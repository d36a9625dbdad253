import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string label: I18n.t("sample.form.quantity")
        property real value: 1
        property real min: 0
        property real max: 100
        property real step: 1
        property int decimalPlaces: -1
        property string rounding: "round"
        property string size: "medium"
        property string status: "default"
        property bool required: false
        property bool disabled: false
        property bool readonly: false
        property bool borderless: false
        property string message: ""

        // The row drives the preview again after the user typed into it.
        onValueChanged: if (subject.value !== storyArgs.value) subject.value = storyArgs.value
    }
    controls: [
        { name: "label", type: "text" },
        { name: "value", type: "number" },
        { name: "min", type: "number" },
        { name: "max", type: "number" },
        { name: "step", type: "number" },
        { name: "decimalPlaces", type: "number" },
        { name: "rounding", type: "select", options: ["round", "ceil", "floor"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "status", type: "select", options: ["default", "warning", "error", "success"] },
        { name: "required", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "borderless", type: "bool" },
        { name: "message", type: "text" }
    ]
    code: () => Snippet.qml("KyInputNumber", {
        label: PageFamily.whenText(storyArgs.label),
        value: storyArgs.value,
        min: storyArgs.min,
        max: storyArgs.max,
        step: PageFamily.unlessDefault(storyArgs.step, 1),
        decimalPlaces: PageFamily.whenAtLeast(storyArgs.decimalPlaces, 0),
        rounding: PageFamily.unlessDefault(storyArgs.rounding, "round"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        status: PageFamily.unlessDefault(storyArgs.status, "default"),
        required: PageFamily.whenTrue(storyArgs.required),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        borderless: PageFamily.whenTrue(storyArgs.borderless),
        message: PageFamily.whenText(storyArgs.message)
    })
    imports: [I18n.t("imports.inputNumber.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.inputNumber.overview")

    KyInputNumber {
        id: subject
        objectName: "subject"
        label: storyArgs.label
        value: storyArgs.value
        min: storyArgs.min
        max: storyArgs.max
        step: storyArgs.step
        decimalPlaces: storyArgs.decimalPlaces
        rounding: storyArgs.rounding
        size: storyArgs.size
        status: storyArgs.status
        required: storyArgs.required
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        borderless: storyArgs.borderless
        message: storyArgs.message
        // Only numbers go back: an emptied or half-typed field keeps the last number in the code.
        onValueChanged: {
            if (typeof subject.value === "number" && isFinite(subject.value) && storyArgs.value !== subject.value)
                storyArgs.value = subject.value
        }
    }
}
