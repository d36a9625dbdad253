.pragma library
.import "private/TextScan.js" as TextScan

// A small scanner of QML source text: object and binding ranges with their
// character offsets, strings and comments kept intact. Not a compiler: text it
// cannot read is passed over, never reported.

function isDigitCode(c) {
    return c >= 48 && c <= 57
}

// End of a quoted string starting at `start`, or -1 when it never closes.
function quotedEnd(source, start) {
    var quote = source.charCodeAt(start)
    for (var j = start + 1; j < source.length; ++j) {
        var c = source.charCodeAt(j)
        if (c === 92)
            ++j
        else if (c === quote)
            return j + 1
    }
    return -1
}

function numberEnd(source, i) {
    var n = source.length
    var j = i
    while (j < n && isDigitCode(source.charCodeAt(j)))
        ++j
    if (source.charCodeAt(j) === 46 && isDigitCode(source.charCodeAt(j + 1))) {
        j += 2
        while (j < n && isDigitCode(source.charCodeAt(j)))
            ++j
    }
    return j > i && isDigitCode(source.charCodeAt(j - 1)) ? j : -1
}

// The tokens as offsets, with no record or text made per token: `starts` and
// `ends` of `count` tokens, and each one's kind: -1 for a name, -2 for a string,
// number or "=>", else the character code of the one-character token.
// Qt 6.4 grows a script array through its collector, which costs more than the
// scan itself over a long text; typed arrays of the text's length take one
// allocation outside it. The hot loops copy what they call into locals: this
// script's own names are looked up through the QML context on every use.
function scan(text) {
    var isSpaceCode = TextScan.isSpaceCode
    var closingQuote = quotedEnd
    var endOfNumber = numberEnd
    var n = text.length
    var starts = new Int32Array(n)
    var ends = new Int32Array(n)
    var kinds = new Int32Array(n)
    // For each opening bracket, one more than the index of the bracket that
    // brings the count of open brackets back to where it stood before it (any
    // kind closes any kind), 0 when none does: a walk steps over a nested part
    // in one move.
    var pairs = new Int32Array(n)
    var open = new Int32Array(n)
    var depth = 0
    var count = 0
    // A quote that found no closing one read to the end with the same escapes as
    // any later quote of its kind, which therefore cannot close either; the same
    // holds for a comment without "*/".
    var unclosed = [false, false, false]
    var commentCloses = true
    var i = 0
    while (i < n) {
        var c = text.charCodeAt(i)
        var end = i + 1
        var kind = c
        if (c === 32 || (c >= 9 && c <= 13) || (c >= 0xa0 && isSpaceCode(c))) {
            while (end < n) {
                var d = text.charCodeAt(end)
                if (!(d === 32 || (d >= 9 && d <= 13) || (d >= 0xa0 && isSpaceCode(d))))
                    break
                ++end
            }
            i = end
            continue
        }
        if (c === 47 && text.charCodeAt(i + 1) === 47) {
            end = text.indexOf("\n", i)
            i = end < 0 ? n : end
            continue
        }
        if (c === 47 && text.charCodeAt(i + 1) === 42 && commentCloses) {
            end = text.indexOf("*/", i + 2)
            if (end >= 0) {
                i = end + 2
                continue
            }
            commentCloses = false
            end = i + 1
        } else if (c === 34 || c === 39 || c === 96) {
            var quote = c === 34 ? 0 : c === 39 ? 1 : 2
            if (!unclosed[quote]) {
                end = closingQuote(text, i)
                unclosed[quote] = end < 0
            }
            if (end < 0)
                end = i + 1
        } else if ((c >= 97 && c <= 122) || (c >= 65 && c <= 90) || c === 95 || c === 36) {
            kind = -1
            while (end < n) {
                var e = text.charCodeAt(end)
                if (!((e >= 97 && e <= 122) || (e >= 65 && e <= 90) || e === 95 || e === 36 || (e >= 48 && e <= 57)))
                    break
                ++end
            }
        } else if ((c >= 48 && c <= 57) || c === 46) {
            end = endOfNumber(text, i)
            if (end < 0)
                end = i + 1
        } else if (c === 61 && text.charCodeAt(i + 1) === 62) {
            end = i + 2
        }
        if (kind === 123 || kind === 91 || kind === 40)
            open[depth++] = count
        else if ((kind === 125 || kind === 93 || kind === 41) && depth > 0)
            pairs[open[--depth]] = count + 1
        starts[count] = i
        ends[count] = end
        kinds[count] = kind === -1 || end - i === 1 ? kind : -2
        ++count
        i = end
    }
    return { source: text, starts: starts, ends: ends, kinds: kinds, pairs: pairs, count: count }
}

function tokens(source) {
    var tokenized = scan(String(source))
    var text = tokenized.source
    var result = []
    for (var k = 0; k < tokenized.count; ++k) {
        var start = tokenized.starts[k]
        var end = tokenized.ends[k]
        result.push({ value: text.slice(start, end), start: start, end: end })
    }
    return result
}

function tokenText(tokenized, k) {
    return tokenized.source.slice(tokenized.starts[k], tokenized.ends[k])
}

var typeName = /^[A-Z][A-Za-z0-9_]*$/

function isTypeNameAt(tokenized, k) {
    var c = tokenized.source.charCodeAt(tokenized.starts[k])
    return tokenized.kinds[k] === -1 && c >= 65 && c <= 90 && typeName.test(tokenText(tokenized, k))
}

// Does the line starting at token k begin the next member of the object: a
// declaration, a binding's possibly dotted name and its colon, or a child
// object's type and brace, all within seven tokens?
function startsMember(tokenized, k) {
    var kinds = tokenized.kinds
    var count = Math.min(tokenized.count - k, 7)
    if (count < 2 || kinds[k] !== -1)
        return false
    var first = tokenText(tokenized, k)
    if (first === "property" || first === "function" || first === "signal")
        return true
    if ((first === "readonly" || first === "required") && count >= 3 && kinds[k + 1] === -1) {
        var second = tokenText(tokenized, k + 1)
        if (second === "property" || second === "function" || second === "signal")
            return true
    }
    if (kinds[k + 1] === 123 && isTypeNameAt(tokenized, k))
        return true
    for (var j = 1; j < count; j += 2) {
        if (kinds[k + j] === 58)
            return true
        if (kinds[k + j] !== 46 || j + 1 >= count || kinds[k + j + 1] !== -1)
            return false
    }
    return false
}

// Is there a line break between token k and the one before? Reads only the
// blanks and comments between them.
function breakBefore(tokenized, k) {
    var source = tokenized.source
    for (var at = tokenized.ends[k - 1]; at < tokenized.starts[k]; ++at) {
        if (source.charCodeAt(at) === 10)
            return true
    }
    return false
}

// Index of the token that ends the value starting at `first` (exclusive).
function valueEnd(tokenized, first, last) {
    var kinds = tokenized.kinds
    var pairs = tokenized.pairs
    var lineBefore = tokenized.breakBefore
    var member = tokenized.startsMember
    for (var k = first; k < last; ++k) {
        var kind = kinds[k]
        if (kind === 59 || kind === 125 || kind === 93 || kind === 41)
            return k
        if (k > first && lineBefore(tokenized, k) && member(tokenized, k))
            return k
        if (kind === 123 || kind === 91 || kind === 40) {
            if (pairs[k] === 0 || pairs[k] - 1 >= last)
                return last
            k = pairs[k] - 1
        }
    }
    return last
}

function collectBindings(tokenized, object) {
    var source = tokenized.source
    var starts = tokenized.starts
    var ends = tokenized.ends
    var kinds = tokenized.kinds
    var pairs = tokenized.pairs
    var findEnd = tokenized.valueEnd
    var bindings = []
    var depth = 0
    var k = object.tokenStart + 1
    while (k < object.tokenEnd) {
        var kind = kinds[k]
        if (depth === 0 && kind === 58 && k > object.tokenStart + 1 && kinds[k - 1] === -1) {
            var first = k - 1
            while (first - 2 > object.tokenStart && kinds[first - 1] === 46 && kinds[first - 2] === -1)
                first -= 2
            var name = source.slice(starts[first], ends[first])
            for (var m = first + 1; m < k; ++m)
                name += source.slice(starts[m], ends[m])
            var stop = findEnd(tokenized, k + 1, object.tokenEnd)
            var hasValue = stop > k + 1
            var valueStart = hasValue ? starts[k + 1] : ends[k]
            var end = hasValue ? ends[stop - 1] : ends[k]
            bindings.push({
                name: name,
                start: starts[first],
                valueStart: valueStart,
                end: end,
                value: hasValue ? source.slice(valueStart, end) : ""
            })
            k = stop
            continue
        }
        var opens = kind === 123 || kind === 91 || kind === 40
        // A nested part holds no binding of this object: step over it whole.
        if (opens && depth === 0) {
            if (pairs[k] === 0 || pairs[k] - 1 >= object.tokenEnd)
                break
            k = pairs[k] - 1
        } else if (opens) {
            ++depth
        } else if (kind === 125 || kind === 93 || kind === 41) {
            --depth
        }
        ++k
    }
    return bindings
}

function objects(source) {
    var tokenized = scan(String(source))
    var text = tokenized.source
    var starts = tokenized.starts
    var ends = tokenized.ends
    var kinds = tokenized.kinds
    var isType = isTypeNameAt
    var result = []
    // Each open brace with its object, if it opened one, and the nearest object
    // around it.
    var opened = []
    var around = []
    for (var i = 0; i < tokenized.count; ++i) {
        if (kinds[i] === 123) {
            var outer = around.length > 0 ? around[around.length - 1] : null
            var object = null
            if (i > 0 && isType(tokenized, i - 1)) {
                object = {
                    type: text.slice(starts[i - 1], ends[i - 1]), start: starts[i - 1], open: ends[i],
                    close: -1, end: -1, parent: outer, tokenStart: i, tokenEnd: -1, bindings: []
                }
                result.push(object)
            }
            opened.push(object)
            around.push(object || outer)
        } else if (kinds[i] === 125 && opened.length > 0) {
            around.pop()
            var closed = opened.pop()
            if (closed) {
                closed.close = starts[i]
                closed.end = ends[i]
                closed.tokenEnd = i
            }
        }
    }
    tokenized.breakBefore = breakBefore
    tokenized.startsMember = startsMember
    tokenized.valueEnd = valueEnd
    var collect = collectBindings
    var complete = []
    for (var k = 0; k < result.length; ++k) {
        if (result[k].tokenEnd < 0)
            continue
        result[k].bindings = collect(tokenized, result[k])
        complete.push(result[k])
    }
    return complete
}

// One pass in the order of the edits' starts (insertions before a replacement
// at the same place, otherwise in the order given); an edit that starts inside
// an earlier one is dropped.
function applyEdits(source, edits) {
    var text = String(source)
    var before = inOrder
    var order = edits
    for (var i = 1; i < edits.length; ++i) {
        // Edits usually come in order already: the sort calls its comparison per pair.
        if (!before(edits[i - 1], i - 1, edits[i], i)) {
            order = edits.map(function (edit, index) { return { edit: edit, index: index } })
            order.sort(function (a, b) { return before(a.edit, a.index, b.edit, b.index) ? -1 : 1 })
            order = order.map(function (item) { return item.edit })
            break
        }
    }
    var pieces = []
    var written = 0
    for (var k = 0; k < order.length; ++k) {
        var edit = order[k]
        if (edit.start < written)
            continue
        pieces.push(text.slice(written, edit.start), edit.text)
        written = Math.max(edit.start, endOf(edit))
    }
    pieces.push(text.slice(written))
    return pieces.join("")
}

function endOf(edit) {
    return edit.end === undefined || edit.end === null ? edit.start : edit.end
}

// Does edit a, given at place i, come before edit b, given at place j?
function inOrder(a, i, b, j) {
    if (a.start !== b.start)
        return a.start < b.start
    var insertion = endOf(a) <= a.start
    if (insertion !== (endOf(b) <= b.start))
        return insertion
    return i < j
}
