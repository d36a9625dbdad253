pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Templates
// Theme, the popup bases and the button come with this module's own imports
// (its qmldir): Qt 6.4 rejects a second import of the theme module, whose
// qmldir lists scripts, reached by two paths.

// A confirmation bubble on the item whose action needs one more click: the
// question declared inside, with Cancel and OK under it. The choice comes as
// `selected` while the bubble is still open; then it closes.
KyTriggeredPopup {
    id: control

    // The question. Its items wait, unplaced, for the first opening, which
    // makes the bubble's parts and places them in its body: a list of rows
    // each with a pop-confirm pays for no bubble nobody opened.
    // Held under a name of its own: the native base defers the host's items
    // declared under it, and so makes them on the first opening too.
    default property list<QtObject> __kyraneQuestion
    property alias content: control.__kyraneQuestion
    property string confirmText: "OK"
    property string cancelText: "Cancel"
    property bool closable: true

    signal selected(string choice)

    position: "top"
    trigger: "click"
    focus: true
    closePolicy: control.closable ? T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                                  : T.Popup.NoAutoClose
    surfaceColor: Theme.popconfirm.backgroundEnabled
    surfaceBorderColor: Theme.semantic.borderSubtle
    surfaceRadius: Foundation.borderRadiusSmall
    padding: Foundation.spacingSmall

    // Made by the first opening (onAboutToShow) and kept: held here, as the
    // template holds no object of the script's.
    property var __column: null

    readonly property Component __parts: Component {
        Column {
            id: column

            readonly property Item body: body

            spacing: Foundation.spacingXsmall

            // The question keeps the places its items give themselves; the body
            // is at least as wide as the buttons.
            Item {
                id: body

                implicitWidth: body.childrenRect.x + body.childrenRect.width
                implicitHeight: body.childrenRect.y + body.childrenRect.height
                width: Math.max(body.implicitWidth, buttons.implicitWidth)
                height: body.implicitHeight
            }

            Row {
                id: buttons

                x: column.width - buttons.width
                spacing: Foundation.spacing3xsmall

                KyButton {
                    objectName: "cancelButton"
                    size: "small"
                    text: control.cancelText
                    onClicked: control.cancelClick()
                }
                KyButton {
                    objectName: "okButton"
                    size: "small"
                    variant: "primary"
                    text: control.confirmText
                    onClicked: control.okClick()
                }
            }
        }
    }

    // Before the template sizes and places the opening.
    onAboutToShow: {
        if (control.__column)
            return
        // The host's items of the question, held back until now.
        control.__kyraneTakeDeferred()
        const column = control.__parts.createObject(null)
        // Its items; other objects declared in it stay where they are.
        for (let i = 0; i < control.content.length; ++i) {
            const item = control.content[i]
            if (item.childrenRect !== undefined)
                item.parent = column.body
        }
        // Sized now, not at the next frame: the opening is placed by this size.
        column.forceLayout()
        control.__column = column
        control.contentItem = column
    }

    // The handler may remove the row the bubble sits in: then nothing is left to close.
    function okClick() {
        const self = control
        control.selected("ok")
        if (Lifetime.alive(self))
            self.setClose()
    }

    function cancelClick() {
        const self = control
        control.selected("cancel")
        if (Lifetime.alive(self))
            self.setClose()
    }
}
