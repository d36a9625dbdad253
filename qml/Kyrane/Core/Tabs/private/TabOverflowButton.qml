import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// The ⋯ at the end of a strip that folded headers; its list is made on first need.
Item {
    id: button

    required property var group
    property var list: null
    // Read by the list's anchor walk, which stops at the first item reporting hover.
    readonly property bool hovered: area.containsMouse

    signal clicked()

    objectName: "tabs-overflow"
    x: button.parent ? button.parent.width - button.width : 0
    width: button.group.overflowButtonWidth
    height: button.parent ? button.parent.height : 0
    visible: button.group.overflowTabs.length > 0
    activeFocusOnTab: button.visible || button.activeFocus

    // Made with the button, which exists only once a header folded.
    Component.onCompleted: button.list = listPart.createObject(button, { group: button.group, anchor: button })
    Component {
        id: listPart
        TabOverflowList {}
    }

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: "More tabs"
    Accessible.onPressAction: button.clicked()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return
                || event.key === Qt.Key_Down) {
            button.clicked()
            event.accepted = true
        }
    }

    KyIcon {
        anchors.centerIn: parent
        source: Icons.tabsEllipsis
        color: Theme.tabs.overflowIconEnabled
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        visible: button.activeFocus
        color: "transparent"
        radius: Foundation.borderRadiusSmall
        border.width: 2
        border.color: Theme.semantic.focusOutline
    }
}
