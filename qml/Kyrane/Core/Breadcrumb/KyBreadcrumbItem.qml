import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// One step of a breadcrumb: its label and, unless it is the last, the
// separator the breadcrumb hands it.
Item {
    id: control

    property string text: ""
    property bool active: false
    property bool disabled: false
    property string separator: ""
    property string parentSeparator: "slash"
    readonly property bool breadcrumbItem: true
    property bool isLast: false
    readonly property bool interactive: !control.disabled && !control.active
    readonly property string finalSeparator: control.separator !== "" ? control.separator : control.parentSeparator
    readonly property color textColor: control.active && !control.disabled
                                       ? Theme.breadcrumb.currentDefaultTextEnabled
                                       : control.interactive && (hover.hovered || control.activeFocus)
                                         ? Theme.breadcrumb.previousDefaultTextHover
                                         : Theme.breadcrumb.previousDefaultTextEnabled

    signal selected()

    function emitSelected() {
        if (control.interactive)
            control.selected()
    }

    implicitWidth: row.implicitWidth
    implicitHeight: 22
    // Kept while the item holds the focus: Qt refuses to drop it then, and the
    // item leaves the Tab chain as soon as the focus moves on. A disabled item
    // gives its focus up; the current one keeps it.
    enabled: !control.disabled
    activeFocusOnTab: control.interactive || control.activeFocus
    opacity: control.disabled ? 0.6 : 1

    Accessible.role: Accessible.Link
    Accessible.name: control.text

    // The key is taken even when nothing is emitted, so it does not reach the page.
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return
        control.emitSelected()
        event.accepted = true
    }

    // The ring is made the first time the item holds the focus.
    property Item __ring: null
    onActiveFocusChanged: {
        if (control.activeFocus && control.__ring === null)
            control.__ring = Qt.createComponent("private/BreadcrumbRing.qml").createObject(label, { item: control })
    }

    Row {
        id: row

        height: control.height

        Item {
            id: label

            width: labelText.implicitWidth
            height: row.height

            Text {
                id: labelText

                objectName: "breadcrumb-label"
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: control.textColor
            }
            HoverHandler {
                id: hover

                cursorShape: control.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            // The press is the item's alone: a host's handler behind it never hears it.
            TapHandler {
                enabled: control.interactive
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: {
                    control.forceActiveFocus(Qt.MouseFocusReason)
                    control.emitSelected()
                }
            }
        }
        Item {
            objectName: "breadcrumb-separator"
            visible: !control.isLast
            width: 22
            height: row.height

            KyIcon {
                anchors.centerIn: parent
                source: control.finalSeparator === "arrow" ? Icons.breadcrumbArrow : Icons.breadcrumbSlash
                size: "xsmall"
                color: Theme.breadcrumb.previousWithiconIconEnabled
            }
        }
    }
}
