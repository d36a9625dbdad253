pragma Singleton
import QtQuick
import Kyrane.Core.Templates
import Kyrane.Core.Tree.impl

// The tree select's value rules, kept off the type so that no function costs an instance.
QtObject {
    // Past this many, a list's entries are read by its own keys: a length alone
    // ({ length: 1e9 }, or an array with only a few entries set) costs nothing.
    readonly property int keyedFrom: 65536

    // The text of a value; "" (which names no node) when it has none.
    function textOf(value) {
        return TreeSupport.textOf(value)
    }

    // Whether two models are the same one; NaN is the same as itself, so that the
    // field and its tree stop copying each other.
    function same(a, b) {
        return a === b || (a !== a && b !== b)
    }

    // A default as a list: a string splits at commas into trimmed, non-empty values.
    function defaultList(value) {
        if (value === undefined || value === null)
            return []
        if (typeof value === "string")
            return value.split(",").map((piece) => piece.trim()).filter((piece) => piece !== "")
        return value
    }

    // What setValue wants, as texts: the entries of anything with a numeric
    // length, else the one value. An entry with no text names no node, and a
    // list that cannot be read wants nothing.
    function wanted(values) {
        if (values === undefined || values === null || values === "")
            return []
        let length
        try {
            length = typeof values === "object" ? values.length : undefined
        } catch (error) {
            return []
        }
        if (typeof length !== "number")
            return [textOf(values)]
        const list = length > keyedFrom ? TreeSupport.held(values, length) : OutsideData.list(values)
        return list === null ? [] : list.map((value) => textOf(value))
    }

    // The picks as plain records { value, label }: a selection that is not an array
    // is empty, and an entry that is no record, or cannot be read, is left out.
    function picks(items) {
        const list = []
        items = TreeSupport.asList(items)
        for (let i = 0; i < items.length; ++i) {
            try {
                const item = items[i]
                if (item !== null && typeof item === "object")
                    list.push({ value: item.value, label: item.label })
            } catch (error) {
            }
        }
        return list
    }

    // The topmost checked records in model order: a checked parent stands for its
    // subtree. One stack entry per level, as the tree's own passes; a record whose
    // children lead back to it is not entered again, and one that cannot be read
    // is passed over.
    function topChecked(list) {
        const found = []
        const lists = [TreeSupport.asList(list)]
        const at = [0]
        const owners = []
        while (lists.length > 0) {
            const top = lists.length - 1
            const items = lists[top]
            const i = at[top]
            if (i >= items.length) {
                lists.pop()
                at.pop()
                owners.pop()
                continue
            }
            at[top] = i + 1
            let children
            try {
                const record = items[i]
                if (record === null || typeof record !== "object")
                    continue
                if (record.checked === true) {
                    found.push({ value: record.value, label: record.label })
                    continue
                }
                children = record.children
                if (!Array.isArray(children) || owners.indexOf(record) >= 0)
                    continue
                owners.push(record)
            } catch (error) {
                continue
            }
            lists.push(TreeSupport.entries(children))
            at.push(0)
        }
        return found
    }

    // The start: the default's picks, made on a copy of the model with every check
    // cleared. A model that holds no check and a default that wants none are the
    // state that copy would give, so the model stays as it is: a copy of a large
    // one costs seconds in a heap the host's script left full of holes.
    function start(field, tree) {
        if (field.checkable && wanted(defaultList(field.defaultValue)).length === 0 && !holdsChecks(tree.nodes))
            field.updateSelectedFromChecked()
        else
            field.applyDefault()
    }

    // Whether any record says anything of its checks but false; true too when one
    // cannot be read.
    function holdsChecks(list) {
        const unset = (flag) => flag === undefined || flag === null || flag === false
        return TreeSupport.walk(list, (record) => {
            try {
                return !unset(record.checked) || !unset(record.indeterminate)
            } catch (error) {
                return true
            }
        }, null)
    }

    function clearChecks(tree, list) {
        tree.walk(list, (record) => {
            record.checked = false
            record.indeterminate = false
            return false
        }, null)
    }

    // The tags' model: each shown pick's place and text. A model entry is converted
    // whole, so it holds no value or label, which may be any object.
    function shownTags(items, maxTagCount) {
        const count = maxTagCount > 0 ? Math.min(items.length, maxTagCount) : items.length
        const tags = []
        for (let i = 0; i < count; ++i)
            tags.push({ at: i, text: textOf(items[i].label) })
        return tags
    }

    function foldedCount(items, maxTagCount) {
        return maxTagCount > 0 ? Math.max(0, items.length - maxTagCount) : 0
    }
}
