.pragma library

// Rules every form field shares: its tone, the text checks of the web's
// constraint validation and the English error copy.

var stateNames = ["enabled", "hover", "focus", "disabled", "readonly", "invalid", "warning", "error", "success"]

// Lengths are UTF-16 code units, as the editors count them.
function isEmpty(value) {
    return value === "" || value === null || value === undefined
}

// A var property notifies every write, an equal one too: fields report a
// change only when this says the value differs (NaN equals NaN here).
function sameValue(a, b) {
    return a === b || (a !== a && b !== b)
}

// null and undefined read as an empty field, never as the words.
function textOf(value) {
    return value === null || value === undefined ? "" : String(value)
}

// First match wins: disabled, readonly, invalid, a tone other than "default",
// focus, hover. An unlisted tone becomes the state itself.
function visualState(disabled, readonly, invalid, status, hasFocus, hovered) {
    if (disabled)
        return "disabled"
    if (readonly)
        return "readonly"
    if (invalid)
        return "invalid"
    if (status !== undefined && status !== "default")
        return String(status)
    if (hasFocus)
        return "focus"
    if (hovered)
        return "hover"
    return "enabled"
}

// values: the candidates in the order of stateNames; any other state takes the first.
function pick(state, values) {
    const index = stateNames.indexOf(state)
    return index >= 0 && index < values.length ? values[index] : values[0]
}

// The status of a text field. minLength and maxLength are -1 when unlimited;
// typeOk is false when the text fails the format test of its type.
function textStatus(disabled, readonly, customError, required, text, minLength, maxLength, typeOk) {
    if (disabled || readonly)
        return ""
    if (customError)
        return "custom"
    if (text === "")
        return required ? "valueMissing" : ""
    if (minLength >= 0 && text.length < minLength)
        return "tooShort"
    if (maxLength >= 0 && text.length > maxLength)
        return "tooLong"
    if (typeOk === false)
        return "typeMismatch"
    return ""
}

// The status of a field that knows no constraint beyond `required`.
function baseStatus(disabled, customError, required, value) {
    if (disabled)
        return ""
    if (customError)
        return "custom"
    if (required && isEmpty(value))
        return "valueMissing"
    return ""
}

var emailPattern = /^[A-Za-z0-9.!#$%&'*+\/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$/
var urlPattern = /^[A-Za-z][A-Za-z0-9+.\-]*:[^\s]+$/
var telPattern = /^\+?[0-9 ()\-.]*[0-9][0-9 ()\-.]*$/
var numberPattern = /^-?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?$/

// Format tests, not full validators; every other type accepts any text.
function typeMatches(type, text) {
    const value = textOf(text)
    switch (type) {
    case "email": return emailPattern.test(value)
    case "url": return urlPattern.test(value)
    case "tel": return telPattern.test(value)
    case "number": return numberPattern.test(value)
    default: return true
    }
}

var minimumSafe = -9007199254740991

function contextValue(context, name) {
    return context && context[name] !== undefined && context[name] !== null ? context[name] : undefined
}

function typeMismatchCopy(type) {
    switch (type) {
    case "email": return "Please enter a valid email address"
    case "url": return "Please enter a valid URL"
    case "tel": return "Please enter a valid phone number"
    case "number": return "Please enter a valid number"
    default: return "Please enter a valid value"
    }
}

// The English copy of a status with its limits filled in, so no brace shows
// when no translator is installed. "" for a valid status.
function errorCopy(status, context) {
    const min = contextValue(context, "min")
    const max = contextValue(context, "max")
    const step = contextValue(context, "step")
    switch (status) {
    case "": return ""
    case "valueMissing": return "This field is required"
    case "tooShort": return "Value must be at least " + min + " characters long"
    case "tooLong": return "Value cannot exceed " + max + " characters"
    case "typeMismatch": return typeMismatchCopy(contextValue(context, "type"))
    case "rangeUnderflow": return "Value must be at least " + min
    case "rangeOverflow": return "Value cannot exceed " + max
    case "stepMismatch": {
        const base = typeof min === "number" && min > minimumSafe ? min : 0
        return "Value must be a multiple of " + step + " starting from " + base
    }
    case "custom": return "Invalid by custom"
    default: return "Please enter a valid value"
    }
}

function messageKey(status) {
    return "validation." + status
}
