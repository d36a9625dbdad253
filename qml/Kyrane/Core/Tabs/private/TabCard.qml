import QtQuick
import Kyrane.Core.Theme

// The face of a "card" header: rounded on the corners away from the panel,
// square and open on the side that meets it. 6.4's Rectangle has one radius,
// so the rounded box reaches past the clip on the panel side.
Item {
    id: card

    required property var tab

    readonly property string tabState: card.tab.visualState
    readonly property string position: card.tab.position
    readonly property real radius: Foundation.borderRadiusMedium
    readonly property real stroke: Theme.px(Foundation.borderSmall)

    anchors.fill: parent
    visible: card.tab.type === "card"
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: card.position === "bottom" ? -card.radius : 0
        anchors.bottomMargin: card.position === "top" ? -card.radius : 0
        anchors.leftMargin: card.position === "right" ? -card.radius : 0
        anchors.rightMargin: card.position === "left" ? -card.radius : 0
        radius: card.radius
        border.width: card.stroke
        color: card.tabState === "disabled" ? Theme.tabs.cardListBackgroundDisabled
             : card.tabState === "selected" ? Theme.tabs.cardListBackgroundSelected
             : card.tabState === "hover" ? Theme.tabs.cardListBackgroundHover
             : Theme.tabs.cardListBackgroundEnabled
        border.color: card.tabState === "disabled" ? Theme.tabs.cardListBorderDisabled
                    : card.tabState === "selected" ? Theme.tabs.cardListBorderSelected
                    : card.tabState === "hover" ? Theme.tabs.cardListBorderHover
                    : Theme.tabs.cardListBorderEnabeld
    }

    // An inactive card is closed towards the panel; the active one opens into it.
    Rectangle {
        visible: card.tabState !== "selected"
        color: Theme.tabs.cardListBorderEnabeld
        x: card.position === "left" ? card.width - card.stroke : 0
        y: card.position === "top" ? card.height - card.stroke : 0
        width: card.position === "left" || card.position === "right" ? card.stroke : card.width
        height: card.position === "left" || card.position === "right" ? card.height : card.stroke
    }
}
