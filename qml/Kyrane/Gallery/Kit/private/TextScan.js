.pragma library

// Character tests by code unit for the hand-written scanners of host text: a
// pattern per character costs microseconds, which adds up to seconds over a
// megabyte.

// The white space of a pattern's \s.
function isSpaceCode(c) {
    if (c === 32 || (c >= 9 && c <= 13) || c === 0xa0)
        return true
    if (c < 0x1680)
        return false
    return c === 0x1680 || (c >= 0x2000 && c <= 0x200a) || c === 0x2028 || c === 0x2029 || c === 0x202f
        || c === 0x205f || c === 0x3000 || c === 0xfeff
}

function isSpaceAt(text, i) {
    return isSpaceCode(text.charCodeAt(i))
}
