import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string label: I18n.t("sample.form.volume")
        property real value: 40
        property real min: 0
        property real max: 100
        property real step: 1
        property string showTooltip: "default"
        property string tooltipPlacement: "top"
        property bool reverse: false
        property bool hideTrackFill: false
        property bool disabled: false
        property bool readonly: false
    }
    controls: [
        { name: "label", type: "text" },
        { name: "value", type: "number" },
        { name: "min", type: "number" },
        { name: "max", type: "number" },
        { name: "step", type: "number" },
        { name: "showTooltip", type: "select", options: ["default", "always", "never"] },
        { name: "tooltipPlacement", type: "select", options: ["top", "bottom", "left", "right"] },
        { name: "reverse", type: "bool" },
        { name: "hideTrackFill", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" }
    ]
    code: () => Snippet.qml("KySlider", {
        label: PageFamily.whenText(storyArgs.label),
        value: storyArgs.value,
        min: PageFamily.unlessDefault(storyArgs.min, 0),
        max: PageFamily.unlessDefault(storyArgs.max, 100),
        step: PageFamily.unlessDefault(storyArgs.step, 1),
        showTooltip: PageFamily.unlessDefault(storyArgs.showTooltip, "default"),
        tooltipPlacement: PageFamily.unlessDefault(storyArgs.tooltipPlacement, "top"),
        reverse: PageFamily.whenTrue(storyArgs.reverse),
        hideTrackFill: PageFamily.whenTrue(storyArgs.hideTrackFill),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly)
    })
    imports: [I18n.t("imports.slider.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.slider.overview")

    KySlider {
        id: subject
        objectName: "subject"
        width: 320
        label: storyArgs.label
        min: storyArgs.min
        max: storyArgs.max
        step: storyArgs.step
        showTooltip: storyArgs.showTooltip
        tooltipPlacement: storyArgs.tooltipPlacement
        reverse: storyArgs.reverse
        hideTrackFill: storyArgs.hideTrackFill
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        // A move on the canvas goes back into the row, so the controls and the code follow it.
        onValueChanged: if (storyArgs.value !== subject.value) storyArgs.value = subject.value
    }
    // A Binding element, unlike a property binding, survives the slider's own assignments.
    Binding {
        target: subject
        property: "value"
        value: storyArgs.value
    }
}
