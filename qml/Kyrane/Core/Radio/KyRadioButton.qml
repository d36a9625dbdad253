import QtQuick
import Kyrane.Core.Button

// A segment of a radio group: a button whose variant shows whether it is the
// checked choice. The group writes `checked`, `appearance`, `groupDisabled`,
// `groupReadonly`, `size` and its place among the segments.
KyButton {
    id: control

    property string value: ""
    property string appearance: "outlined"
    property bool groupDisabled: false
    property bool groupReadonly: false

    variant: !control.checked ? "default" : control.appearance === "solid" ? "primary" : "secondary"
    enabled: !control.groupDisabled && !control.disabled && !control.loading

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: control.checked
}
