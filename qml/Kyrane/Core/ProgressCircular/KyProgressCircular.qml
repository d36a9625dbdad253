import QtQuick
import Kyrane.Core.Templates

// A ring progress: a track, the fill arc (or the segment arcs) clockwise from
// the top, and in the middle the value or the status glyph. The root (RingBase)
// holds the members and makes, places and colours the arc and the number
// natively; segment arcs, the indeterminate runner and the glyph are made on
// first need.
RingBase {
    id: control

    // The page reads it in a binding: it reads the notifying `value`.
    function getValue() {
        return control.value
    }
}
