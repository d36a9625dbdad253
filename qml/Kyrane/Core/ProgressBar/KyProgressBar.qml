import QtQuick
import Kyrane.Core.Templates

// A linear progress bar: a rounded track, a fill (or segment parts) and the
// value label, drawn twice so the part over the fill reads in the inverse
// colour. The root (BarBase) holds the members and makes, places and colours
// the track, fill and label natively; segment parts, the runner and the inverse
// label are made on first need.
BarBase {
    id: control

    // The page reads it in a binding: it reads the notifying `value`.
    function getValue() {
        return control.value
    }
}
