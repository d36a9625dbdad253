import QtQuick
import "private"

// One row of a menu: a pick reports its value and text, a selectable row keeps
// the highlight, a checkable one toggles its box; `disabled` and `loading`
// make it inert.
MenuRow {
    id: control
}
