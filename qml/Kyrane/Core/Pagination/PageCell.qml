import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// One page of the bar, or an ellipsis ("more") for a gap; taps go to the page.
Rectangle {
    id: cell

    required property var page
    property var pagination: null

    readonly property bool isActive: !!cell.pagination && cell.page === cell.pagination.activePage
    readonly property bool isMore: cell.page === "more"
    readonly property bool __live: !cell.isMore && !!cell.pagination && !cell.pagination.disabled
    readonly property bool __disabled: !!(cell.pagination && cell.pagination.disabled)

    width: Math.max(Foundation.componentSmall, label.width + 2 * Foundation.spacing4xsmall)
    height: Foundation.componentSmall
    radius: Foundation.borderRadiusSmall
    color: !cell.isActive ? "transparent"
           : cell.__disabled ? Theme.pagination.indexActiveBackgroundDisabled
           : hover.hovered ? Theme.pagination.indexActiveBackgroundHover
           : Theme.pagination.indexActiveBackgroundEnabled
    border.width: cell.isActive ? 1 : 0
    border.color: cell.__disabled ? Theme.pagination.indexActiveBorderDisabled
                  : hover.hovered ? Theme.pagination.indexActiveBorderHover
                  : Theme.pagination.indexActiveBorderEnabled

    Text {
        id: label

        anchors.centerIn: parent
        visible: !cell.isMore
        // A page a host writes is read through the one reader: no text is none.
        text: cell.isMore ? "" : OutsideData.text(cell.page, "")
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: cell.isActive ? (cell.__disabled ? Theme.pagination.indexActiveTextDisabled
                                                : Theme.pagination.indexActiveTextEnabled)
               : cell.__disabled ? Theme.pagination.indexInactiveTextDisabled
               : hover.hovered ? Theme.pagination.indexInactiveTextHover
               : Theme.pagination.indexInactiveTextEnabled
    }

    PartOnRead {
        source: "qrc:/qt/qml/Kyrane/Core/Pagination/private/MoreIcon.qml"
        owner: cell
        active: cell.isMore
    }

    HoverHandler {
        id: hover

        enabled: cell.__live
        cursorShape: Qt.PointingHandCursor
    }

    // The press is the cell's alone: a host's handler behind it never hears it.
    TapHandler {
        enabled: cell.__live
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: cell.pagination.goTo(cell.page)
    }
}
