import QtQuick
import "private"

// A row of a KyNav. Its nav writes `nav`, `depth` and `nested`; an empty value is never active.
NavRow {
    id: control

    readonly property bool navItem: true
    property string value: ""
    property bool disabled: false

    current: control.value !== "" && control.nav !== null && control.nav.activeValue === control.value
    inert: control.disabled || (control.nav !== null && control.nav.disabled === true)
    Accessible.role: Accessible.MenuItem
    Accessible.selectable: true
    Accessible.selected: control.current

    onActivated: {
        if (control.nav !== null)
            control.nav.__choose(control.value)
    }
}
