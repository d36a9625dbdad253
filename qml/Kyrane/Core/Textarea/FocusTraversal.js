.pragma library

// Tab and Shift+Tab for editors that keep the Tab key to themselves: an
// ancestor that offers __kyraneMoveTabFocus (an open layer's sheet) decides
// first, else the window's focus chain is walked.
function move(editor, forward, reason) {
    for (let item = editor ? editor.parent : null; item; item = item.parent) {
        if (typeof item.__kyraneMoveTabFocus === "function" && item.__kyraneMoveTabFocus(forward) === true)
            return
    }
    let item = editor
    for (let looked = 0; item && looked < 256; ++looked) {
        const next = item.nextItemInFocusChain(forward)
        if (!next || next === editor)
            return
        if (next.visible && next.enabled && next.activeFocusOnTab) {
            next.forceActiveFocus(reason)
            return
        }
        item = next
    }
}
