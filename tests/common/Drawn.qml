pragma Singleton
import QtQml

// What a visual tree draws, as lines of text a suite can compare: one line per
// shown item that paints (a text, a fill, a picture, an arc), with its type,
// place and size relative to the root and the members that change its look, in
// the order they are painted. Containers that paint nothing give no line, so
// two trees that draw the same give the same lines, whichever way their parts
// were made.
QtObject {
    // An item that has one of these paints something.
    readonly property var paints: ["text", "color", "source", "fillColor", "strokeColor", "sweep"]
    // Members read from every painting item that has them; a colour prints as its name.
    readonly property var looks: ["text", "color", "source", "fillColor", "strokeColor", "strokeWidth",
                                  "trackColor", "stroke", "from", "sweep", "radius", "topLeftRadius",
                                  "topRightRadius", "bottomLeftRadius", "bottomRightRadius", "elide",
                                  "rotation", "scale"]

    function typeName(item) {
        // "KyTag_QMLTYPE_12(0x...)", "QQuickText(0x...)": the type alone.
        return String(item).replace(/\(0x[0-9a-f]+.*$/, "").replace(/_QML(TYPE)?_[0-9]+$/, "")
    }

    function rounded(value) {
        return Math.round(value * 100) / 100
    }

    function shown(value) {
        if (value === undefined || value === null || typeof value === "function")
            return ""
        const text = String(value)
        // An object member (a part, a list) says nothing of the look.
        return text.indexOf("(0x") >= 0 || text.indexOf("QQml") >= 0 ? "" : text
    }

    function paintsSomething(item) {
        return paints.some(key => key in item && shown(item[key]) !== "")
    }

    function describe(item, root, opacity) {
        const at = item.mapToItem(root, 0, 0)
        let line = typeName(item) + " @" + rounded(at.x) + "," + rounded(at.y)
                + " " + rounded(item.width) + "x" + rounded(item.height)
        for (const key of looks) {
            if (key in item && shown(item[key]) !== "")
                line += " " + key + "=" + shown(item[key])
        }
        if (item.border && "width" in item.border && item.border.width > 0)
            line += " border=" + rounded(item.border.width) + ":" + String(item.border.color)
        if (item.font && "pixelSize" in item.font)
            line += " font=" + item.font.pixelSize + (item.font.bold ? "b" : "")
        if (opacity !== 1)
            line += " opacity=" + rounded(opacity)
        return line
    }

    // The part of `item` (in root coordinates) inside `clip`, or null when none of it is.
    function within(item, root, clip) {
        const at = item.mapToItem(root, 0, 0)
        const left = Math.max(at.x, clip.x), top = Math.max(at.y, clip.y)
        const right = Math.min(at.x + item.width, clip.x + clip.width)
        const bottom = Math.min(at.y + item.height, clip.y + clip.height)
        return right > left && bottom > top ? Qt.rect(left, top, right - left, bottom - top) : null
    }

    // The lines of `root` and every shown item under it; hidden branches draw
    // nothing, nor does what a clipping ancestor cuts off entirely. An item that
    // does not clip keeps drawing its children outside its own box (a holder of
    // no size, a body laid out under a header), so only a clipping item's box
    // bounds what lies under it.
    function lines(root) {
        const out = []
        const walk = function(item, opacity, clip) {
            if (!item || !item.visible || item.opacity === 0)
                return
            opacity *= item.opacity
            const inside = clip === null || within(item, root, clip) !== null
            if (inside && paintsSomething(item))
                out.push(describe(item, root, opacity))
            if (item.clip) {
                if (!inside)
                    return
                const at = item.mapToItem(root, 0, 0)
                const own = Qt.rect(at.x, at.y, item.width, item.height)
                clip = clip === null ? own : within(item, root, clip)
            }
            // Painted by z, then in child order: a part made later with a lower z still goes first.
            Array.prototype.slice.call(item.children || [])
                    .map((child, index) => ({ child: child, index: index }))
                    .sort((p, q) => p.child.z - q.child.z || p.index - q.index)
                    .forEach(entry => walk(entry.child, opacity, clip))
        }
        walk(root, 1, null)
        return out
    }

    // The first difference between two drawings, or "" when they draw the same.
    function difference(a, b) {
        const left = lines(a), right = lines(b)
        const count = Math.max(left.length, right.length)
        for (let i = 0; i < count; ++i) {
            if (left[i] !== right[i])
                return "line " + i + " of " + left.length + "/" + right.length + ": "
                        + (left[i] || "(none)") + "  <>  " + (right[i] || "(none)")
        }
        return ""
    }
}
