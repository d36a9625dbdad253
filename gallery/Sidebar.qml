import QtQuick
import QtQuick.Controls.impl
import Kyrane.Core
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

    signal picked(int index)

    color: Theme.semantic.backgroundBold

    function expand(component) {
        const next = Object.assign({}, control.expanded)
        next[component] = true
        control.expanded = next
    }

    function toggle(component) {
        const next = Object.assign({}, control.expanded)
        next[component] = !(next[component] === true)
        control.expanded = next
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

    function revealSelection() {
        list.cancelFlick()
        list.forceLayout()
        const anchor = control.pendingScrollAnchor
        control.pendingScrollAnchor = null
        let target = control.selectedRow()
        if (anchor) {
            const position = control.rowOfComponent(anchor.component)
            if (position >= 0) {
                list.positionViewAtIndex(position, ListView.Beginning)
                const item = list.itemAtIndex(position)
                if (item) {
                    const top = list.originY
                    const bottom = list.originY + Math.max(0, list.contentHeight - list.height)
                    list.contentY = Math.min(bottom, Math.max(top, item.y - anchor.offset))
                    if (anchor.focused)
                        item.box.forceActiveFocus(Qt.OtherFocusReason)
                }
                if (!anchor.revealPage)
                    target = position
            }
        }
        if (target >= 0)
            list.positionViewAtIndex(target, ListView.Contain)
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

    onRowsChanged: Qt.callLater(control.revealLater)
    onCurrentIndexChanged: Qt.callLater(control.revealLater)

    GalleryTextField {
        id: search

        objectName: "gallery-search"
        x: 12
        y: 12
        width: control.width - 24
        placeholderText: I18n.t("ui.search")
        Accessible.name: I18n.t("ui.search")
        onTextChanged: control.query = search.text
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
        model: control.rows

        delegate: Item {
            id: rowItem

            required property var modelData
            required property int index
            readonly property string kind: rowItem.modelData.kind
            readonly property bool selectable: rowItem.kind === "guide" || rowItem.kind === "component"
                                               || rowItem.kind === "case"
            readonly property bool selected: (rowItem.kind === "guide" || rowItem.kind === "case")
                                             && rowItem.modelData.index === control.currentIndex
            readonly property alias box: box

            width: ListView.view.width
            height: SidebarRows.rowHeights[rowItem.kind] || 30
            Accessible.role: rowItem.selectable ? Accessible.NoRole : Accessible.StaticText
            Accessible.name: rowItem.modelData.label
            Accessible.ignored: rowItem.selectable

            // Headings: the section, category and group labels.
            Text {
                visible: !rowItem.selectable
                x: rowItem.kind === "group" ? 44 : 20
                y: rowItem.kind === "section" ? rowItem.height - 7 - height : (rowItem.height - height) / 2
                text: rowItem.selectable ? "" : rowItem.kind === "section" ? String(rowItem.modelData.label).toUpperCase()
                                                                            : rowItem.modelData.label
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

                readonly property bool hovered: pointer.overBox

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

                // The bare tinted image: a full KyIcon in each of the 56 component rows
                // was the larger part of building the list.
                IconImage {
                    visible: rowItem.kind === "component"
                    x: 10
                    width: 12
                    height: 12
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(12, 12)
                    source: rowItem.kind !== "component" ? "" : rowItem.modelData.open ? Icons.navAngleDown
                                                                                       : Icons.navAngleRight
                    color: Theme.semantic.iconSubtle
                }

                Text {
                    x: rowItem.kind === "component" ? 28 : rowItem.kind === "case" ? 40 : 12
                    width: box.width - x - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: rowItem.selectable ? rowItem.modelData.label : ""
                    elide: Text.ElideRight
                    color: rowItem.selected ? Theme.semantic.textBrandDefault : Theme.semantic.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: rowItem.selected || rowItem.kind === "component" ? Font.Medium : Font.Normal
                }
            }

            // One MouseArea per row rather than handlers: its hover state is refreshed when
            // rows scroll under a resting pointer, so no row stays lit after a wheel turn.
            MouseArea {
                id: pointer

                readonly property bool overBox: rowItem.selectable && pointer.containsMouse
                                                && pointer.mouseX >= box.x && pointer.mouseX < box.x + box.width
                                                && pointer.mouseY >= box.y && pointer.mouseY < box.y + box.height
                property bool tipWanted: false

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: pointer.overBox ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    if (!pointer.overBox)
                        return
                    box.forceActiveFocus(Qt.MouseFocusReason)
                    control.activate(rowItem.modelData, rowItem)
                }
                onContainsMouseChanged: {
                    pointer.tipWanted = pointer.tipWanted || pointer.containsMouse
                    if (tip.item)
                        pointer.containsMouse ? tip.item.requestOpen() : tip.item.requestClose()
                }
            }

            // Made on the first hover: a tooltip in each of hundreds of rows would cost more
            // than the rest of the row.
            Loader {
                id: tip

                active: pointer.tipWanted
                sourceComponent: KyTooltip {
                    anchor: rowItem
                    content: rowItem.modelData.label
                    trigger: "hover"
                    opendelay: 500
                }
                onLoaded: {
                    if (pointer.containsMouse)
                        tip.item.requestOpen()
                }
            }
        }
    }
}
