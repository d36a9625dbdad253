import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "RadioCode.js" as RadioCode

Story {
    args: QtObject {
        id: storyArgs
        property string defaultValue: "pro"
        property string position: "horizontal"
        property string size: "medium"
        property bool disabled: false
        property bool readonly: false
        property bool required: false
    }
    controls: [
        { name: "defaultValue", type: "select", options: ["", "basic", "pro", "team"] },
        { name: "position", type: "select", options: ["horizontal", "vertical"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "required", type: "bool" }
    ]
    code: () => Snippet.qml("KyRadioGroup", {
        defaultValue: PageFamily.whenText(storyArgs.defaultValue),
        position: PageFamily.unlessDefault(storyArgs.position, "horizontal"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        required: PageFamily.whenTrue(storyArgs.required)
    }, RadioCode.choiceLines("KyRadio", ["basic", "pro", "team"], (value) => I18n.t("sample.form.plan." + value)))
    imports: [I18n.t("imports.radio.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.radio.overview")

    // Nothing is written back: the defaultValue row keeps the page's value while the user picks.
    KyRadioGroup {
        objectName: "subject"
        defaultValue: storyArgs.defaultValue
        position: storyArgs.position
        size: storyArgs.size
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        required: storyArgs.required

        KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
        KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
        KyRadio { value: "team"; text: I18n.t("sample.form.plan.team") }
    }
}
