pragma Singleton
import QtQml
import Kyrane.Core.Templates
import "private/ColorUtil.js" as Script

// The colour arithmetic under its public name. Qt 6.4 refuses a module brought
// into one document twice when its qmldir lists a script, so the script itself
// is not listed and this singleton passes its functions on.
// Numbers and triples from a host are read as Number() of them, texts through
// OutsideData: a list that holds itself or a throwing toString is no number
// (NaN) and no text, never a crash or a throw. Plain numbers take no native call.
QtObject {
    id: util

    function __numberOf(v) {
        return typeof v === "number" ? v : OutsideData.number(v)
    }

    function __tripleOf(rgb) {
        const list = OutsideData.list(rgb) || []
        return [util.__numberOf(list[0]), util.__numberOf(list[1]), util.__numberOf(list[2])]
    }

    function clamp(v, lo, hi) {
        return Script.clamp(util.__numberOf(v), util.__numberOf(lo), util.__numberOf(hi))
    }

    function pad(n) {
        return Script.pad(util.__numberOf(n))
    }

    function rgbToHex(r, g, b) {
        return Script.rgbToHex(util.__numberOf(r), util.__numberOf(g), util.__numberOf(b))
    }

    function hexToRgb(hex) {
        return Script.hexToRgb(hex)
    }

    function rgbToHsb(r, g, b) {
        return Script.rgbToHsb(util.__numberOf(r), util.__numberOf(g), util.__numberOf(b))
    }

    function hsbToRgb(h, s, b) {
        return Script.hsbToRgb(util.__numberOf(h), util.__numberOf(s), util.__numberOf(b))
    }

    function parse(value) {
        return Script.parse(value)
    }

    function format(rgb, fmt) {
        return Script.format(util.__tripleOf(rgb), fmt)
    }

    function cssColor(rgb, opacity) {
        return Script.cssColor(util.__tripleOf(rgb), util.__numberOf(opacity))
    }
}
