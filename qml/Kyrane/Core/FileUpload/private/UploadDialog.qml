import QtQuick
import QtQuick.Dialogs
import "UploadRules.js" as Rules

// The platform's file dialog; every file it gives still passes the accept test.
FileDialog {
    id: dialog

    required property var upload

    title: dialog.upload.buttonLabel
    fileMode: dialog.upload.multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
    nameFilters: Rules.nameFilters(dialog.upload.accept)
    onAccepted: dialog.upload.addFiles(dialog.selectedFiles)
}
