import QtQuick

// The wait after the last keystroke, made the first time a field debounces.
Timer {
    id: timer

    // The autocomplete.
    required property var owner

    interval: timer.owner.debounceTime
    onTriggered: timer.owner.refilter()
}
