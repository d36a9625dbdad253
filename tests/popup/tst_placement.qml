import QtQuick
import QtTest
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// The placement arithmetic on its own: side and alignment, flip, clamp,
// rounding, the position names and the arrow.
TestCase {
    name: "Placement"

    function rect(x, y, w, h) {
        return Qt.rect(x, y, w, h)
    }

    // Overlay, anchor rectangle, popup size, placement, gap, flip, then the
    // anchor-relative result and the placement it ends with.
    function test_place_data() {
        return [
            { tag: "flip keeps the alignment", overlay: [800, 600], anchor: [100, 550, 120, 32], size: [200, 150],
              placement: "bottom-start", gap: 4, flip: true, x: 0, y: -154, result: "top-start" },
            { tag: "right-aligned", overlay: [800, 600], anchor: [700, 100, 80, 30], size: [200, 100],
              placement: "bottom-end", gap: 0, flip: true, x: -120, y: 30, result: "bottom-end" },
            { tag: "clamped at the right edge", overlay: [800, 600], anchor: [750, 100, 40, 30], size: [200, 100],
              placement: "bottom-start", gap: 0, flip: true, x: -150, y: 30, result: "bottom-start" },
            { tag: "no room on either side", overlay: [800, 300], anchor: [10, 140, 100, 20], size: [100, 200],
              placement: "bottom", gap: 0, flip: true, x: 0, y: -40, result: "bottom" },
            { tag: "flip disabled clamps upwards", overlay: [800, 600], anchor: [100, 550, 120, 32], size: [200, 150],
              placement: "bottom-start", gap: 4, flip: false, x: 0, y: -100, result: "bottom-start" },
            { tag: "wider than the overlay", overlay: [300, 600], anchor: [50, 50, 40, 20], size: [400, 50],
              placement: "bottom-start", gap: 0, flip: true, x: -50, y: 20, result: "bottom-start" },
            { tag: "top centred", overlay: [800, 600], anchor: [300, 300, 100, 40], size: [60, 20],
              placement: "top", gap: 4, flip: true, x: 20, y: -24, result: "top" },
            { tag: "top flips to bottom", overlay: [800, 600], anchor: [300, 10, 100, 40], size: [60, 20],
              placement: "top-end", gap: 4, flip: true, x: 40, y: 44, result: "bottom-end" },
            { tag: "top stays without room below either", overlay: [800, 60], anchor: [300, 10, 100, 40], size: [60, 20],
              placement: "top", gap: 4, flip: true, x: 20, y: -10, result: "top" },
            { tag: "right centred", overlay: [800, 600], anchor: [100, 100, 50, 40], size: [80, 20],
              placement: "right", gap: 10, flip: true, x: 60, y: 10, result: "right" },
            { tag: "right flips to left", overlay: [800, 600], anchor: [700, 100, 50, 40], size: [80, 20],
              placement: "right-start", gap: 10, flip: true, x: -90, y: 0, result: "left-start" },
            { tag: "left-end", overlay: [800, 600], anchor: [300, 100, 50, 40], size: [80, 20],
              placement: "left-end", gap: 4, flip: true, x: -84, y: 20, result: "left-end" },
            { tag: "left flips to right", overlay: [800, 600], anchor: [20, 100, 50, 40], size: [80, 20],
              placement: "left", gap: 4, flip: true, x: 54, y: 10, result: "right" },
            { tag: "unknown side is placed as left, never flipped", overlay: [800, 600], anchor: [20, 100, 50, 40],
              size: [80, 20], placement: "diagonal", gap: 4, flip: true, x: -20, y: 10, result: "diagonal" },
            { tag: "unknown alignment centres, reported as written", overlay: [800, 600], anchor: [300, 300, 100, 40],
              size: [60, 20], placement: "bottom-middle", gap: 0, flip: true, x: 20, y: 40, result: "bottom-middle" },
            { tag: "explicit center reports the side alone", overlay: [800, 600], anchor: [300, 300, 100, 40],
              size: [60, 20], placement: "bottom-center", gap: 0, flip: true, x: 20, y: 40, result: "bottom" },
            { tag: "half pixels round up", overlay: [800, 600], anchor: [300.5, 300, 101, 40], size: [60, 20],
              placement: "bottom", gap: 0, flip: true, x: 21, y: 40, result: "bottom" },
            { tag: "negative halves round up", overlay: [800, 600], anchor: [300.5, 300, 100, 40], size: [101, 20],
              placement: "top", gap: 0, flip: true, x: 0, y: -20, result: "top" },
            { tag: "clamped at the top-left corner", overlay: [800, 600], anchor: [5, 5, 20, 20], size: [60, 40],
              placement: "left-end", gap: 4, flip: false, x: -5, y: -5, result: "left-end" },
        ]
    }

    function test_place(data) {
        const r = rect(data.anchor[0], data.anchor[1], data.anchor[2], data.anchor[3])
        const spot = PopupGeometry.place(r, data.size[0], data.size[1], data.overlay[0], data.overlay[1],
                                     data.placement, data.gap, data.flip)
        compare([spot.x, spot.y, spot.placement], [data.x, data.y, data.result])
    }

    // Room below 14 and above 546 for a 150 high popup: only the side that
    // lacks room may flip, and only to one that has it.
    function test_flipSide_data() {
        const r = rect(100, 100, 100, 100)
        return [
            { tag: "bottom fits", side: "bottom", r: r, size: [50, 50], overlay: [400, 400], side2: "bottom" },
            { tag: "bottom exact fit stays", side: "bottom", r: r, size: [50, 200], overlay: [400, 400], side2: "bottom" },
            { tag: "bottom to top", side: "bottom", r: rect(100, 300, 100, 50), size: [50, 60], overlay: [400, 400], side2: "top" },
            { tag: "top to bottom", side: "top", r: rect(100, 20, 100, 50), size: [50, 60], overlay: [400, 400], side2: "bottom" },
            { tag: "right to left", side: "right", r: rect(300, 100, 50, 50), size: [60, 10], overlay: [400, 400], side2: "left" },
            { tag: "left to right", side: "left", r: rect(20, 100, 50, 50), size: [60, 10], overlay: [400, 400], side2: "right" },
            { tag: "left stays when right is short too", side: "left", r: rect(20, 100, 350, 50), size: [60, 10], overlay: [400, 400], side2: "left" },
            { tag: "never changes axis", side: "top", r: rect(100, 0, 100, 400), size: [50, 60], overlay: [400, 400], side2: "top" },
        ]
    }

    function test_flipSide(data) {
        compare(PopupGeometry.flipSide(data.side, data.r, data.size[0], data.size[1], data.overlay[0], data.overlay[1], 0),
                data.side2)
    }

    function test_gapCountsAsRoom() {
        const r = rect(100, 300, 100, 40)
        compare(PopupGeometry.flipSide("bottom", r, 50, 60, 400, 400, 0), "bottom", "60 below without a gap")
        compare(PopupGeometry.flipSide("bottom", r, 50, 60, 400, 400, 4), "top", "56 below with a gap of 4")
    }

    function test_clamp_data() {
        return [
            { tag: "inside", at: [10, 20], size: [50, 50], out: [10, 20] },
            { tag: "past the right and bottom", at: [390, 395], size: [50, 50], out: [350, 350] },
            { tag: "before the left and top", at: [-5, -1], size: [50, 50], out: [0, 0] },
            { tag: "larger than the overlay", at: [-20, 30], size: [500, 600], out: [0, 0] },
        ]
    }

    function test_clamp(data) {
        const kept = PopupGeometry.clamp(data.at[0], data.at[1], data.size[0], data.size[1], 400, 400)
        compare([kept.x, kept.y], data.out)
    }

    function test_toPlacement_data() {
        return [
            { tag: "top", name: "top", placement: "top" },
            { tag: "topLeft", name: "topLeft", placement: "top-start" },
            { tag: "topRight", name: "topRight", placement: "top-end" },
            { tag: "bottom", name: "bottom", placement: "bottom" },
            { tag: "bottomLeft", name: "bottomLeft", placement: "bottom-start" },
            { tag: "bottomRight", name: "bottomRight", placement: "bottom-end" },
            { tag: "left", name: "left", placement: "left" },
            { tag: "leftTop", name: "leftTop", placement: "left-start" },
            { tag: "leftBottom", name: "leftBottom", placement: "left-end" },
            { tag: "right", name: "right", placement: "right" },
            { tag: "rightTop", name: "rightTop", placement: "right-start" },
            { tag: "rightBottom", name: "rightBottom", placement: "right-end" },
            { tag: "base placement passes through", name: "bottom-start", placement: "bottom-start" },
            { tag: "other strings pass through", name: "sideways", placement: "sideways" },
            { tag: "inherited object keys are not names", name: "toString", placement: "toString" },
        ]
    }

    function test_toPlacement(data) {
        compare(PopupGeometry.toPlacement(data.name), data.placement)
    }

    // Popup 120 x 40, square 10, radius 3: bounds along the edge are 5 and
    // length - 15.
    function test_arrowPosition_data() {
        return [
            { tag: "top, centred", side: "top", along: 60, at: [55, 34] },
            { tag: "bottom, centred", side: "bottom", along: 60, at: [55, -4] },
            { tag: "bottom, anchor far left", side: "bottom", along: -30, at: [5, -4] },
            { tag: "top, anchor far right", side: "top", along: 400, at: [105, 34] },
            { tag: "left, centred", side: "left", along: 20, at: [114, 15] },
            { tag: "right, near the top", side: "right", along: 2, at: [-4, 5] },
            { tag: "right, near the bottom", side: "right", along: 39, at: [-4, 25] },
            { tag: "unknown side as left", side: "diagonal", along: 20, at: [114, 15] },
        ]
    }

    function test_arrowPosition(data) {
        const at = PopupGeometry.arrowPosition(data.side, 120, 40, data.along, 10, 3)
        compare([at.x, at.y], data.at)
    }

    function test_arrowOnAShortPopupTakesTheUpperBound() {
        const at = PopupGeometry.arrowPosition("left", 60, 12, 6, 10, 3)
        compare(at.y, 12 - 10 - 3 - 2, "the upper bound wins over r + 2")
    }

    function test_boxShadow_data() {
        return [
            { tag: "theme form", css: "2px 2px 8px #dcdfe6", valid: true, parts: [2, 2, 8], color: "#dcdfe6" },
            { tag: "bare numbers", css: "0 1 2 red", valid: true, parts: [0, 1, 2], color: "#ff0000" },
            { tag: "negative offset", css: "-1px -2px 4px #80000000", valid: true, parts: [-1, -2, 4], color: "#80000000" },
            { tag: "empty", css: "", valid: false },
            { tag: "no colour", css: "2px 2px 8px", valid: false },
            { tag: "not a colour", css: "2px 2px 8px nothing", valid: false },
            { tag: "negative blur", css: "2px 2px -8px red", valid: false },
            { tag: "spread is not read", css: "2px 2px 8px 1px red", valid: false },
        ]
    }

    function test_boxShadow(data) {
        const parts = PopupGeometry.boxShadow(data.css)
        compare(parts.valid, data.valid)
        if (data.valid) {
            compare([parts.x, parts.y, parts.blur], data.parts)
            compare(String(parts.color), data.color)
        }
    }
}
