import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// The × of a closable header; reachable by Tab and pressed with Space or Enter.
Item {
    id: close

    required property var tab
    required property Item label

    readonly property string tabState: close.tab.visualState
    readonly property bool hovered: area.containsMouse

    visible: close.tab.closable
    width: close.tab.closeSize
    height: close.tab.closeSize
    anchors.left: close.label.right
    anchors.leftMargin: Foundation.spacing3xsmall
    anchors.verticalCenter: close.label.verticalCenter
    activeFocusOnTab: !close.tab.effectiveDisabled || close.activeFocus

    Accessible.role: Accessible.Button
    Accessible.name: "Close " + close.tab.text
    Accessible.onPressAction: close.tab.requestClose()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
            close.tab.requestClose()
            event.accepted = true
        }
    }

    KyIcon {
        anchors.fill: parent
        source: Icons.tabsTabClose
        color: close.tab.type === "card"
               ? (close.tabState === "disabled" ? Theme.tabs.cardClosableIconDisabled
                  : close.hovered ? Theme.tabs.cardClosableIconHover
                  : close.tabState === "selected" ? Theme.tabs.cardClosableIconSelected
                  : Theme.tabs.cardClosableIconEnabled)
               : (close.tabState === "disabled" ? Theme.tabs.lineClosableIconDisabled
                  : close.hovered ? Theme.tabs.lineClosableIconHover
                  : close.tabState === "selected" ? Theme.tabs.lineClosableIconSelected
                  : Theme.tabs.lineClosableIconEnabled)
    }

    MouseArea {
        id: area
        objectName: "tab-close"
        anchors.fill: parent
        hoverEnabled: true
        enabled: !close.tab.effectiveDisabled
        onClicked: close.tab.requestClose()
    }

    Rectangle {
        anchors.fill: parent
        visible: close.activeFocus
        color: "transparent"
        radius: Foundation.borderRadiusSmall
        border.width: 2
        border.color: Theme.semantic.focusOutline
    }
}
