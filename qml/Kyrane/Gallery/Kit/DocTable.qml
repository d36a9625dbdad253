pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import "DocMarkdown.js" as Docs
import "private/TableGeometry.js" as TableGeometry

// A documentation table: tinted header band, striped rows; in an API table
// the member cells open the table's help card.
Item {
    id: control

    property var headers: []
    property var rows: []
    property string apiKind: ""
    property var codeBlocks: []
    // The y, in the table, below which rows may wait: a row that starts below it is made or
    // given its new text by buildFor, or at once when shownBottom passes it. Infinity makes
    // every row with the table.
    property real shownBottom: Infinity
    // Every row is made and shows the current rows.
    readonly property bool complete: internal.built === control.rows.length
    readonly property alias popup: help

    signal exampleCopied(string text)

    implicitHeight: column.implicitHeight

    // Rows are made once the table has its width.
    Component.onCompleted: {
        internal.ready = true
        internal.relabel()
    }
    onRowsChanged: {
        if (internal.ready)
            internal.relabel()
    }
    onShownBottomChanged: {
        if (internal.ready)
            internal.buildShown()
    }

    // Makes or relabels rows for about `budget` ms; true while some are still to be made.
    function buildFor(budget) {
        const end = Date.now() + Number(budget)
        const rows = internal.bodyRows()
        while (internal.built < control.rows.length && Date.now() < end) {
            internal.buildRow(rows, internal.built)
            ++internal.built
        }
        column.forceLayout()
        return !control.complete
    }

    // Return, Space and Escape of a focused member cell reach the table through its parents.
    Keys.onPressed: function(event) {
        const cell = control.cellOf(control.Window.activeFocusItem)
        if (cell === null || !cell.interactive)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
            control.openCell(cell, true)
        else if (event.key === Qt.Key_Escape)
            help.setClose()
        else
            return
        event.accepted = true
    }

    function columnWidth(index) {
        return control.width * TableGeometry.fraction(control.headers.length, index)
    }

    // The body cell `item` is, or null: a cell stands in a row of cells in a body row.
    function cellOf(item) {
        const cells = item ? item.parent : null
        const row = cells ? cells.parent : null
        return row && row.parent === column && item.interactive !== undefined ? item : null
    }

    function cellAt(position) {
        const row = column.childAt(position.x, position.y)
        if (row === null || row === headerBand)
            return null
        const cells = row.children[0]
        const at = cells.mapFromItem(column, position.x, position.y)
        return control.cellOf(cells.childAt(at.x, at.y))
    }

    function cellName(text) {
        const names = Docs.memberNames(text)
        return "api-row-" + (names.length > 0 ? Docs.memberName(names[0]) : "content")
    }

    function openCell(cell, keyboard) {
        if (cell.interactive)
            control.showHelp(cell.parent.parent.modelData, cell, keyboard)
    }

    function showHelp(row, anchor, keyboard) {
        const example = Docs.apiExample(control.apiKind, row, control.codeBlocks)
        if (help.anchor !== anchor)
            help.setClose()
        help.anchor = anchor
        help.member = row[0]
        help.description = row[row.length - 1]
        help.example = example.code
        help.authored = example.authored
        help.focus = keyboard
        if (keyboard)
            help.setOpen()
        else
            help.requestOpen()
    }

    Column {
        id: column

        width: control.width

        Rectangle {
            id: headerBand

            width: control.width
            height: headerRow.implicitHeight
            color: Theme.semantic.backgroundSubtlest

            Row {
                id: headerRow

                Repeater {
                    // A count: another language relabels the header cells.
                    model: control.headers.length

                    Text {
                        required property int index

                        width: control.columnWidth(index)
                        padding: 12
                        text: String(control.headers[index])
                        textFormat: Text.MarkdownText
                        wrapMode: Text.Wrap
                        lineHeight: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.semantic.textDefault
                    }
                }
            }
        }

    }

    // A body row, made by buildShown and buildFor in the column after the header band.
    Component {
        id: rowComponent

        Rectangle {
            id: bodyRow

            property var modelData: []
            property int index: 0

            // One cell per entry of the row, made here rather than by a Repeater of its own,
            // which costs a model per row; another row of other length makes or drops cells.
            function layout() {
                const made = Array.from(cells.children).filter(cell => cell.visible)
                for (let i = made.length - 1; i >= bodyRow.modelData.length; --i) {
                    made[i].visible = false
                    made[i].destroy()
                }
                for (let i = made.length; i < bodyRow.modelData.length; ++i)
                    cellComponent.createObject(cells, { index: i })
                cells.forceLayout()
            }

            Component.onCompleted: bodyRow.layout()

            width: control.width
            height: cells.implicitHeight
            color: bodyRow.index % 2 === 1 ? Theme.semantic.backgroundSubtlest : Theme.semantic.backgroundDefault

            Row {
                id: cells
            }

            Component {
                id: cellComponent

                // The pointer, the keys and the focus ring are the table's: a cell holds
                // its text and what it tells an assistive technology.
                Item {
                    id: cell

                    property int index: 0
                    readonly property var modelData: bodyRow.modelData[cell.index]
                    readonly property bool interactive: cell.index === 0 && control.apiKind !== ""
                                                        && TableGeometry.namesMember(cell.modelData)
                    readonly property bool hovered: cell.interactive && pointer.cell === cell

                    width: control.columnWidth(cell.index)
                    height: cell.implicitHeight
                    implicitHeight: label.height + 24
                    objectName: cell.interactive ? control.cellName(cell.modelData) : ""
                    activeFocusOnTab: cell.interactive
                    Accessible.role: cell.interactive ? Accessible.Button : Accessible.StaticText
                    Accessible.name: String(cell.modelData).replace(/`/g, "")
                    Accessible.description: cell.interactive ? String(bodyRow.modelData[bodyRow.modelData.length - 1]) : ""
                    Accessible.onPressAction: control.openCell(cell, true)

                    Text {
                        id: label

                        x: 12
                        y: 12
                        width: cell.width - 24
                        text: String(cell.modelData)
                        textFormat: Text.MarkdownText
                        wrapMode: Text.Wrap
                        lineHeight: 1.4
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.underline: cell.interactive && (cell.hovered || cell.activeFocus)
                        color: cell.interactive ? Theme.semantic.textBrandDefault : Theme.semantic.textDefault
                    }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.semantic.borderSubtle
            }
        }
    }

    QtObject {
        id: internal

        // Set once the table is complete, with its width.
        property bool ready: false
        // The rows from the first one on that are made and show their row of `rows`.
        property int built: 0

        // Another list of rows relabels the rows made, in place: those above the fold now, the
        // others by buildFor; rows past the new list go.
        function relabel() {
            const rows = internal.bodyRows()
            for (let i = rows.length - 1; i >= control.rows.length; --i) {
                rows[i].visible = false
                rows[i].destroy()
            }
            internal.built = 0
            internal.buildShown()
        }

        function bodyRows() {
            const result = []
            const children = column.children
            for (let i = 1; i < children.length; ++i) {
                if (children[i].visible)
                    result.push(children[i])
            }
            return result
        }

        // Rows are made or relabelled in order; the top of the next is the sum of the heights before it.
        function buildShown() {
            if (internal.built >= control.rows.length)
                return
            const rows = internal.bodyRows()
            let y = headerBand.height
            for (let i = 0; i < internal.built; ++i)
                y += rows[i].height
            while (internal.built < control.rows.length && y < control.shownBottom) {
                y += internal.buildRow(rows, internal.built)
                ++internal.built
            }
            column.forceLayout()
        }

        // The height of the row `index` once made or relabelled.
        function buildRow(rows, index) {
            if (index < rows.length) {
                rows[index].modelData = control.rows[index]
                rows[index].layout()
                return rows[index].height
            }
            const row = rowComponent.createObject(column, { modelData: control.rows[index], index: index })
            rows.push(row)
            return row.height
        }
    }

    // One watch of the pointer for all the cells: hovering a member cell fills the help and
    // opens it after its delay, a tap focuses the cell and opens it at once.
    HoverHandler {
        id: pointer

        // The member cell under the pointer: the others neither open the help nor show the hand.
        property Item cell: null

        cursorShape: pointer.cell !== null ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPointChanged: pointer.follow()
        onHoveredChanged: pointer.follow()

        function follow() {
            const under = pointer.hovered ? control.cellAt(pointer.point.position) : null
            const cell = under !== null && under.interactive ? under : null
            if (cell === pointer.cell)
                return
            pointer.cell = cell
            if (cell !== null)
                control.openCell(cell, false)
        }
    }

    TapHandler {
        onTapped: function(eventPoint) {
            const cell = control.cellAt(eventPoint.position)
            if (cell === null || !cell.interactive)
                return
            cell.forceActiveFocus(Qt.MouseFocusReason)
            control.openCell(cell, true)
        }
    }

    // One ring, lent to the member cell that has the focus.
    Rectangle {
        readonly property Item cell: control.cellOf(control.Window.activeFocusItem)

        parent: cell !== null ? cell : control
        visible: cell !== null
        anchors.fill: parent
        anchors.margins: 3
        color: "transparent"
        radius: 3
        border.width: 1
        border.color: Theme.semantic.borderBrandBold
    }

    DocApiHelp {
        id: help

        onCopied: function (text) { control.exampleCopied(text) }
    }
}
