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
    // The upload's zone, which offers Browse the focus.
    property Item zone: null
    property var shown: []

    width: parent ? parent.width : 0
    spacing: Foundation.spacing3xsmall
    visible: !list.owner.hideFiles && list.shown.length > 0

    // A remove glyph that holds the focus goes with its row, and the focus would
    // fall back to the window's root: it moves on to the glyph of the row that
    // takes the row's place, else to Browse.
    function sync() {
        let held = -1
        for (let i = 0; i < repeater.count; ++i) {
            const row = repeater.itemAt(i) as FileRow
            if (row && row.remover.activeFocus) {
                held = i
                break
            }
        }
        const glyph = held >= 0 ? (repeater.itemAt(held) as FileRow).remover : null
        const cause = glyph ? glyph.lastActivation : ""
        const synced = FileRows.sync(rows, list.shown, list.owner.hideFiles ? [] : list.owner.files)
        list.shown = synced.shown
        // A long queue's rows come over a few turns.
        if (!synced.complete)
            more.start()
        if (!glyph || glyph.activeFocus)
            return
        const reason = cause === "keyboard" ? Qt.TabFocusReason
                     : cause === "pointer" ? Qt.MouseFocusReason : Qt.OtherFocusReason
        const next = held < repeater.count ? repeater.itemAt(held) as FileRow : null
        if (next && next.remover.selectable)
            next.remover.forceActiveFocus(reason)
        else if (list.zone)
            list.zone.focusBrowse(reason)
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

    Timer {
        id: more
        interval: 0
        onTriggered: list.sync()
    }

    Repeater {
        id: repeater

        model: rows
        delegate: FileRow {
            upload: list.owner
        }
    }
}
