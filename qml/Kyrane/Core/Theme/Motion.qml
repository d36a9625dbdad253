pragma Singleton
import QtQml
import Kyrane.Core.Templates
import "Motion.js" as Script

// The motion vocabulary under its public name. Qt 6.4 refuses a module reached
// by two import paths when its qmldir lists a script, so the script itself is
// not listed and this singleton passes its members on.
QtObject {
    readonly property var names: Script.names

    function supported(name) {
        return Script.supported(name)
    }

    // A host's name and distance are read as text and a number through OutsideData.
    function direction(name, fallback) {
        return Script.direction(typeof name === "string" ? name : OutsideData.text(name, ""), fallback)
    }

    function closed(name, side, distance) {
        return Script.closed(typeof name === "string" ? name : OutsideData.text(name, ""), side,
                             typeof distance === "number" ? distance : OutsideData.number(distance))
    }
}
