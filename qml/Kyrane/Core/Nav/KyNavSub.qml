import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Icon
import "private"

// A branch of a KyNav: a header row over rows one level deeper. `open` written by
// code is silent; the header and the methods report the branch's value.
Item {
    id: control

    readonly property bool navSub: true
    property string title: ""
    property string value: ""
    property bool open: false
    // Written by the nav.
    property KyNav nav: null
    property int depth: 0
    readonly property Item __header: header
    readonly property Item __rows: rows

    default property alias contentData: rows.data

    // Ignored while the nav is disabled or the branch is open.
    function setOpen() {
        if (control.open || (control.nav !== null && control.nav.disabled === true))
            return
        control.open = true
        if (control.nav !== null)
            control.nav.selected(control.value)
    }

    // Allowed while the nav is disabled; ignored when already closed.
    function setClose() {
        if (!control.open)
            return
        control.open = false
        if (control.nav !== null)
            control.nav.selected(control.value)
    }

    function setTrigger() {
        if (control.open)
            control.setClose()
        else
            control.setOpen()
    }

    width: control.parent ? control.parent.width : control.implicitWidth
    implicitWidth: Math.max(header.implicitWidth, rows.implicitWidth)
    implicitHeight: header.height + body.height

    onOpenChanged: {
        if (!control.open && control.nav !== null)
            control.nav.__branchClosed(control)
    }
    onImplicitHeightChanged: {
        if (control.nav !== null)
            control.nav.__relayout(control)
    }

    // 0 closed, 1 open; the rows below the header follow it.
    property real __openness: control.open ? 1 : 0
    Behavior on __openness {
        enabled: !Theme.reducedMotion
        NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
    }

    NavRow {
        id: header

        objectName: "nav-branch-header"
        text: control.title
        nav: control.nav
        depth: control.depth
        branch: true
        expanded: control.open
        inert: control.nav !== null && control.nav.disabled === true
        Accessible.role: Accessible.Button
        Accessible.checkable: true
        Accessible.checked: control.open
        onActivated: control.setTrigger()
        onExpandRequested: (open) => {
            if (open)
                control.setOpen()
            else
                control.setClose()
        }

        // Only branch headers carry a chevron, so plain rows make no icon.
        KyIcon {
            objectName: "nav-chevron"
            x: header.width - Foundation.spacingMedium - 16
            anchors.verticalCenter: parent.verticalCenter
            size: "medium"
            source: control.open ? Icons.navAngleDown : Icons.navAngleRight
            color: header.inert ? Theme.nav.parentIconDisabled
                 : header.hovered ? Theme.nav.parentIconHover
                 : header.activeFocus ? Theme.nav.parentIconFocused : Theme.nav.parentIconEnabled
        }
    }

    Item {
        id: body

        y: header.height
        width: control.width
        height: Math.round(control.__openness * rows.height)
        // Shown from the moment the branch opens, so keys reach its rows at once.
        visible: control.open || body.height > 0
        clip: true

        Column {
            id: rows

            width: control.width
        }
    }

    ChildWatch {
        assign: ({ nav: control.nav, depth: control.depth + 1, nested: true })
        target: rows
        strays: control
        keepFocus: true
        focusKey: "value"
        focusMember: "__header"
    }
}
