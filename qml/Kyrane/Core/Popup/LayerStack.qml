pragma Singleton
import QtQuick
import Kyrane.Core.Templates

// The open layers of one engine, oldest first; the last one is the top. The
// serial gives every opening a stacking level and is never reset.
QtObject {
    id: stack

    property var layers: []
    property int serial: 0

    // Sheets draw between the panel flyout (10) and the full-screen viewer (150).
    readonly property int sheetBase: 100
    readonly property int sheetCeiling: 150

    function remove(layer) {
        stack.layers = stack.layers.filter(function(item) {
            return item !== layer && item !== null && item !== undefined
        })
    }

    function push(layer) {
        stack.remove(layer)
        stack.layers = stack.layers.concat([layer])
        stack.serial += 1
        return stack.serial
    }

    // Each window keeps its own top: a layer opened in another window leaves
    // this window's trap and keys where they are.
    function windowOf(layer) {
        return layer && typeof layer.sheetWindow === "function" ? layer.sheetWindow() : null
    }

    function top(layer) {
        const window = stack.windowOf(layer)
        for (let i = stack.layers.length - 1; i >= 0; --i) {
            if (stack.windowOf(stack.layers[i]) === window)
                return stack.layers[i] === layer
        }
        return false
    }

    function latest() {
        return stack.layers.length > 0 ? stack.layers[stack.layers.length - 1] : null
    }

    // The layer opened last in `window`, or null.
    function latestIn(window) {
        for (let i = stack.layers.length - 1; i >= 0; --i) {
            if (stack.windowOf(stack.layers[i]) === window)
                return stack.layers[i]
        }
        return null
    }

    // The z of each open sheet from their levels in stack order. Levels grow
    // with every opening, so 100 + level would climb over the viewer and the
    // toasts after 50 openings: from then on the open sheets are numbered by
    // their place in the stack, which keeps them ordered and under the ceiling.
    // A host's list is copied within bounds (what is no list is none) and an
    // entry that is no number stands at the bottom, as level 0.
    function sheetLevels(levels) {
        const given = OutsideData.list(levels, stack.sheetCeiling * 1000) || []
        const numbers = given.map(function(level) { return typeof level === "number" && isFinite(level) ? level : 0 })
        const highest = Math.max.apply(null, [0].concat(numbers))
        return numbers.map(function(level, index) {
            return stack.sheetBase + highest < stack.sheetCeiling
                    ? stack.sheetBase + level
                    : Math.min(stack.sheetCeiling - 1, stack.sheetBase + 1 + index)
        })
    }

    // Writes the z of every open sheet; a closed sheet keeps the z it had.
    // The top sheet of each window that traps the keyboard fences Qt's own
    // Tab in: the focus never passes through an item outside it.
    function restack() {
        const open = stack.layers
        const z = stack.sheetLevels(open.map(function(layer) { return layer.stackLevel }))
        for (let i = 0; i < open.length; ++i) {
            // Layers go one by one when an engine shuts down.
            if (open[i].sheet) {
                open[i].sheet.z = z[i]
                LayerFocus.fence(open[i].sheet, open[i].trapFocus === true && stack.top(open[i]))
            }
        }
    }
}
