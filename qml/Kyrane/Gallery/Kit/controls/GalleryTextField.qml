import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme

// The gallery's own text field: search, control-row editors, path fields.
T.TextField {
    id: control

    implicitWidth: 240
    implicitHeight: 32
    leftPadding: 10
    rightPadding: 10
    hoverEnabled: true
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: 13
    color: Theme.input.formFieldTextEnabled
    placeholderTextColor: Theme.input.formPlaceholderTextEnabled
    selectionColor: Theme.semantic.backgroundBrandBold
    selectedTextColor: Theme.semantic.textDefault

    // The template draws no placeholder.
    Text {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: control.length === 0 && control.preeditText.length === 0 && control.placeholderText.length > 0
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: Foundation.borderRadiusMedium
        border.width: 1
        color: control.activeFocus ? Theme.input.formFieldBackgroundFocus
             : control.hovered ? Theme.input.formFieldBackgroundHover
             : Theme.input.formFieldBackgroundEnabled
        border.color: control.activeFocus ? Theme.input.formFieldBorderFocus
                    : control.hovered ? Theme.input.formFieldBorderHover
                    : Theme.input.formFieldBorderEnabled
    }
}
