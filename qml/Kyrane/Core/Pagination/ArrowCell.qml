import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// Back (-1) or forward (+1) by one page.
Rectangle {
    id: cell

    required property int direction
    property var pagination: null

    readonly property bool blocked: !cell.pagination || cell.pagination.disabled
                                    || (cell.direction < 0 ? cell.pagination.activePage <= 1
                                                           : cell.pagination.activePage >= cell.pagination.totalPages)

    width: Foundation.componentSmall
    height: Foundation.componentSmall
    radius: Foundation.borderRadiusSmall
    color: "transparent"

    KyIcon {
        anchors.centerIn: parent
        source: cell.direction < 0 ? Icons.paginationAngleLeft : Icons.paginationAngleRight
        size: "small"
        color: cell.blocked ? Theme.pagination.indexInactiveIconDisabled
               : hover.hovered ? Theme.pagination.indexInactiveIconHover
               : Theme.pagination.indexInactiveIconEnabled
    }

    HoverHandler {
        id: hover

        enabled: !cell.blocked
        cursorShape: Qt.PointingHandCursor
    }

    // The press is the cell's alone: a host's handler behind it never hears it.
    TapHandler {
        enabled: !cell.blocked
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: cell.pagination.goTo(cell.pagination.activePage + cell.direction)
    }
}
