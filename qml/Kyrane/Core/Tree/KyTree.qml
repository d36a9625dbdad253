pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Tree
import Kyrane.Core.Tree.impl
import Kyrane.Core.Templates

// A hierarchy of plain records shown as indented rows. The model is immutable:
// every change is made on a copy that is committed back to `nodes`, whose
// change rebuilds `rows`. Large trees render only a window of rows.
Item {
    id: control

    readonly property bool treeRoot: true
    property var nodes: []
    property bool checkable: false
    property bool clickable: false
    property bool expandable: false
    property bool expandAll: false
    property bool editable: false
    property bool manualAdd: false
    property bool manualRemove: false
    property bool line: false
    property real nodeWidth: 0
    property string selectedValue: ""
    property string searchTerm: ""
    property var rows: []
    readonly property var emptyRow: ({ node: { value: "", label: "" }, level: 0, last: true, parentValue: "",
                                       ancestors: [] })
    property int serial: 0
    property string revealing: ""
    property string collapsing: ""
    readonly property Timer collapseTimer: Timer {
        interval: Foundation.transitionFast
        onTriggered: {
            control.collapsing = ""
            control.rebuild()
        }
    }
    // The rows' motion is the tree's, keyed by the node that opens or closes, not by
    // the slot a row fills: a slot that shows another node after a rebuild starts from
    // that node's state. The subtree revealed last grows over `__growth`; the one
    // collapsing shrinks over `__shrink`.
    property string __growing: ""
    property real __growth: 1
    property real __shrink: 0
    readonly property NumberAnimation __growMotion: NumberAnimation {
        target: control
        property: "__growth"
        from: 0
        to: 1
        duration: Foundation.transitionFast
        easing.type: Easing.Linear
        onFinished: control.__growing = ""
    }
    readonly property NumberAnimation __shrinkMotion: NumberAnimation {
        target: control
        property: "__shrink"
        from: 0
        to: 1
        duration: Foundation.transitionFast
        easing.type: Easing.Linear
    }

    property bool draggable: false
    property var dragState: null
    property bool virtualized: control.rows.length >= 100
    readonly property bool virtualRows: control.virtualized && !control.__appendableShown
    // The window starts two rows above what shows and ends a few rows below it. What
    // shows is the viewport, cut by the window and every clipping item around the tree,
    // so a tree at its full height inside a scrolling page or popup makes only the rows
    // in view. It also reaches on to the row a Tab from the focused row goes to (see
    // TreeSupport.windowOf).
    readonly property int firstVirtualRow: control.virtualRows ? TreeSupport.windowOf(control).first : 0
    readonly property int renderedRowCount: control.virtualRows ? TreeSupport.windowOf(control).count : control.rows.length

    readonly property alias viewport: viewport
    readonly property alias list: list
    readonly property alias rowRepeater: rowRepeater
    property bool __appendableShown: false
    // Lowered labels and row entries of the last search, for the next key (see buildRows).
    readonly property var __searchMemo: ({})
    // What shows of the viewport, { from, to } in its content's coordinates, written
    // whole so that the window never passes through a size between two; the viewport
    // itself until the tree has been placed in a window.
    property var __shown: null
    readonly property real __shownTop: control.__shown ? control.__shown.from : viewport.contentY
    readonly property real __shownHeight: control.__shown ? control.__shown.to - control.__shown.from : viewport.height
    property bool __complete: false
    property bool __rebuilding: false
    // The row that holds the keyboard focus, by its node's value and its place in
    // `rows` (-1 while unknown): the focus follows that node through rebuilds and
    // window moves, and the tree holds it while the node's row is out of the window.
    property var __focusKey: undefined
    property int __focusIndex: -1
    // The place in `rows` of the row the focus last landed on, which the window reaches
    // on from; written apart from `__focusIndex`, which the window's own moves write.
    property int __tabFrom: -1
    property var __focusAncestors: []
    property bool __focusOnCaret: false
    // While the tree moves rows or the focus itself, focus changes are its own.
    property bool __settling: false
    // The implicit height, written once the rows have settled: virtual rendering may
    // switch before the column has placed its rows, and a height that passed through
    // the window's would scroll what holds the tree.
    property real __height: 0

    signal itemChecked(var detail)
    signal itemSelected(var detail)
    signal expandChanged(var detail)
    signal itemAdded(var detail)
    signal itemRemoved(var detail)
    signal itemEdited(var detail)
    signal nodeMoved(var detail)

    function clone(list) {
        return TreeSupport.copy(list === undefined ? control.nodes : list)
    }

    function commit(list) {
        control.nodes = list
    }

    function walk(list, visit, parent) {
        return typeof visit === "function" && TreeSupport.walk(list, visit, parent)
    }

    function findNode(value) {
        return TreeSupport.findIn(control.nodes, value)
    }

    function findIn(list, value) {
        return TreeSupport.findIn(list, value)
    }

    function hasChildren(n) {
        return TreeSupport.hasChildren(n)
    }

    function matches(n) {
        return TreeSupport.matches(n, TreeSupport.termOf(control.searchTerm))
    }

    function isOpen(n) {
        return !control.expandable || control.searchTerm.trim() !== "" || TreeSupport.read(n, "expanded") === true
    }

    function rebuild() {
        const built = TreeSupport.attempt(() => TreeSupport.rowsOf(control.nodes, control.searchTerm, control.expandable,
                                                                      control.collapsing, control.__searchMemo))
                      || { rows: [], appendable: false }
        // The labels of a model not searched yet are lowered over idle turns, ready for the first key.
        TreeModel.prepareSearch(control.nodes, control)
        control.__appendableShown = built.appendable
        // While `rows` notifies, the window's count may be read before virtual mode
        // follows: the slots are matched once every binding has settled.
        const settling = control.__settling
        control.__settling = true
        control.__rebuilding = true
        control.rows = built.rows
        control.__rebuilding = false
        TreeSupport.followDrag(control)
        TreeSupport.followShown(control, viewport)
        control.__syncSlots()
        control.__settling = settling
        // A column places its rows at the next polish; sizes and hit tests are wanted now.
        list.forceLayout()
        control.__placeHeight()
        TreeSupport.keepFocus(control, true)
    }

    function __placeHeight() {
        control.__height = control.virtualRows ? TreeSupport.rowHeight * control.rows.length : list.implicitHeight
    }

    function applyExpandAll() {
        const next = TreeSupport.attempt(() => TreeSupport.withExpanded(control.nodes, control.expandAll))
        // A model already in that state still comes back as a new array, like every commit.
        if (next)
            control.commit(next === control.nodes ? next.slice() : next)
    }

    function toggleExpand(value) {
        const hit = TreeSupport.attempt(() => TreeSupport.replaced(control.nodes, value,
                                                                  (found) => TreeSupport.changed(found, { expanded: found.expanded !== true })))
        if (!hit)
            return
        const record = hit.record
        // A host may handle the new model, or any change, by removing the tree:
        // what is gone reports no more.
        const self = control
        if (Theme.reducedMotion) {
            control.commit(hit.list)
        } else if (record.expanded) {
            self.revealing = value
            if (!Lifetime.alive(self))
                return
            control.commit(hit.list)
            if (Lifetime.alive(self))
                Lifetime.later(control, control.__endReveal)
        } else {
            self.__shrink = 0
            self.collapsing = value
            if (!Lifetime.alive(self))
                return
            control.commit(hit.list)
            if (!Lifetime.alive(self))
                return
            control.collapseTimer.restart()
            control.__shrinkMotion.restart()
        }
        if (Lifetime.alive(self))
            self.expandChanged({ value: record.value, label: record.label, expanded: record.expanded })
    }

    function expandNode(value) {
        const record = control.findNode(value)
        if (record && TreeSupport.read(record, "expanded") !== true)
            control.toggleExpand(value)
    }

    function collapseNode(value) {
        const record = control.findNode(value)
        if (record && TreeSupport.read(record, "expanded") === true)
            control.toggleExpand(value)
    }

    function setChecked(value, checked) {
        const hit = TreeSupport.attempt(() => TreeSupport.checkedIn(control.nodes, value, checked))
        if (!hit)
            return
        const self = control
        control.commit(hit.list)
        if (Lifetime.alive(self))
            self.itemChecked({ value: hit.record.value, label: hit.record.label, checked: checked })
    }

    function select(value) {
        const record = control.findNode(value)
        if (!record)
            return
        const self = control
        self.selectedValue = value
        if (Lifetime.alive(self))
            self.itemSelected({ value: record.value, label: TreeSupport.read(record, "label"),
                                checked: TreeSupport.read(record, "checked") === true })
    }

    function addChild(parentValue, label) {
        if (!control.findNode(parentValue) || !TreeSupport.attempt(() => TreeSupport.acyclic({ label: label })))
            return null
        // The counter steps over values the model already holds: a value names one node.
        let value = ""
        const self = control
        do {
            self.serial += 1
            if (!Lifetime.alive(self))
                return null
            value = TreeSupport.textOf(parentValue) + "-" + control.serial
        } while (control.findNode(value))
        const child = { value: value, label: label, children: [] }
        const level = control.levelOf(parentValue) + 1
        if (!control.manualAdd) {
            const hit = TreeSupport.attempt(() => TreeSupport.replaced(control.nodes, parentValue,
                                                                      (parent) => TreeSupport.withChild(parent, child)))
            if (!hit)
                return null
            control.commit(hit.list)
        }
        if (Lifetime.alive(self))
            self.itemAdded({ parentValue: parentValue, childLabel: label, childValue: value, childLevel: level })
        return child
    }

    function removeNode(value) {
        const self = control
        const record = control.findNode(value)
        if (!record)
            return
        if (!control.manualRemove) {
            const hit = TreeSupport.attempt(() => TreeSupport.removed(control.nodes, value))
            if (!hit)
                return
            control.commit(hit.list)
        }
        if (Lifetime.alive(self))
            self.itemRemoved({ value: record.value, label: TreeSupport.read(record, "label") })
    }

    function editNode(value, label) {
        const hit = TreeSupport.attempt(() => TreeSupport.replaced(control.nodes, value,
                                                                  (found) => TreeSupport.changed(found, { label: label })))
        if (!hit)
            return
        const self = control
        control.commit(hit.list)
        if (Lifetime.alive(self))
            self.itemEdited({ value: hit.record.value, label: label })
    }

    function levelOf(value) {
        for (const entry of control.rows) {
            if (entry.node.value === value)
                return entry.level
        }
        return TreeSupport.depthOf(control.nodes, value)
    }

    function item(value) {
        for (let i = 0; i < rowRepeater.count; ++i) {
            const row = rowRepeater.itemAt(i)
            if (row && row.value === value)
                return row
        }
        return null
    }

    function moveNode(value, targetValue, position) {
        if (value === targetValue)
            return false
        let label
        const next = TreeSupport.attempt(() => {
            const taken = TreeSupport.removed(control.nodes, value)
            if (!taken || TreeSupport.findIn([TreeSupport.acyclic(taken.record)], targetValue))
                return null
            // The taken record itself: a lookup by value could find another record.
            label = TreeSupport.read(taken.record, "label")
            if (position !== "into")
                return TreeSupport.inserted(taken.list, targetValue, taken.record, position !== "before")
            const hit = TreeSupport.replaced(taken.list, targetValue, (target) => TreeSupport.withChild(target, taken.record))
            return hit ? hit.list : null
        })
        if (!next)
            return false
        const self = control
        control.commit(next)
        if (Lifetime.alive(self))
            self.nodeMoved({ value: value, label: label, targetValue: targetValue, position: position })
        return true
    }

    function dropPositionAt(y) {
        y = TreeSupport.numberOf(y)
        list.forceLayout()
        for (let i = 0; i < rowRepeater.count; ++i) {
            const row = rowRepeater.itemAt(i)
            if (!row || row.height <= 0)
                continue
            const top = row.y + list.y - viewport.contentY
            if (top <= y && y < top + row.height)
                return { value: row.value, position: TreeSupport.zoneAt((y - top) / row.height) }
        }
        return null
    }

    function dragOver(value, y) {
        const hit = control.dropPositionAt(y)
        control.dragState = hit && hit.value !== value ? { value: value, target: hit.value, position: hit.position } : null
    }

    function dragDrop(value) {
        const state = control.dragState
        control.dragState = null
        if (state && state.value === value)
            control.moveNode(state.value, state.target, state.position)
    }

    function scrollTo(value) {
        const index = control.rows.findIndex((entry) => entry.node.value === value)
        if (index < 0)
            return false
        if (control.virtualRows) {
            const top = TreeSupport.rowHeight * index
            if (top < viewport.contentY)
                viewport.contentY = top
            else if (top + TreeSupport.rowHeight > viewport.contentY + viewport.height)
                viewport.contentY = Math.max(0, top + TreeSupport.rowHeight - viewport.height)
            // A tree at its full height scrolls with what holds it.
            TreeSupport.followShown(control, viewport)
            const shown = control.__shown
            if (shown && shown.to > shown.from)
                TreeSupport.scrollAncestor(control, top - shown.from, top + TreeSupport.rowHeight - shown.to)
            TreeSupport.followShown(control, viewport)
        }
        return true
    }

    function navigate(value, direction) {
        // A step that is no whole number of rows, or none, goes nowhere.
        const step = TreeSupport.numberOf(direction)
        if (!Number.isInteger(step) || step === 0)
            return
        let index = control.rows.findIndex((entry) => entry.node.value === value) + step
        for (; index >= 0 && index < control.rows.length; index += step) {
            const record = control.rows[index].node
            if (record.disabled === true)
                continue
            const target = record.value
            control.scrollTo(target)
            Lifetime.later(control, () => {
                const row = control.item(target)
                if (row)
                    row.focusRow()
            })
            // qmllint enable
            return
        }
    }

    // Rows are slots of the rendered window: a count model would be reset, and every
    // row made again, at each change; slots are added and removed at the end only.
    function __syncSlots() {
        const wanted = control.renderedRowCount
        if (slots.count === wanted)
            return
        // A slot that goes takes the Qt focus with it, not the tree's.
        const settling = control.__settling
        control.__settling = true
        if (slots.count < wanted) {
            const added = []
            for (let i = slots.count; i < wanted; ++i)
                added.push({ slot: i })
            slots.append(added)
            // The column places new rows at the next polish: a row that takes the focus
            // before it is asked where it lies.
            list.forceLayout()
        } else {
            slots.remove(wanted, slots.count - wanted)
        }
        control.__settling = settling
    }

    function __keepInView() {
        TreeSupport.keepFocus(control, true)
    }

    function __endReveal() {
        if (control.revealing === "")
            return
        control.__growing = control.revealing
        control.revealing = ""
        control.__growMotion.restart()
    }

    implicitWidth: control.nodeWidth > 0 ? control.nodeWidth : list.implicitWidth
    implicitHeight: control.__height

    onVisibleChanged: TreeSupport.followShown(control, viewport)
    onRenderedRowCountChanged: {
        if (control.__rebuilding)
            return
        control.__syncSlots()
        if (!control.__settling)
            TreeSupport.keepFocus(control, false)
    }
    // A window that moves by a scroll leaves the focus with its node: the tree holds
    // it while the node's row is out of the window and gives it back when it returns.
    onFirstVirtualRowChanged: {
        if (!control.__rebuilding && !control.__settling)
            TreeSupport.keepFocus(control, false)
    }
    // The host switched virtual rendering: the height follows, and the focused row is
    // brought into the window once the window has followed. Out of virtual mode the
    // viewport neither clips nor scrolls: an offset left from a scroll would draw the
    // first rows above the tree, out of reach.
    onVirtualRowsChanged: {
        if (!control.virtualRows) {
            viewport.contentX = 0
            viewport.contentY = 0
        }
        if (control.__rebuilding || control.__settling)
            return
        control.__placeHeight()
        if (control.__focusKey !== undefined)
            Lifetime.later(control, control.__keepInView)
    }
    // Keys reach the tree while it holds the focus for a row out of the window: the
    // row is brought back and takes them.
    Keys.onPressed: (event) => { event.accepted = TreeSupport.heldKey(control, event) }
    onNodesChanged: {
        if (control.__complete)
            control.rebuild()
    }
    onExpandableChanged: {
        if (control.__complete)
            control.rebuild()
    }
    onSearchTermChanged: {
        if (control.__complete)
            control.rebuild()
    }
    onExpandAllChanged: {
        if (control.__complete)
            control.applyExpandAll()
    }
    Component.onCompleted: {
        control.__complete = true
        control.__syncSlots()
        if (control.expandAll)
            control.applyExpandAll()
        else
            control.rebuild()
    }

    // Scrolling around the tree, and anything else that moves it, shows when the window draws.
    Connections {
        target: control.Window.window
        enabled: control.virtualRows && control.visible
        function onAfterAnimating() { TreeSupport.followShown(control, viewport) }
    }

    // A tree torn down with its host (a dialog closing with its page) still hears
    // the window's focus move once its own context is gone.
    Connections {
        target: control.Window.window
        function onActiveFocusItemChanged() {
            if (control !== null)
                TreeSupport.followFocus(control)
        }
    }

    Flickable {
        id: viewport

        objectName: "viewport"
        onContentYChanged: TreeSupport.followShown(control, viewport)
        onHeightChanged: TreeSupport.followShown(control, viewport)
        anchors.fill: parent
        interactive: control.virtualRows
        clip: control.virtualRows
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: Math.max(viewport.width, list.implicitWidth)
        contentHeight: control.implicitHeight

        Column {
            id: list

            objectName: "list"
            y: control.virtualRows ? TreeSupport.rowHeight * control.firstVirtualRow : 0
            onImplicitHeightChanged: {
                if (!control.__settling)
                    control.__placeHeight()
            }

            Repeater {
                id: rowRepeater

                model: ListModel {
                    id: slots
                }

                KyTreeItem {
                    id: row

                    required property int index
                    readonly property var entry: control.rows[row.index + control.firstVirtualRow] || control.emptyRow

                    owner: control
                    node: row.entry.node
                    level: row.entry.level
                    last: row.entry.last
                    hidden: !control.virtualRows
                            && ((control.revealing !== "" && row.entry.ancestors.indexOf(control.revealing) >= 0)
                                || (control.collapsing !== "" && row.entry.ancestors.indexOf(control.collapsing) >= 0))
                    __shown: control.virtualRows ? 1
                             : control.revealing !== "" && row.entry.ancestors.indexOf(control.revealing) >= 0 ? 0
                             : control.collapsing !== "" && row.entry.ancestors.indexOf(control.collapsing) >= 0
                               ? 1 - control.__shrink
                             : control.__growing !== "" && row.entry.ancestors.indexOf(control.__growing) >= 0
                               ? control.__growth
                             : 1
                    // A field that is no text shows as its text, or as nothing when it has none.
                    value: typeof row.node.value === "string" ? row.node.value : TreeSupport.shownText(row.node.value)
                    label: typeof row.node.label === "string" ? row.node.label : TreeSupport.shownText(row.node.label)
                    icon: {
                        const given = typeof row.node.icon === "string" ? row.node.icon : TreeSupport.shownText(row.node.icon)
                        // A relative name is the host's, beside the document that declared the tree.
                        return given === "" ? "" : Qt.resolvedUrl(given, control)
                    }
                    hasChild: TreeSupport.hasChildren(row.node)
                    expandable: control.expandable
                    checkable: control.checkable
                    searchTerm: control.searchTerm
                    line: control.line
                    nodeWidth: control.nodeWidth
                    expanded: !control.expandable || control.searchTerm.trim() !== "" || row.node.expanded === true
                    checked: row.node.checked === true
                    indeterminate: row.node.indeterminate === true
                    disabled: row.node.disabled === true
                    clickable: control.clickable || row.node.clickable === true
                    editable: (control.editable || row.node.editable === true) && row.node.fixed !== true
                    appendable: row.node.appendable === true
                    removable: row.node.removable === true && row.node.fixed !== true
                    appendPlaceholder: row.node.appendPlaceholder === undefined ? "New item"
                                       : typeof row.node.appendPlaceholder === "string" ? row.node.appendPlaceholder
                                       : TreeSupport.shownText(row.node.appendPlaceholder)
                    tagMessage: typeof row.node.tagMessage === "string" ? row.node.tagMessage
                                                                          : TreeSupport.shownText(row.node.tagMessage)
                    tagVariant: row.node.tagVariant === undefined ? "gray"
                                : typeof row.node.tagVariant === "string" ? row.node.tagVariant
                                : TreeSupport.shownText(row.node.tagVariant)
                    selected: control.selectedValue !== "" && control.selectedValue === row.value
                }
            }
        }
    }
}
