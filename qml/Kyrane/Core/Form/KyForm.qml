import QtQuick

// A group of fields found by their `formField` marker: collects their values,
// validates, submits and resets them together.
Item {
    id: control

    default property alias content: container.data
    readonly property bool kyForm: true

    signal submitted(var values)
    signal invalid(var fields)
    signal didReset()

    // Tree order; fields and nested forms keep what lies inside them, and a
    // component's own fields (a picker's hex field) answer to no form.
    function fields() {
        const found = []
        const visit = function(item) {
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.formField === true) {
                    if (typeof child.ownerForm !== "function" || child.ownerForm() === control)
                        found.push(child)
                } else if (child.kyForm !== true)
                    visit(child)
            }
        }
        visit(container)
        return found
    }

    function field(name) {
        const all = control.fields()
        for (let i = 0; i < all.length; ++i) {
            if (all[i].name === name)
                return all[i]
        }
        return null
    }

    // A field's `formValue` when it has one, else its `value`; a later field of
    // the same name wins.
    function values() {
        const result = {}
        const all = control.fields()
        for (let i = 0; i < all.length; ++i) {
            const item = all[i]
            if (!item.name || item.disabled === true)
                continue
            result[item.name] = "formValue" in item ? item.formValue : item.value
        }
        return result
    }

    function checkValidity() {
        return control.fields().every(function(item) { return item.checkValidity() })
    }

    function failingFields() {
        return control.fields().filter(function(item) { return !item.reportValidity() })
    }

    // True when `item` is one of this form's fields and was asked to take the
    // focus; anything else is left alone. A field whose focus opens a popup
    // (a calendar, a suggestion list) is focused with it closed, so that it
    // does not cover the error line validation just revealed.
    function focusField(item) {
        if (control.fields().indexOf(item) < 0)
            return false
        if (typeof item.setValidationFocus === "function")
            item.setValidationFocus()
        else if (typeof item.setFocus === "function")
            item.setFocus()
        else
            item.forceActiveFocus(Qt.OtherFocusReason)
        return true
    }

    function reportValidity() {
        const failing = control.failingFields()
        if (failing.length > 0)
            control.focusField(failing[0])
        return failing.length === 0
    }

    function submit() {
        const failing = control.failingFields()
        if (failing.length > 0) {
            control.focusField(failing[0])
            control.invalid(failing)
        } else {
            control.submitted(control.values())
        }
    }

    function reset() {
        control.fields().forEach(function(item) { item.reset() })
        control.didReset()
    }

    implicitWidth: container.childrenRect.x + container.childrenRect.width
    implicitHeight: container.childrenRect.y + container.childrenRect.height

    Item {
        id: container

        anchors.fill: parent
    }
}
