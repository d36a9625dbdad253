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
    // The queue as the last sync read it and the rows made of it: the turns
    // that make a long queue's rows do not read and compare the whole queue again.
    property var synced: null
    property int shownCount: 0

    width: parent ? parent.width : 0
    spacing: Foundation.spacing3xsmall
    visible: !list.owner.hideFiles && list.shownCount > 0

    // A remove glyph that holds the focus goes with its row, and the focus would
    // fall back to the window's root: it moves on to the glyph of the row that
    // takes the row's place, else to Browse.
    // `going` goes on making the rows of the queue the last sync read.
    function sync(going) {
        const heldRow = list.heldRow()
        const held = heldRow ? list.indexOfRow(heldRow) : -1
        const glyph = heldRow ? heldRow.remover : null
        const cause = glyph ? glyph.lastActivation : ""
        const state = going && !FileRows.complete(list.synced) ? FileRows.resume(rows, list.synced)
                    : FileRows.sync(rows, list.synced, list.owner.hideFiles ? [] : list.owner.files)
        list.synced = state
        list.shownCount = FileRows.count(state)
        // A long queue's rows come over a few turns.
        if (!FileRows.complete(state))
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

    // The row whose remove glyph holds the focus, found from the window's focus
    // rather than by asking every row: a long queue changes often.
    function heldRow() {
        for (let item = list.Window.activeFocusItem; item; item = item.parent) {
            if (item.parent === list) {
                const row = item as FileRow
                return row && row.remover.activeFocus ? row : null
            }
        }
        return null
    }

    function indexOfRow(row) {
        for (let i = 0; i < repeater.count; ++i) {
            if (repeater.itemAt(i) === row)
                return i
        }
        return -1
    }

    Component.onCompleted: list.sync(false)

    Connections {
        target: list.owner

        function onFilesChanged() { list.sync(false) }
        function onHideFilesChanged() { list.sync(false) }
    }

    ListModel {
        id: rows
    }

    Timer {
        id: more
        interval: 0
        onTriggered: list.sync(true)
    }

    Repeater {
        id: repeater

        model: rows
        delegate: FileRow {
            upload: list.owner
        }
    }
}
