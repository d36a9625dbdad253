import QtQuick

// The colours of one variant in its four interactive states, plus its focus ring.
QtObject {
    property color backgroundEnabled
    property color backgroundHover
    property color backgroundActive
    property color backgroundFocus
    property color borderEnabled
    property color borderHover
    property color borderActive
    property color borderFocus
    property color textEnabled
    property color textHover
    property color textActive
    property color textFocus
    property color iconEnabled
    property color iconHover
    property color iconActive
    property color iconFocus
    property color outlineFocus
}
