import QtQuick

// The pointing hand over an enabled button.
HoverHandler {
    id: handler

    // The KyButton this part belongs to.
    required property var button

    objectName: "button-cursor"
    cursorShape: handler.button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
