import QtQuick

// The disabled fade, made on the first change of `disabled`.
NumberAnimation {
    property: "opacity"
    duration: 120
}
