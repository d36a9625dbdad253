import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Templates
import Kyrane.Gallery.Kit
import "private/SidebarRows.js" as SidebarRows

// Navigation of guides and component pages; reports picks, never opens a page itself.
Rectangle {
    id: control

    property var pack: null
    property int currentIndex: 0
    property string query: ""
    property var expanded: ({})
    property var pendingScrollAnchor: null
    // A new search shows its results from the first one, not from the current page.
    property bool pendingTop: false
    readonly property var rows: {
        // Read here so that a language switch rebuilds the labels.
        const language = I18n.language
        const pages = control.pack && control.pack.pages ? control.pack.pages : []
        const categories = control.pack && control.pack.categories ? control.pack.categories : []
        return SidebarRows.build(pages, categories, control.query, control.expanded,
                                 function(key) { return I18n.t(key) })
    }
    // Held in a property so that Qt.callLater sees one function object and coalesces.
    readonly property var revealLater: function() { control.revealSelection() }
    readonly property alias list: list
    readonly property url tipSource: Qt.resolvedUrl("private/SidebarTip.qml")

    signal picked(int index)

    color: Theme.semantic.backgroundBold

    // Component names come from product tables: a key such as "__proto__" must stay a key.
    // A name with no text form (no prototype, a throwing toString) names no component.
    function withEntry(component, open) {
        const name = OutsideData.text(component)
        if (name === undefined)
            return
        const next = Object.assign(Object.create(null), control.expanded)
        next[name] = open === undefined ? !(control.expanded[name] === true) : open
        control.expanded = next
    }

    function expand(component) {
        control.withEntry(component, true)
    }

    function toggle(component) {
        control.withEntry(component)
    }

    function collapseAll() {
        control.expanded = ({})
    }

    function isOverview(entry) {
        return SidebarRows.isOverview(entry)
    }

    function firstCaseOf(component) {
        return SidebarRows.firstCaseOf(control.pack && control.pack.pages ? control.pack.pages : [], component)
    }

    function titleOf(entry) {
        return SidebarRows.titleOf(entry, function(key) { return I18n.t(key) })
    }

    function selectedRow() {
        const rows = control.rows
        for (let i = 0; i < rows.length; ++i) {
            if ((rows[i].kind === "guide" || rows[i].kind === "case") && rows[i].index === control.currentIndex)
                return i
        }
        const pages = control.pack && control.pack.pages ? control.pack.pages : []
        const entry = pages[control.currentIndex]
        if (entry && entry.component !== undefined) {
            for (let j = 0; j < rows.length; ++j) {
                if (rows[j].kind === "component" && rows[j].component === entry.component)
                    return j
            }
        }
        return -1
    }

    function rowOfComponent(component) {
        const rows = control.rows
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].kind === "component" && rows[i].component === component)
                return i
        }
        return -1
    }

    // The height of rows [from, to).
    function rowsHeight(from, to) {
        const rows = control.rows
        let height = 0
        for (let i = from; i < to; ++i)
            height += SidebarRows.rowHeight(rows[i].kind)
        return height
    }

    // Scrolls the least that shows the row whole together with the headings right above it,
    // so a row is never shown without the section or group it belongs to.
    function showRow(position) {
        let heading = position
        while (heading > 0 && !control.isSelectable(control.rows[heading - 1]))
            --heading
        if (heading < position)
            list.positionViewAtIndex(heading, ListView.Contain)
        list.positionViewAtIndex(position, ListView.Contain)
    }

    function revealSelection() {
        list.cancelFlick()
        list.forceLayout()
        const anchor = control.pendingScrollAnchor
        control.pendingScrollAnchor = null
        const top = control.pendingTop
        control.pendingTop = false
        if (top && !anchor) {
            list.positionViewAtBeginning()
            return
        }
        let target = control.selectedRow()
        if (anchor) {
            const position = control.rowOfComponent(anchor.component)
            if (position >= 0) {
                list.positionViewAtIndex(position, ListView.Beginning)
                const item = list.itemAtIndex(position)
                if (item) {
                    // The list only estimates the place of rows it has not made, so its
                    // origin is a guess here; every row height is known, so the bounds are
                    // taken from the rows themselves and the row lands exactly where it was.
                    const top = item.y - control.rowsHeight(0, position)
                    const bottom = top + Math.max(0, control.rowsHeight(0, control.rows.length) - list.height)
                    list.contentY = Math.min(bottom, Math.max(top, item.y - anchor.offset))
                    if (anchor.focused)
                        item.box.forceActiveFocus(Qt.OtherFocusReason)
                }
                if (!anchor.revealPage)
                    target = position
            }
        }
        // After an activation the row stays where it was; only the page's row is brought in.
        if (target >= 0 && anchor)
            list.positionViewAtIndex(target, ListView.Contain)
        else if (target >= 0)
            control.showRow(target)
    }

    function isSelectable(row) {
        return !!row && (row.kind === "guide" || row.kind === "component" || row.kind === "case")
    }

    // The next selectable row from `from` in direction `step`, or -1.
    function selectableFrom(from, step) {
        const rows = control.rows
        for (let i = from; i >= 0 && i < rows.length; i += step) {
            if (control.isSelectable(rows[i]))
                return i
        }
        return -1
    }

    // Rows exist only where the list shows them, so focus moves by row position and
    // the row is brought into view (and so made) before it takes focus. The focused row
    // is the list's current one, which the list keeps even while it is scrolled away.
    function focusRow(position, reason) {
        if (position < 0)
            return false
        list.currentIndex = position
        control.showRow(position)
        list.forceLayout()
        const item = list.itemAtIndex(position)
        if (!item)
            return false
        item.box.forceActiveFocus(reason)
        return true
    }

    // Tab from the search field enters the list at the current page's row, as a tree
    // does; while a search is typed, at its first result, where the list shows it.
    function focusEntry() {
        const searching = control.query.trim() !== ""
        const selected = searching ? -1 : control.selectedRow()
        return control.focusRow(selected >= 0 ? selected : control.selectableFrom(0, 1), Qt.TabFocusReason)
    }

    function stepFocus(position, step, event) {
        const next = control.selectableFrom(position + step, step)
        const reason = step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason
        if (next >= 0) {
            event.accepted = control.focusRow(next, reason)
        } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            // Past either end the focus leaves the sidebar as the window's chain has it.
            const outside = step > 0 ? tabExit.nextItemInFocusChain(true) : search
            if (outside) {
                outside.forceActiveFocus(reason)
                event.accepted = true
            }
        } else {
            event.accepted = true
        }
    }

    function activate(row, item) {
        if (row.kind === "component") {
            control.pendingScrollAnchor = {
                component: row.component,
                offset: item.y - list.contentY,
                focused: item.box.activeFocus,
                revealPage: !row.open
            }
            control.toggle(row.component)
            if (!row.open && row.index >= 0)
                control.picked(row.index)
        } else if (row.kind === "guide" || row.kind === "case") {
            control.picked(row.index)
        }
    }

    // 6.4's lint takes Qt.callLater for a plain property; it is the documented method.
    // qmllint disable type
    onRowsChanged: Qt.callLater(control.revealLater)
    onCurrentIndexChanged: Qt.callLater(control.revealLater)
    onQueryChanged: {
        control.pendingTop = control.query.trim() !== ""
        Qt.callLater(control.revealLater)
    }
    // qmllint enable type

    GalleryTextField {
        id: search

        objectName: "gallery-search"
        x: 12
        y: 12
        width: control.width - 24
        placeholderText: I18n.t("ui.search")
        Accessible.name: I18n.t("ui.search")
        onTextChanged: control.query = search.text
        Keys.onTabPressed: function(event) { event.accepted = control.focusEntry() }
    }

    ListView {
        id: list

        objectName: "gallery-navigation"
        y: search.y + search.height + 8
        width: control.width
        height: control.height - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Rows are cheap to make while scrolling; rows made ahead only slow every rebuild.
        cacheBuffer: 0
        // The number of rows: another language relabels the rows in place, where a new list
        // would make every row again and move the view.
        model: control.rows.length

        // Pointer hover is tracked once for the whole list and each row compares its own place
        // with it, so a row the list re-uses or moves under a resting pointer is lit exactly
        // while it is under the pointer.
        readonly property bool pointerInside: listHover.hovered && listHover.point.position.y >= list.y
        // The pointer in the list's own coordinates (the handler sits on the sidebar, so a
        // scroll under a resting pointer leaves this alone and moves the rows instead).
        readonly property point hoverPoint: Qt.point(listHover.point.position.x - list.x,
                                                     listHover.point.position.y - list.y)

        delegate: Item {
            id: rowItem

            required property int index
            // row templates read the sidebar's own members; Bound components fail to load in this Loader/ListView on 6.4;
            // the tooltip is loaded by address, so its members are reached untyped
            // qmllint disable unqualified property
            readonly property var modelData: control.rows[rowItem.index] ?? ({})
            readonly property string kind: rowItem.modelData.kind ?? ""
            readonly property bool selectable: control.isSelectable(rowItem.modelData)
            readonly property bool selected: (rowItem.kind === "guide" || rowItem.kind === "case")
                                             && rowItem.modelData.index === control.currentIndex
            readonly property bool hovered: list.pointerInside && rowItem.visible
                                            && list.hoverPoint.y + list.contentY >= rowItem.y
                                            && list.hoverPoint.y + list.contentY < rowItem.y + rowItem.height
            readonly property alias box: box

            width: ListView.view.width
            height: SidebarRows.rowHeight(rowItem.kind)
            Accessible.role: rowItem.selectable ? Accessible.NoRole : Accessible.StaticText
            Accessible.name: rowItem.modelData.label
            Accessible.ignored: rowItem.selectable

            onHoveredChanged: {
                // The document is compiled in, so the loader makes it within this call.
                if (rowItem.hovered && tip.status === Loader.Null)
                    tip.setSource(control.tipSource, { anchor: rowItem, content: rowItem.modelData.label })
                if (tip.item)
                    rowItem.hovered ? tip.item.requestOpen() : tip.item.requestClose()
            }

            // Headings: the section, category and group labels.
            Text {
                visible: !rowItem.selectable
                x: rowItem.kind === "group" ? 44 : 20
                y: rowItem.kind === "section" ? rowItem.height - 7 - height : (rowItem.height - height) / 2
                text: rowItem.selectable ? "" : rowItem.kind === "section" ? String(rowItem.modelData.label).toUpperCase()
                                                                            : rowItem.modelData.label
                textFormat: Text.PlainText
                color: rowItem.kind === "section" ? Theme.semantic.textSubtle
                     : rowItem.kind === "group" ? Theme.semantic.textSubtlest : Theme.semantic.textSubtler
                font.family: Theme.fontFamily
                font.pixelSize: rowItem.kind === "section" || rowItem.kind === "group" ? 11 : 12
                font.weight: rowItem.kind === "section" ? Font.DemiBold
                           : rowItem.kind === "category" ? Font.Medium : Font.Normal
                font.letterSpacing: rowItem.kind === "section" ? 0.6 : 0
            }

            Rectangle {
                id: box

                readonly property bool hovered: rowItem.selectable && rowItem.hovered
                                                && list.hoverPoint.x >= box.x && list.hoverPoint.x < box.x + box.width

                visible: rowItem.selectable
                enabled: rowItem.selectable
                x: 8
                y: 1
                width: rowItem.width - 16
                height: 28
                radius: Foundation.borderRadiusMedium
                border.width: box.activeFocus ? 1 : 0
                border.color: Theme.semantic.focusOutline
                color: rowItem.selected ? Theme.semantic.backgroundBrandDefault
                     : box.hovered ? Theme.semantic.backgroundBolder : "transparent"
                activeFocusOnTab: rowItem.selectable
                Accessible.role: Accessible.Button
                Accessible.name: rowItem.modelData.label
                Accessible.onPressAction: control.activate(rowItem.modelData, rowItem)

                Keys.onReturnPressed: control.activate(rowItem.modelData, rowItem)
                Keys.onEnterPressed: control.activate(rowItem.modelData, rowItem)
                Keys.onSpacePressed: control.activate(rowItem.modelData, rowItem)
                Keys.onTabPressed: function(event) { control.stepFocus(rowItem.index, 1, event) }
                Keys.onBacktabPressed: function(event) { control.stepFocus(rowItem.index, -1, event) }
                Keys.onDownPressed: function(event) { control.stepFocus(rowItem.index, 1, event) }
                Keys.onUpPressed: function(event) { control.stepFocus(rowItem.index, -1, event) }

                // Whatever moved the focus here (a click, the window's own chain), the row shows.
                onActiveFocusChanged: {
                    if (!box.activeFocus)
                        return
                    list.currentIndex = rowItem.index
                    control.showRow(rowItem.index)
                }

                // A pack's one-colour glyph keeps the tint's alpha only as KyIcon
                // draws it; Controls' IconImage paints it solid.
                KyIcon {
                    visible: rowItem.kind === "component"
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    size: "xsmall"
                    source: rowItem.kind !== "component" ? "" : rowItem.modelData.open ? Icons.navAngleDown
                                                                                       : Icons.navAngleRight
                    color: Theme.semantic.iconSubtle
                }

                Text {
                    x: rowItem.kind === "component" ? 28 : rowItem.kind === "case" ? 40 : 12
                    width: box.width - x - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: rowItem.selectable ? rowItem.modelData.label : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: rowItem.selected ? Theme.semantic.textBrandDefault : Theme.semantic.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: rowItem.selected || rowItem.kind === "component" ? Font.Medium : Font.Normal
                }

                // Presses only: hover belongs to the list's handler, so nothing here can be
                // left holding a stale hover state.
                MouseArea {
                    anchors.fill: parent
                    enabled: rowItem.selectable
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        box.forceActiveFocus(Qt.MouseFocusReason)
                        control.activate(rowItem.modelData, rowItem)
                    }
                }
            }

            // Made on the first hover: a tooltip in each of hundreds of rows would cost more
            // than the rest of the row.
            Loader {
                id: tip

                objectName: "gallery-row-tip"
            }
            // qmllint enable unqualified property
        }
    }

    HoverHandler {
        id: listHover
    }

    // Marks the end of the sidebar in the window's focus chain: Tab past the last row
    // goes to whatever follows the sidebar.
    Item {
        id: tabExit
    }
}
