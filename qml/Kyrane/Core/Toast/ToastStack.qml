pragma Singleton
import QtQuick

// The toast cards on screen, in the order they were shown, and each card's
// distance from its window corner. Cards stack per window and corner: a card
// in one window never pushes a card in another.
QtObject {
    id: stack

    property var items: []

    readonly property var corners: ["topLeft", "topRight", "bottomLeft", "bottomRight"]
    readonly property real gap: 16

    function add(item) {
        if (stack.items.indexOf(item) < 0)
            stack.items = stack.items.concat([item])
        stack.layout()
    }

    function remove(item) {
        stack.items = stack.items.filter(function(entry) { return entry !== item })
        stack.layout()
    }

    // A stand-in without a window member (a test double) joins the window-less group.
    function windowOf(item) {
        const window = item.__stackWindow
        return window === undefined ? null : window
    }

    function layout() {
        const all = stack.items
        for (let c = 0; c < stack.corners.length; ++c) {
            // One sequence per window at this corner, in show order.
            const groups = new Map()
            for (let i = 0; i < all.length; ++i) {
                const item = all[i]
                if (item.position !== stack.corners[c])
                    continue
                const window = stack.windowOf(item)
                let group = groups.get(window)
                if (!group) {
                    group = { cards: [], latestTop: false }
                    groups.set(window, group)
                }
                group.cards.push(item)
                if (item.latestTop)
                    group.latestTop = true
            }
            groups.forEach(function(group) {
                const cards = group.latestTop ? group.cards.slice().reverse() : group.cards
                let offset = 0
                for (let k = 0; k < cards.length; ++k) {
                    cards[k].stackOffset = offset
                    offset += cards[k].panelHeight + stack.gap
                }
            })
        }
    }
}
