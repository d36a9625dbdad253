.pragma library

// Shared by the bar and the ring: the clamped value and the segment stops.

// The bar's fill and label colours by status, from its token family; "success"
// is what the file upload passes.
function fillColor(tokens, status) {
    return status === "error" ? tokens.lineErrorBarBackgroundEnabled
         : status === "complete" || status === "success" ? tokens.lineCompletedBarBackgroundEnabled
         : tokens.lineInprogressBarBackgroundEnabled
}

function textColor(tokens, status) {
    return status === "error" ? tokens.lineErrorBarTextEnabled
         : status === "complete" || status === "success" ? tokens.lineCompletedBarTextEnabled
         : tokens.lineInprogressBarTextEnabled
}

// The ring's arc colour by status, from its token family.
function arcColor(tokens, status) {
    return status === "error" ? tokens.progressCircluarErrorBorderEnabled
         : status === "complete" ? tokens.progressCircluarCompleteBorderEnabled
         : tokens.progressCircluarInprogressBorderEnabled
}

function clamp(percent) {
    if (typeof percent !== "number" || isNaN(percent))
        return 0
    return Math.min(100, Math.max(0, percent))
}

// More stops than any bar or ring could show: a host's list that claims more
// is no list, rather than a loop without end.
const maxStops = 1000000

// A list of { percent, status } stops, or its JSON text. The text is parsed,
// never evaluated; one trailing comma is forgiven; anything unreadable gives [].
// A host's list is read entry by entry with every read guarded: a getter that
// throws drops only what it guards.
function stops(segment) {
    let list = segment
    if (typeof segment === "string") {
        const text = segment.trim()
        if (text === "")
            return []
        try {
            list = JSON.parse(text.replace(/,(\s*\]?\s*)$/, "$1"))
        } catch (error) {
            return []
        }
    }
    if (list === null || typeof list !== "object")
        return []
    let count = 0
    try {
        count = list.length
    } catch (error) {
        return []
    }
    if (typeof count !== "number" || !(count >= 0 && count <= maxStops))
        return []
    const result = []
    for (let i = 0; i < count; ++i) {
        let percent, status
        try {
            const stop = list[i]
            if (stop === null || typeof stop !== "object")
                continue
            percent = stop.percent
            status = stop.status
        } catch (error) {
            continue
        }
        result.push({ percent: clamp(percent), status: typeof status === "string" ? status : "" })
    }
    result.sort((a, b) => a.percent - b.percent)
    return result
}

// Consecutive { from, to, status } parts from cumulative stops, up to `end`;
// `tail` names the status of a last part that fills the rest up to `end`, or is
// "" for none. A stop without status takes `fallback`.
function parts(list, end, fallback, tail) {
    const result = []
    let from = 0
    for (let i = 0; i < list.length && from < end; ++i) {
        const to = Math.min(list[i].percent, end)
        if (to > from)
            result.push({ from: from, to: to, status: list[i].status !== "" ? list[i].status : fallback })
        from = Math.max(from, to)
    }
    if (tail !== "" && from < end)
        result.push({ from: from, to: end, status: tail })
    return result
}

// The parts `t` of the way (0 to 1) from `a` to `b`, boundary by boundary. The
// shorter list is padded with empty parts at its end, so the blend stays one
// unbroken run; a part keeps the status of the list it still belongs to.
function blend(a, b, t) {
    const result = []
    const count = Math.max(a.length, b.length)
    const endA = a.length > 0 ? a[a.length - 1].to : 0
    const endB = b.length > 0 ? b[b.length - 1].to : 0
    for (let i = 0; i < count; ++i) {
        const p = i < a.length ? a[i] : { from: endA, to: endA, status: b[i].status }
        const q = i < b.length ? b[i] : { from: endB, to: endB, status: p.status }
        result.push({ from: p.from + (q.from - p.from) * t, to: p.to + (q.to - p.to) * t, status: q.status })
    }
    return result
}
