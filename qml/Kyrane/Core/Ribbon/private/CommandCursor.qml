import QtQuick

// The pointing hand over an enabled ribbon command, made with its first hover.
HoverHandler {
    id: handler

    required property var button

    objectName: "ribbon-command-cursor"
    cursorShape: handler.button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
