pragma Singleton
import QtQml
import "IconPackFormat.js" as Script

// The icon-pack format under its public name; see Motion.qml for why the
// script is not listed in the module itself.
QtObject {
    readonly property string format: Script.format
    readonly property int schema: Script.schema
    readonly property int maxBytes: Script.maxBytes
    readonly property int maxIcons: Script.maxIcons

    function failure(code, message) {
        return Script.failure(code, message)
    }

    function svgError(svg) {
        return Script.svgError(svg)
    }

    function validate(input) {
        return Script.validate(input)
    }

    function localUrl(value) {
        return Script.localUrl(value)
    }
}
