.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// Parsing, rounding, formatting, stepping and checking of the number field.
// Plain double arithmetic in the order given: scale, round, divide.

var maxSafe = 9007199254740991
// Fixed-point text stops at 100 digits after the point.
var maxPlaces = 100

var leadingDigits = /^-?\d+\.?\d*$/
var trailingDigits = /^-?\d*\.?\d+$/

// A host's value as text; "" where it has none (a list that holds itself, a
// throwing toString).
function textOf(value) {
    return typeof value === "string" ? value : Impl.OutsideData.text(value, "")
}

function isEmpty(value) {
    return value === "" || value === null || value === undefined
}

// A finite number, or null: empty, not a number, or text outside
// "-digits.digits" (no plus sign, exponent, comma or second point).
function parseValue(value) {
    if (isEmpty(value))
        return null
    if (typeof value === "number")
        return isFinite(value) ? value : null
    if (typeof value !== "string")
        return null
    const text = value.trim()
    if (!leadingDigits.test(text) && !trailingDigits.test(text))
        return null
    return Number(text)
}

// Ties go towards positive infinity; -0.4 gives negative zero.
function roundNearest(x) {
    return Math.round(x)
}

// Digits after the point in the shortest text that reads back as n; for the
// exponent form (1.5e-7) the exponent counts, so a tiny step keeps its scale.
function placesOf(n) {
    if (typeof n !== "number" || !isFinite(n))
        return 0
    const text = String(Math.abs(n))
    const e = text.indexOf("e")
    const mantissa = e < 0 ? text : text.substring(0, e)
    const point = mantissa.indexOf(".")
    const digits = point < 0 ? 0 : mantissa.length - point - 1
    const exponent = e < 0 ? 0 : parseInt(text.substring(e + 1), 10)
    return Math.min(maxPlaces, Math.max(0, digits - exponent))
}

// decimalPlaces when 0 or more (at most 100), else the larger of the places
// of the step and of n.
function placesFor(n, step, decimalPlaces) {
    if (typeof decimalPlaces === "number" && decimalPlaces >= 0)
        return Math.min(maxPlaces, Math.floor(decimalPlaces))
    return Math.max(placesOf(step), placesOf(n))
}

function roundBy(x, rounding) {
    if (rounding === "ceil")
        return Math.ceil(x)
    if (rounding === "floor")
        return Math.floor(x)
    return roundNearest(x)
}

function normalize(n, places, rounding) {
    if (typeof n !== "number" || !isFinite(n))
        return n
    const m = Math.pow(10, places)
    let scaled = n * m
    // Beyond the range of a double there is nothing left to round.
    if (!isFinite(scaled))
        return n
    // 19.99 * 100 is 1998.9999999999998 and 0.07 * 100 is 7.000000000000001:
    // a product within a few units in the last place of a whole number is that
    // number, or "floor" and "ceil" would move values that are already exact.
    const whole = Math.round(scaled)
    if (Math.abs(scaled - whole) <= Math.abs(scaled) * 4 * Number.EPSILON)
        scaled = whole
    return roundBy(scaled, rounding) / m
}

function format(n, places, rounding) {
    if (typeof n !== "number")
        return textOf(n)
    if (isNaN(n))
        return "NaN"
    if (!isFinite(n))
        return n > 0 ? "Infinity" : "-Infinity"
    let value = normalize(n, places, rounding)
    if (value === 0)
        value = 0   // no "-0"
    return fixedText(value, places)
}

// toFixed, in plain digits at every size: from 1e21 on it gives the exponent
// form ("1e+21"), which the field would not read back as a number. A double
// that large is whole: its shortest digits, then zeros up to its exponent.
function fixedText(n, places) {
    if (Math.abs(n) < 1e21)
        return n.toFixed(places)
    const text = String(Math.abs(n))
    const e = text.indexOf("e")
    const digits = text.substring(0, e).replace(".", "")
    const whole = digits + "0".repeat(parseInt(text.substring(e + 1), 10) + 1 - digits.length)
    return (n < 0 ? "-" : "") + whole + (places > 0 ? "." + "0".repeat(places) : "")
}

// A bound that is not a number bounds nothing; with min above max, max wins.
function clamp(n, min, max) {
    const low = n < min ? min : n
    return low > max ? max : low
}

// One move of `count` steps (1 when missing, 0 or not a number) from current.
// A step too small for the scale leaves the number where it is; an endless
// count gives an endless number, which the caller clamps to its range.
function stepFrom(current, step, direction, count) {
    const places = Math.max(placesOf(step), placesOf(current))
    const m = Math.pow(10, places)
    const k = typeof count === "number" && count !== 0 && !isNaN(count) ? count : 1
    const unit = roundNearest(step * m)
    if (unit === 0 || !isFinite(unit))
        return current
    const next = (roundNearest(current * m) + (direction > 0 ? 1 : -1) * unit * k) / m
    return isNaN(next) ? current : next
}

// The validity word of a value, first match winning.
function status(value, min, max, step, required, disabled, readonly, customError) {
    if (disabled || readonly)
        return ""
    if (customError)
        return "custom"
    if (isEmpty(value))
        return required ? "valueMissing" : ""
    const n = parseValue(value)
    if (n === null)
        return "typeMismatch"
    if (n < min)
        return "rangeUnderflow"
    if (n > max)
        return "rangeOverflow"
    if (step > 0 && !onGrid(n, min, step))
        return "stepMismatch"
    return ""
}

// The distance is rounded to the precision of the step and its base, never
// to the value's own digits.
function onGrid(n, min, step) {
    const base = min > -maxSafe ? min : 0
    const places = Math.max(placesOf(step), placesOf(base))
    const m = Math.pow(10, places)
    const unit = roundNearest(step * m)
    if (unit === 0 || !isFinite(unit))
        return false
    const distance = Math.abs(roundNearest((n - base) * m))
    return distance % unit === 0
}

// The box text turned into a value: "", a number, or the trimmed raw text.
function valueOfText(text) {
    const trimmed = textOf(text).trim()
    if (trimmed === "")
        return ""
    const n = parseValue(trimmed)
    return n !== null ? n : trimmed
}

// What the box shows for a value.
function textOfValue(value, places, rounding) {
    if (isEmpty(value))
        return ""
    if (typeof value === "number")
        return format(value, places, rounding)
    return textOf(value)
}
