import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Templates

// One page of a ribbon: its groups side by side in a row that never shrinks
// and scrolls sideways when the page is too narrow.
Item {
    id: control

    readonly property bool ribbonTab: true
    default property alias content: groups.data
    property string tabId
    property string title
    property bool tabVisible: true
    property bool disabled: false
    property var owner: null
    property real padding: 6
    property real spacing: 0
    // Visible is the effective visibility: a hidden page has no tallest group.
    readonly property real commandHeight: {
        let height = 72
        const items = groups.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].ribbonGroup === true && items[i].visible)
                height = Math.max(height, items[i].naturalCommandHeight)
        }
        return height
    }
    readonly property bool selected: !!control.owner && control.owner.currentItem === control
    // While the ribbon around it is still being made the page keeps its state, so
    // the page that shows first is not hidden with all it holds and shown again.
    readonly property bool _pending: control.parent !== null && control.parent.ribbonPending === true // qmllint disable

    width: control.parent ? control.parent.width : control.implicitWidth
    height: control.implicitHeight
    implicitWidth: groups.implicitWidth + 2 * control.padding
    // 8 px below the groups for the scroll bar while they overflow.
    implicitHeight: Math.max(108, groups.implicitHeight + 2 * control.padding
                             + (groups.implicitWidth > viewport.width ? 8 : 0))
    visible: control._pending || (control.selected && control.tabVisible)
    enabled: control._pending || (!control.disabled && control.selected)

    Accessible.role: Accessible.Pane
    Accessible.name: control.title

    onTabVisibleChanged: control.refresh()
    onDisabledChanged: control.refresh()
    onTabIdChanged: {
        if (control.owner)
            Lifetime.later(control.owner, control.owner.collect)
    }

    function refresh() {
        if (control.owner)
            control.owner.refreshSelection()
    }

    function isLastGroup(group) {
        const items = groups.children
        for (let i = items.length - 1; i >= 0; --i) {
            if (items[i].ribbonGroup === true && items[i].visible)
                return items[i] === group
        }
        return false
    }

    // Only an item has a place: calling a list's missing mapToItem would make
    // its text for the error, which a list that holds itself never ends.
    function ensureVisible(item) {
        if (!item || typeof item.mapToItem !== "function")
            return
        const p = item.mapToItem(groups, 0, 0).x
        const w = item.width
        if (p < viewport.contentX)
            viewport.contentX = p
        else if (p + w > viewport.contentX + viewport.width)
            viewport.contentX = Math.max(0, p + w - viewport.width)
    }

    Flickable {
        id: viewport
        objectName: "ribbon-group-viewport"
        anchors.fill: parent
        anchors.margins: control.padding
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: groups.implicitWidth
        contentHeight: groups.implicitHeight

        // Most pages fit: the scroll bar is made the first time the groups overflow
        // (a width of 0 is a page whose anchors have not settled yet).
        readonly property bool overflows: viewport.width > 0 && viewport.contentWidth > viewport.width
        onOverflowsChanged: {
            if (viewport.overflows && !viewport.T.ScrollBar.horizontal)
                viewport.T.ScrollBar.horizontal = Qt.createComponent("private/RibbonScrollBar.qml").createObject(viewport)
        }

        Row {
            id: groups
            spacing: control.spacing
        }
    }
}
