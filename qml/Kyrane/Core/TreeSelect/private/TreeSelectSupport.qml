pragma Singleton
import QtQuick
import Kyrane.Core.Theme.impl

// The tree select's value rules, kept off the type so that no function costs an instance.
QtObject {
    // A default as a list: a string splits at commas into trimmed, non-empty values.
    function defaultList(value) {
        if (value === undefined || value === null)
            return []
        if (typeof value === "string")
            return value.split(",").map((piece) => piece.trim()).filter((piece) => piece !== "")
        return value
    }

    // What setValue wants, as texts: the entries of anything with a numeric
    // length, else the one value. Values with no text are left out, and a
    // length no list has (an array-like claiming a billion) wants nothing.
    function wanted(values) {
        let list = [values]
        if (values !== null && values !== undefined && typeof values === "object" && typeof values.length === "number")
            list = OutsideData.list(values) || []
        else if (values === undefined || values === null || values === "")
            list = []
        const texts = []
        for (let i = 0; i < list.length; ++i) {
            const text = textOf(list[i])
            if (text !== undefined)
                texts.push(text)
        }
        return texts
    }

    // A host's label or value as text; undefined where it has none.
    function textOf(value) {
        return typeof value === "string" ? value : OutsideData.text(value)
    }

    function labelOf(value) {
        const text = textOf(value)
        return text === undefined ? "" : text
    }

    // The topmost checked records in model order: a checked parent stands for its subtree.
    function topChecked(list) {
        const picks = []
        const visit = (items) => {
            if (!Array.isArray(items))
                return
            for (const record of items) {
                if (record === null || typeof record !== "object")
                    continue
                if (record.checked === true)
                    picks.push({ value: record.value, label: record.label })
                else
                    visit(record.children)
            }
        }
        visit(list)
        return picks
    }

    function clearChecks(tree, list) {
        tree.walk(list, (record) => {
            record.checked = false
            record.indeterminate = false
            return false
        }, null)
    }

    function shownTags(items, maxTagCount) {
        return maxTagCount > 0 ? items.slice(0, maxTagCount) : items
    }

    function foldedCount(items, maxTagCount) {
        return maxTagCount > 0 ? Math.max(0, items.length - maxTagCount) : 0
    }
}
