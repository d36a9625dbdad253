pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import "FileRows.js" as FileRows

// The queued files, made with the first one. The rows follow the queue through a
// list model that touches only the rows whose file changed, so a progress report
// redraws one row, not every row of a long queue.
Column {
    id: list

    // The upload.
    required property var owner
    property var shown: []

    width: parent ? parent.width : 0
    spacing: Foundation.spacing3xsmall
    visible: !list.owner.hideFiles && list.owner.files.length > 0

    function sync() {
        list.shown = FileRows.sync(rows, list.shown, list.owner.hideFiles ? [] : list.owner.files)
    }

    Component.onCompleted: list.sync()

    Connections {
        target: list.owner

        function onFilesChanged() { list.sync() }
        function onHideFilesChanged() { list.sync() }
    }

    ListModel {
        id: rows
    }

    Repeater {
        model: rows
        delegate: FileRow {
            upload: list.owner
        }
    }
}
