import QtQuick
import Kyrane.Core.Theme

// One folded header in the ⋯ list; picking it activates the header.
Rectangle {
    id: row

    required property var popup
    required property var modelData
    required property int index
    readonly property bool inert: row.modelData.effectiveDisabled

    objectName: "tabs-overflow-row"
    width: Math.max(160, label.implicitWidth + 2 * Foundation.spacingSmall)
    height: 32
    radius: Foundation.borderRadiusSmall
    color: area.containsMouse || row.activeFocus ? Theme.semantic.backgroundBold : "transparent"
    activeFocusOnTab: !row.inert || row.activeFocus

    Accessible.role: Accessible.MenuItem
    Accessible.name: row.modelData.text
    Accessible.onPressAction: row.pick()

    function pick() {
        if (row.inert)
            return
        row.popup.close()
        row.modelData.click()
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
            row.pick()
        } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
            row.popup.focusRow(row.index + (event.key === Qt.Key_Down ? 1 : -1))
        } else {
            return
        }
        event.accepted = true
    }

    Text {
        id: label
        x: Foundation.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.text
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: row.inert ? Theme.tabs.lineListTextDisabled : Theme.tabs.lineListTextEnabled
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.pick()
    }
}
