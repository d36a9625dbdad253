import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: page

    args: QtObject {
        id: storyArgs
        property string value: "#5A2A82"
        property string format: "hex"
        property bool showText: true
        property string trigger: "click"
        property bool hideOpacity: false
        property bool disabled: false
        property bool readonly: false
        property bool inline: false

        // The rows drive the preview again after a pick in the panel wrote its own value or format.
        onValueChanged: if (subject.value !== storyArgs.value) subject.value = storyArgs.value
        onFormatChanged: if (subject.format !== storyArgs.format) subject.format = storyArgs.format
    }
    controls: [
        { name: "value", type: "text" },
        { name: "format", type: "select", options: ["hex", "rgb", "hsb"] },
        { name: "showText", type: "bool" },
        { name: "trigger", type: "select", options: ["click", "hover"] },
        { name: "hideOpacity", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "inline", type: "bool" }
    ]
    code: () => Snippet.qml("KyColorpicker", {
        value: PageFamily.unlessDefault(storyArgs.value, "#5A2A82"),
        format: PageFamily.unlessDefault(storyArgs.format, "hex"),
        showText: PageFamily.whenTrue(storyArgs.showText),
        trigger: PageFamily.unlessDefault(storyArgs.trigger, "click"),
        hideOpacity: PageFamily.whenTrue(storyArgs.hideOpacity),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        inline: PageFamily.whenTrue(storyArgs.inline)
    })
    imports: [I18n.t("imports.colorpicker.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.colorpicker.overview")

    KyColorpicker {
        id: subject
        objectName: "subject"
        value: storyArgs.value
        format: storyArgs.format
        showText: storyArgs.showText
        trigger: storyArgs.trigger
        hideOpacity: storyArgs.hideOpacity
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        inline: storyArgs.inline
        // A picked colour shows in the value row and the code, in the current notation.
        onChanged: (detail) => {
            if (detail.value !== storyArgs.value)
                storyArgs.value = detail.value
        }
    }
}
