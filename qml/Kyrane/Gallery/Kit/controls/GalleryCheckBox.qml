import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Kyrane.Core

// The gallery's own check box: the "bool" rows of the controls panel.
T.CheckBox {
    id: control

    implicitWidth: control.implicitIndicatorWidth + control.spacing + control.implicitContentWidth
    implicitHeight: 24
    spacing: 8
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: 13

    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        radius: 3
        border.width: 1
        color: control.checked ? Theme.checkbox.checkedBackgroundEnabled : Theme.input.formFieldBackgroundEnabled
        border.color: control.checked ? Theme.checkbox.checkedBorderEnabled
                    : control.hovered ? Theme.input.formFieldBorderHover
                    : Theme.input.formFieldBorderEnabled

        IconImage {
            anchors.centerIn: parent
            visible: control.checked
            source: Icons.checkboxChecked
            sourceSize.width: 10
            sourceSize.height: 10
            color: Theme.checkbox.checkedIconEnabled
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.semantic.textDefault
        verticalAlignment: Text.AlignVCenter
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
