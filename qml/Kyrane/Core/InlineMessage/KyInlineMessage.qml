import QtQuick
import Kyrane.Core.Templates
// Theme, the popup bases, the icon and the button come with this module's own
// imports (its qmldir): Qt 6.4 rejects a second import of the theme module,
// whose qmldir lists scripts, reached by two paths.

// A coloured bubble next to the control it is declared in: the variant's glyph,
// a short message and an optional action row. It opens on a click of that
// control, when the focus leaves it, or from code.
KyTriggeredPopup {
    id: control

    property string variant: "informational"
    property string message: "Inline message"
    property bool icon: true
    property bool action: false
    property string btnLabel: ""
    property alias actionContent: actionSlot.data
    property bool focusInside: false

    readonly property string tokenVariant: control.variant === "info" ? "informational" : control.variant
    readonly property bool showAction: control.action || control.btnLabel.trim() !== ""
                                       || actionSlot.children.length > 0
    readonly property color textColor: control.tokenVariant === "success" ? Theme.inlineMessage.inlinemessageSuccessTextEnabled
                                     : control.tokenVariant === "warning" ? Theme.inlineMessage.inlinemessageWarningTextEnabled
                                     : control.tokenVariant === "error" ? Theme.inlineMessage.inlinemessageErrorTextEnabled
                                     : Theme.inlineMessage.inlinemessageInformationalTextEnabled
    readonly property color iconColor: control.tokenVariant === "success" ? Theme.inlineMessage.inlinemessageSuccessIconEnabled
                                     : control.tokenVariant === "warning" ? Theme.inlineMessage.inlinemessageWarningIconEnabled
                                     : control.tokenVariant === "error" ? Theme.inlineMessage.inlinemessageErrorIconEnabled
                                     : Theme.inlineMessage.inlinemessageInformationalIconEnabled
    readonly property url variantIcon: control.tokenVariant === "success" ? Icons.inlineMessageSuccess
                                     : control.tokenVariant === "warning" ? Icons.inlineMessageWarning
                                     : control.tokenVariant === "error" ? Icons.inlineMessageError
                                     : Icons.inlineMessageType
    readonly property var anchorWindow: focusProbe.Window.window

    // Follows the anchor into its window: an item in the anchor reports the
    // window, also when the anchor enters one through an ancestor.
    readonly property Item __focusProbe: Item {
        id: focusProbe

        parent: control.anchor
    }
    readonly property Connections __focusWatch: Connections {
        target: control.trigger === "focusout" && control.anchor ? control.anchorWindow : null
        function onActiveFocusItemChanged() {
            const inside = control.focusIsInside()
            // Reads the anchor itself: disabling it moves the focus before its
            // enabled change reaches the bindings.
            if (control.focusInside && !inside && control.anchor && control.interactiveItem(control.anchor))
                control.setOpen()
            control.focusInside = inside
        }
    }

    signal actionClick()
    signal btnClick()
    signal dismiss()

    trigger: "click"
    position: "bottom"
    surfaceColor: control.tokenVariant === "success" ? Theme.inlineMessage.inlinemessageSuccessBackgroundEnabled
                : control.tokenVariant === "warning" ? Theme.inlineMessage.inlinemessageWarningBackgroundEnabled
                : control.tokenVariant === "error" ? Theme.inlineMessage.inlinemessageErrorBackgroundEnabled
                : Theme.inlineMessage.inlinemessageInformationalBackgroundEnabled
    surfaceBorderColor: control.tokenVariant === "success" ? Theme.inlineMessage.inlinemessageSuccessBorderEnabled
                      : control.tokenVariant === "warning" ? Theme.inlineMessage.inlinemessageWarningBorderEnabled
                      : control.tokenVariant === "error" ? Theme.inlineMessage.inlinemessageErrorBorderEnabled
                      : Theme.inlineMessage.inlinemessageInformationalBorderEnabled
    surfaceRadius: Foundation.borderRadiusSmall

    contentItem: bubble

    // Held as a property and handed to contentItem: the template defers its own
    // contentItem, and a deferred object cannot carry the ids the bindings need.
    readonly property Item __bubble: Item {
        id: bubble

        implicitWidth: bubbleRow.implicitWidth + 2 * Foundation.spacingSmall
        implicitHeight: bubbleRow.implicitHeight + 2 * Foundation.spacingXsmall

        Row {
            id: bubbleRow

            x: Foundation.spacingSmall
            y: Foundation.spacingXsmall
            spacing: Foundation.spacingXsmall

            KyIcon {
                id: glyph

                anchors.verticalCenter: parent.verticalCenter
                visible: control.icon
                source: control.variantIcon
                size: "xlarge"
                color: control.iconColor
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Foundation.spacing2xsmall

                Text {
                    id: messageText

                    objectName: "messageText"
                    width: Math.min(messageText.implicitWidth, 300 - 2 * Foundation.spacingSmall
                                    - (control.icon ? glyph.width + bubbleRow.spacing : 0))
                    text: WrapText.breakable(control.message)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: control.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }

                Row {
                    visible: control.showAction
                    spacing: Foundation.spacingXsmall

                    Row {
                        id: actionSlot

                        spacing: Foundation.spacingXsmall
                    }
                    KyButton {
                        objectName: "actionButton"
                        visible: actionSlot.children.length === 0
                        size: "small"
                        text: control.btnLabel.trim() !== "" ? control.btnLabel : "OK"
                        // The first handler may remove the row the message sits in.
                        onClicked: {
                            const self = control
                            control.actionClick()
                            if (Lifetime.alive(self))
                                self.btnClick()
                        }
                    }
                }
            }
        }
    }

    function show() {
        control.setOpen()
    }

    function hide() {
        control.setClose()
    }

    function focusIsInside() {
        const window = control.anchorWindow
        if (!window || !control.anchor)
            return false
        for (let item = window.activeFocusItem; item; item = item.parent) {
            if (item === control.anchor)
                return true
        }
        return false
    }

    onVisibleChanged: {
        if (!control.visible)
            control.dismiss()
    }
}
