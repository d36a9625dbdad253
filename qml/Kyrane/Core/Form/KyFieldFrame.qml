import QtQuick
import Kyrane.Core.Form

// The base of every form field: the title line, the body the field declares,
// the message or error line, and the validity vocabulary. It emits no signal
// of its own; the fields emit `changed`, `focused` and `blured`. The signals,
// the start-up, the validity words, the size table, the layout and the hooks a
// field may replace are native (FieldFrame), as a method or a signal declared
// here would cost every field an object; the document keeps the two script
// values, which native readers take as the plain values they hold.
FieldFrame {
    id: control

    property var value: ""
    // Unset until the field has started, which takes `value` unless the field or host wrote one.
    property var initialValue

    // Through `control.`, so that a field's own `computeStatus` runs; the
    // native one makes the binding follow what it reads, as a script one would.
    validStatus: control.computeStatus()
}
