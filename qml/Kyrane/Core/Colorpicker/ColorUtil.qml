pragma Singleton
import QtQml
import "private/ColorUtil.js" as Script

// The colour arithmetic under its public name. Qt 6.4 refuses a module brought
// into one document twice when its qmldir lists a script, so the script itself
// is not listed and this singleton passes its functions on.
QtObject {
    function clamp(v, lo, hi) {
        return Script.clamp(v, lo, hi)
    }

    function pad(n) {
        return Script.pad(n)
    }

    function rgbToHex(r, g, b) {
        return Script.rgbToHex(r, g, b)
    }

    function hexToRgb(hex) {
        return Script.hexToRgb(hex)
    }

    function rgbToHsb(r, g, b) {
        return Script.rgbToHsb(r, g, b)
    }

    function hsbToRgb(h, s, b) {
        return Script.hsbToRgb(h, s, b)
    }

    function parse(value) {
        return Script.parse(value)
    }

    function format(rgb, fmt) {
        return Script.format(rgb, fmt)
    }

    function cssColor(rgb, opacity) {
        return Script.cssColor(rgb, opacity)
    }
}
