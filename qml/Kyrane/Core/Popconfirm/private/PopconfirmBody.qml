pragma ComponentBehavior: Bound
import QtQuick
// Theme and the button come with the popup and button modules' imports: Qt 6.4
// rejects a second import of the theme module, whose qmldir lists scripts,
// reached by two paths.
import Kyrane.Core.Popup
import Kyrane.Core.Button

// The pop-confirm's content, made by its first opening: the body that holds the
// host's question, with Cancel and OK under it.
Column {
    id: column

    required property var owner
    readonly property Item body: body

    spacing: Foundation.spacingXsmall

    // The question keeps the places its items give themselves; the body is at
    // least as wide as the buttons.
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
            text: column.owner.cancelText
            onClicked: column.owner.cancelClick()
        }
        KyButton {
            objectName: "okButton"
            size: "small"
            variant: "primary"
            text: column.owner.confirmText
            onClicked: column.owner.okClick()
        }
    }

    // The host's items of the question; other objects declared in it stay where
    // they are, and entries gone or null are passed over. Sized now, not at the
    // next frame: the opening is placed by this size.
    Component.onCompleted: {
        const question = column.owner.content
        for (let i = 0; i < question.length; ++i) {
            const item = question[i]
            if (item && item.childrenRect !== undefined)
                item.parent = body
        }
        column.forceLayout()
    }
}
