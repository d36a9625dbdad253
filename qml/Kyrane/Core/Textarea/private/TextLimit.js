.pragma library

// Cuts a paste so the whole text holds at most `max` UTF-16 units. Only the
// pasted part is cut: the text around it stays, whatever its length.
// `before` is the text and [start, end) the selection the paste replaced.
function fitPaste(before, start, end, after, max) {
    const head = before.substring(0, start)
    const tail = before.substring(end)
    const pasted = after.substring(start, after.length - tail.length)
    let room = Math.max(0, max - head.length - tail.length)
    // Never keep half of a surrogate pair.
    if (room > 0 && room < pasted.length && isHighSurrogate(pasted.charCodeAt(room - 1)))
        room -= 1
    const kept = pasted.substring(0, Math.min(room, pasted.length))
    return { text: head + kept + tail, cursor: head.length + kept.length }
}

function isHighSurrogate(code) {
    return code >= 0xd800 && code <= 0xdbff
}

// Whether a key press would put text into the editor (a character or a line
// break), as opposed to moving, deleting or running a shortcut.
function insertsText(key, text, modifiers) {
    if (key === Qt.Key_Return || key === Qt.Key_Enter)
        return true
    if (!text || text.length === 0)
        return false
    const code = text.charCodeAt(0)
    if (code < 0x20 || code === 0x7f)
        return false
    // Control without Alt is a shortcut; Control+Alt is AltGr on some systems.
    const control = (modifiers & Qt.ControlModifier) !== 0
    const alt = (modifiers & Qt.AltModifier) !== 0
    return !control || alt
}
