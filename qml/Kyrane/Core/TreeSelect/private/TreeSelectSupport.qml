pragma Singleton
import QtQuick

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

    // What setValue wants: anything with a numeric length as it is, else one value.
    function wanted(values) {
        if (values !== null && values !== undefined && typeof values === "object" && typeof values.length === "number")
            return values
        if (values === undefined || values === null || values === "")
            return []
        return [values]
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
