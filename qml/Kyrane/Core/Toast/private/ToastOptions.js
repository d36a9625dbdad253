.pragma library

// Which option values a toast item's typed members take as they stand. A value a
// member cannot take would warn, or wrap past the int range: the item then keeps
// its own default.

const urlPrototype = Object.getPrototypeOf(Qt.resolvedUrl("."))
const decimal = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$/

// The engine rounds a number or decimal text to the nearest int, halves away from zero.
function takesInt(value) {
    if (typeof value === "boolean")
        return true
    let number = NaN
    if (typeof value === "number")
        number = value
    else if (typeof value === "string" && decimal.test(value))
        number = Number(value)
    if (!Number.isFinite(number))
        return false
    const rounded = number < 0 ? -Math.round(-number) : Math.round(number)
    return rounded >= -2147483648 && rounded <= 2147483647
}

// Null reads as the empty text; records and lists are no text.
function takesText(value) {
    return value === null || typeof value === "string" || typeof value === "number" || typeof value === "boolean"
}

function takesUrl(value) {
    return typeof value === "string"
        || (value !== null && typeof value === "object" && Object.getPrototypeOf(value) === urlPrototype)
}

// Copies option `name` into the initial properties when the member takes it; an
// absent option gives `fallback`, a wrong one nothing.
function put(properties, options, name, fallback, takes) {
    const value = options[name]
    if (value === undefined)
        properties[name] = fallback
    else if (takes(value))
        properties[name] = value
}
