pragma Singleton
import QtQuick
import Kyrane.Core.Popup
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The dropdown's private steps, shared by every dropdown: Qt 6.4 makes a
// function object per instance for every function a document declares.
QtObject {
    // The box's border width, read once per engine: a script call in every box's binding would run uncompiled.
    readonly property real borderWidth: Theme.px(Foundation.borderSmall)

    // Makes the surface, refused while the dropdown cannot open, so a disabled
    // one never pays for it. The content sizes itself only from then on: until a
    // surface shows it, nothing reads its size.
    function wake(control) {
        if (control.__surface === null && !control.disabled && control.enabled) {
            const content = control.__content
            // The first read starts the item's tracking of its children, which reports a
            // change; inside the binding that change would read as a binding loop.
            const started = content.childrenRect.width
            content.implicitWidth = Qt.binding(() => content.childrenRect.width + content.childrenRect.x)
            content.implicitHeight = Qt.binding(() => content.childrenRect.height + content.childrenRect.y)
            control.__surface = Qt.createComponent("DropdownSurface.qml")
                .createObject(control, { owner: control, box: control.__box, anchor: control.__box, contentItem: content })
        }
        return control.__surface !== null
    }

    // Down on the open box takes the keys to the first item of the content that
    // Tab reaches (a menu's first enabled row); content with none leaves them here.
    function focusContent(control) {
        const content = control.__content
        const box = control.__box
        LayerFocus.focusFirst(content)
        if (content.activeFocus && !box.activeFocus && control.Window.activeFocusItem === content)
            box.forceActiveFocus(Qt.TabFocusReason)
    }

    function makeTip(control) {
        if (control.__tip === null && control.tooltip !== "")
            control.__tip = Qt.createComponent("DropdownTip.qml").createObject(control.__box, { owner: control })
    }

    // A hover trigger must see the pointer arrive, so its surface is there from the start.
    function wakeForHover(control) {
        if (control.trigger === "hover")
            wake(control)
    }

    function open(control) {
        if (wake(control))
            control.__surface.setOpen()
    }

    function close(control) {
        if (control.__surface !== null)
            control.__surface.setClose()
    }

    function toggle(control) {
        if (wake(control))
            control.__surface.toggle()
    }

    function key(control, key) {
        if (key === Qt.Key_Space || key === Qt.Key_Return) {
            toggle(control)
            return true
        }
        if (key === Qt.Key_Down) {
            if (control.isOpen)
                focusContent(control)
            else if (wake(control))
                control.__surface.requestOpen()
            return true
        }
        if (key === Qt.Key_Escape) {
            control.close()
            return true
        }
        return false
    }
}
