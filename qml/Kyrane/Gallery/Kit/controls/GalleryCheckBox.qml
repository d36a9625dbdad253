import QtQuick
import QtQuick.Templates as T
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

        // KyIcon, as the select's indicator: IconImage paints a pack's glyph solid.
        KyIcon {
            anchors.centerIn: parent
            visible: control.checked
            source: Icons.checkboxChecked
            size: "xxsmall"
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
