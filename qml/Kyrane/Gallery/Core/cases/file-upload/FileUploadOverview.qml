import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string label: I18n.t("sample.form.attachments")
        property string accept: ""
        property bool multiple: true
        property real maxSize: 0
        property int maxFiles: 0
        property string buttonLabel: "Browse files"
        property string dragLabel: "Drop files here or browse"
        property string helperText: ""
        property bool hideFiles: false
        property string fieldState: ""
        property bool disabled: false
        property bool required: false
        property string message: ""
    }
    controls: [
        { name: "label", type: "text" },
        { name: "accept", type: "text" },
        { name: "multiple", type: "bool" },
        { name: "maxSize", type: "number" },
        { name: "maxFiles", type: "number" },
        { name: "buttonLabel", type: "text" },
        { name: "dragLabel", type: "text" },
        { name: "helperText", type: "text" },
        { name: "hideFiles", type: "bool" },
        { name: "fieldState", type: "select", options: ["", "default", "error", "warning", "success"] },
        { name: "disabled", type: "bool" },
        { name: "required", type: "bool" },
        { name: "message", type: "text" }
    ]
    code: () => Snippet.qml("KyFileUpload", {
        label: PageFamily.whenText(storyArgs.label),
        accept: PageFamily.whenText(storyArgs.accept),
        multiple: PageFamily.whenTrue(storyArgs.multiple),
        maxSize: PageFamily.whenAbove(storyArgs.maxSize, 0),
        maxFiles: PageFamily.whenAbove(storyArgs.maxFiles, 0),
        buttonLabel: PageFamily.unlessDefault(storyArgs.buttonLabel, "Browse files"),
        dragLabel: PageFamily.unlessDefault(storyArgs.dragLabel, "Drop files here or browse"),
        helperText: PageFamily.whenText(storyArgs.helperText),
        hideFiles: PageFamily.whenTrue(storyArgs.hideFiles),
        fieldState: PageFamily.whenText(storyArgs.fieldState),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        required: PageFamily.whenTrue(storyArgs.required),
        message: PageFamily.whenText(storyArgs.message)
    })
    imports: [I18n.t("imports.fileUpload.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.fileUpload.overview")

    KyFileUpload {
        objectName: "subject"
        width: 420
        label: storyArgs.label
        accept: storyArgs.accept
        multiple: storyArgs.multiple
        maxSize: storyArgs.maxSize
        maxFiles: storyArgs.maxFiles
        buttonLabel: storyArgs.buttonLabel
        dragLabel: storyArgs.dragLabel
        helperText: storyArgs.helperText
        hideFiles: storyArgs.hideFiles
        fieldState: storyArgs.fieldState
        disabled: storyArgs.disabled
        required: storyArgs.required
        message: storyArgs.message
    }
}
