pragma Singleton
import QtQuick
import Kyrane.Core.Templates
import Kyrane.Core.Theme

// The field's private steps, shared by every autocomplete: Qt 6.4 makes a
// function object per instance for every function a document declares.
QtObject {
    // The box's border width, read once per engine: a script call in every box's binding would run uncompiled.
    readonly property real borderWidth: Theme.px(Foundation.borderSmall)

    function show(control) {
        if (control.__list === null) {
            control.__list = Qt.createComponent("AutocompleteList.qml")
                .createObject(control.__box, { owner: control })
        }
        if (control.__list !== null)
            control.__list.popup.open()
    }

    // A refilter still waiting would open the list again by itself.
    function close(control) {
        if (control.__debounce !== null)
            control.__debounce.stop()
        if (control.__list !== null)
            control.__list.popup.close()
    }

    // Rows are picked only while they show and the user may change the value.
    function picking(control) {
        return !control.loading && !control.readonly && !control.disabled
    }

    // Every value is kept as a string; null and undefined read as empty.
    function valueToEditor(control) {
        if (typeof control.value !== "string") {
            control.value = FieldRules.textOf(control.value)
            return
        }
        const moved = control.__takeValue()
        const field = control.__editor
        if (field.text !== control.value) {
            control.__syncing = true
            field.text = control.value
            control.__syncing = false
        }
        control.__announce(moved)
    }

    function edited(control) {
        control.typed = true
        if (control.value !== control.__editor.text)
            control.value = control.__editor.text
        if (control.debounceTime > 0) {
            if (control.__debounce === null)
                control.__debounce = Qt.createComponent("AutocompleteDebounce.qml")
                    .createObject(control, { owner: control })
            control.__debounce.restart()
        } else {
            control.refilter()
        }
    }

    function key(control, key) {
        if (key === Qt.Key_Down)
            control.moveActive(1)
        else if (key === Qt.Key_Up)
            control.moveActive(-1)
        else if (key === Qt.Key_Return || key === Qt.Key_Enter)
            control.acceptKey()
        else if (key === Qt.Key_Escape && control.open)
            close(control)
        else
            return false
        return true
    }

    function focusMoved(control) {
        if (control.__editor.activeFocus) {
            control.focused(control.detail())
            control.refilter()
        } else {
            control.touched = true
            control.blured(control.detail())
            close(control)
        }
    }

    function makePlaceholder(control) {
        if (control.__placeholder === null && control.placeholder !== "" && control.ready)
            control.__placeholder = Qt.createComponent("AutocompletePlaceholder.qml")
                .createObject(control.__box, { owner: control })
    }
}
