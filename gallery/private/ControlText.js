.pragma library
// Lines under a controls-panel editor.

// On a focused route other members keep only their first sentence, ending in a full stop.
function description(control, info, focusMember) {
    if (focusMember !== "" && control.name === focusMember)
        return ""
    let text = info && info.description ? String(info.description)
             : control.description ? String(control.description) : ""
    if (text === "" || focusMember === "")
        return text
    const end = text.indexOf(". ")
    if (end >= 0)
        text = text.slice(0, end)
    return text.replace(/\.$/, "") + "."
}

function typeLine(info, defaultLabel) {
    const parts = []
    if (info && info.type)
        parts.push(String(info.type))
    if (info && info.defaultValue !== undefined && info.defaultValue !== null && String(info.defaultValue) !== "")
        parts.push(defaultLabel + ": " + info.defaultValue)
    return parts.join(" · ")
}

function editorWidth(kind, rowWidth) {
    const cap = kind === "number" ? 120 : 280
    return Math.min(cap, Math.max(80, 0.6 * rowWidth - 16))
}

function display(kind, value) {
    if (value === undefined || value === null)
        return ""
    if (kind === "json" && typeof value !== "string")
        return JSON.stringify(value)
    return String(value)
}

function sameJson(a, b) {
    try {
        return JSON.stringify(JSON.parse(a)) === JSON.stringify(JSON.parse(b))
    } catch (error) {
        return false
    }
}

// A field keeps what the user typed while it already stands for the stored value.
function equivalent(kind, text, value) {
    if (kind === "number") {
        const trimmed = text.trim()
        return trimmed !== "" && Number(trimmed) === value
    }
    if (kind === "json")
        return text === display(kind, value) || sameJson(text, display(kind, value))
    return text === display(kind, value)
}

// The number a field's text writes, or undefined when it writes nothing.
function numberOf(text) {
    const trimmed = String(text).trim()
    if (trimmed === "")
        return undefined
    const value = Number(trimmed)
    return isNaN(value) ? undefined : value
}
