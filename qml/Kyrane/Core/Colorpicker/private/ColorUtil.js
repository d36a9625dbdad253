.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// Colour arithmetic of the picker: hex, RGB and HSB triples and their texts.
// Stateless, plain values in and out; null where a text holds no colour.

function clamp(v, lo, hi) {
    return Math.min(hi, Math.max(lo, v))
}

// Halves go up, also below zero (Math.round does that).
function round(v) {
    return Math.round(v)
}

function pad(n) {
    const text = round(n).toString(16)
    return text.length === 1 ? "0" + text : text
}

function rgbToHex(r, g, b) {
    return "#" + pad(r) + pad(g) + pad(b)
}

const hexDigits = /^[0-9a-fA-F]{6}$/

// The trimmed text of any value; "" for one that cannot be written as text
// (an object without a prototype, a throwing toString, a list that holds itself).
function textOf(value) {
    if (value === undefined || value === null)
        return ""
    return (typeof value === "string" ? value : Impl.OutsideData.text(value, "")).trim()
}

function hexToRgb(hex) {
    let text = textOf(hex)
    if (text.charAt(0) === "#")
        text = text.slice(1)
    if (text.length === 3)
        text = text[0] + text[0] + text[1] + text[1] + text[2] + text[2]
    if (!hexDigits.test(text))
        return null
    return [parseInt(text.slice(0, 2), 16), parseInt(text.slice(2, 4), 16), parseInt(text.slice(4, 6), 16)]
}

function rgbToHsb(r, g, b) {
    const rr = r / 255, gg = g / 255, bb = b / 255
    const max = Math.max(rr, gg, bb)
    const min = Math.min(rr, gg, bb)
    const d = max - min
    let hue = 0
    if (d !== 0) {
        // Ties go to red before green before blue: 255,255,0 is 60, 0,255,255 is 180.
        if (max === rr)
            hue = 60 * (((gg - bb) / d) % 6)
        else if (max === gg)
            hue = 60 * ((bb - rr) / d + 2)
        else
            hue = 60 * ((rr - gg) / d + 4)
    }
    if (hue < 0)
        hue += 360
    hue = hue % 360
    return [hue, max === 0 ? 0 : d / max * 100, max * 100]
}

function hsbToRgb(h, s, b) {
    const sat = s / 100
    const v = b / 100
    const c = v * sat
    const x = c * (1 - Math.abs(((h / 60) % 2) - 1))
    const m = v - c
    let parts
    if (h < 60)
        parts = [c, x, 0]
    else if (h < 120)
        parts = [x, c, 0]
    else if (h < 180)
        parts = [0, c, x]
    else if (h < 240)
        parts = [0, x, c]
    else if (h < 300)
        parts = [x, 0, c]
    else
        parts = [c, 0, x]
    return [round((parts[0] + m) * 255), round((parts[1] + m) * 255), round((parts[2] + m) * 255)]
}

// Only the three numbers are read: a closing parenthesis, an alpha or anything else may follow.
const rgbForm = /^rgba?\(\s*([0-9]+)\s*,\s*([0-9]+)\s*,\s*([0-9]+)/i
// The closing parenthesis is required here.
const hsbForm = /^hsb\(\s*([0-9]+)\s*,\s*([0-9]+)%?\s*,\s*([0-9]+)%?\s*\)/i

function parse(value) {
    const text = textOf(value)
    const hex = hexToRgb(text)
    if (hex !== null)
        return hex
    let m = rgbForm.exec(text)
    if (m !== null)
        return [clamp(Number(m[1]), 0, 255), clamp(Number(m[2]), 0, 255), clamp(Number(m[3]), 0, 255)]
    m = hsbForm.exec(text)
    if (m !== null)
        return hsbToRgb(clamp(Number(m[1]), 0, 359), clamp(Number(m[2]), 0, 100), clamp(Number(m[3]), 0, 100))
    return null
}

function format(rgb, fmt) {
    if (fmt === "rgb")
        return "rgb(" + rgb[0] + ", " + rgb[1] + ", " + rgb[2] + ")"
    if (fmt === "hsb") {
        const h = rgbToHsb(rgb[0], rgb[1], rgb[2])
        return "hsb(" + round(h[0]) + ", " + round(h[1]) + "%, " + round(h[2]) + "%)"
    }
    return rgbToHex(rgb[0], rgb[1], rgb[2])
}

function cssColor(rgb, opacity) {
    return "rgba(" + rgb[0] + "," + rgb[1] + "," + rgb[2] + "," + opacity + ")"
}
