import QtQuick
import Kyrane.Core.Theme

// One input of the date picker, named by `which`: its text is committed on
// Enter and on focus loss, and a tap opens the calendar.
TextInput {
    id: input

    required property string which
    required property var field
    property string hint: ""

    height: input.field.controlHeight
    anchors.verticalCenter: parent.verticalCenter
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    activeFocusOnTab: true
    selectByMouse: true
    enabled: !input.field.disabled
    readOnly: input.field.readonly
    font.family: Theme.fontFamily
    font.pixelSize: input.field.fontPixelSize
    color: input.field.textColor
    selectionColor: Theme.semantic.backgroundBrandBold
    selectedTextColor: Theme.semantic.textDefault

    onAccepted: input.field.commit(input.which, input.text)
    onActiveFocusChanged: input.field.__focusMoved(input)
    Keys.onEscapePressed: (event) => {
        input.field.closeCalendar()
        event.accepted = true
    }

    TapHandler {
        onTapped: input.field.__tapped(input)
    }

    HoverHandler {
        cursorShape: input.field.disabled ? Qt.ArrowCursor : Qt.IBeamCursor
    }

    Text {
        width: input.width
        height: input.height
        verticalAlignment: Text.AlignVCenter
        visible: input.text === "" && input.preeditText === ""
        text: input.hint
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: input.font
        color: Theme.datepicker.dateTimePickerInputPlaceholderTextEnabled
    }
}
