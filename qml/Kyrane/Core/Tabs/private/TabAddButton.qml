import QtQuick
import Kyrane.Core.Theme

// The + after the headers: it only reports; the host adds the header.
Rectangle {
    id: button

    required property var group
    readonly property bool inert: button.group.disabled
    readonly property bool hovered: area.containsMouse

    visible: button.group.addNewTab
    width: button.group.addButtonSize
    height: button.group.addButtonSize
    radius: Foundation.borderRadiusSmall
    color: button.hovered ? Theme.tabs.cardAddBackgroundHover : Theme.tabs.cardAddBackgroundEnabled
    border.width: Theme.px(Foundation.borderSmall)
    border.color: button.hovered ? Theme.tabs.cardAddBorderHover : Theme.tabs.cardAddBorderEnabled
    opacity: button.inert ? 0.5 : 1
    enabled: !button.inert
    activeFocusOnTab: !button.inert || button.activeFocus

    Accessible.role: Accessible.Button
    Accessible.name: "Add tab"
    Accessible.onPressAction: button.press()

    function press() {
        if (!button.inert)
            button.group.tabAdded()
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
            button.press()
            event.accepted = true
        }
    }

    // A drawn plus: the family has no glyph for it.
    Rectangle {
        anchors.centerIn: parent
        width: 12
        height: 2
        radius: 1
        color: button.hovered ? Theme.tabs.cardAddIconHover : Theme.tabs.cardAddIconEnabled
    }
    Rectangle {
        anchors.centerIn: parent
        width: 2
        height: 12
        radius: 1
        color: button.hovered ? Theme.tabs.cardAddIconHover : Theme.tabs.cardAddIconEnabled
    }

    MouseArea {
        id: area
        objectName: "tabs-add"
        anchors.fill: parent
        hoverEnabled: true
        enabled: !button.inert
        onClicked: button.press()
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        visible: button.activeFocus
        color: "transparent"
        radius: Foundation.borderRadiusSmall + 2
        border.width: 2
        border.color: Theme.semantic.focusOutline
    }
}
