import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: page

    args: QtObject {
        id: storyArgs
        property string variant: "date"
        property string mode: "day"
        property string format: "yyyy-MM-dd hh:mm:ss"
        property string placeholder: ""
        property bool mondayStart: false
        property bool hideWeekend: false
        property bool disabled: false
        property bool readonly: false
        property bool required: false
    }
    controls: [
        { name: "variant", type: "select", options: ["date", "datetime", "range", "time"] },
        { name: "mode", type: "select", options: ["day", "month", "year"] },
        { name: "format", type: "select", options: ["yyyy-MM-dd hh:mm:ss", "dd/MM/yyyy hh:mm", "MM-dd-yyyy", "yyyy.MM.dd"] },
        { name: "placeholder", type: "text" },
        { name: "mondayStart", type: "bool" },
        { name: "hideWeekend", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "required", type: "bool" }
    ]
    code: () => Snippet.qml("KyDatepicker", {
        label: I18n.t("sample.form.birthday"),
        variant: PageFamily.unlessDefault(storyArgs.variant, "date"),
        mode: PageFamily.unlessDefault(storyArgs.mode, "day"),
        format: PageFamily.unlessDefault(storyArgs.format, "yyyy-MM-dd hh:mm:ss"),
        placeholder: PageFamily.whenText(storyArgs.placeholder),
        mondayStart: PageFamily.whenTrue(storyArgs.mondayStart),
        hideWeekend: PageFamily.whenTrue(storyArgs.hideWeekend),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        required: PageFamily.whenTrue(storyArgs.required)
    })
    imports: [I18n.t("imports.datepicker.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.datepicker.overview")

    KyDatepicker {
        objectName: "subject"
        label: I18n.t("sample.form.birthday")
        variant: storyArgs.variant
        mode: storyArgs.mode
        format: storyArgs.format
        placeholder: storyArgs.placeholder
        mondayStart: storyArgs.mondayStart
        hideWeekend: storyArgs.hideWeekend
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        required: storyArgs.required
    }
}
