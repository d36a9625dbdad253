pragma Singleton
import QtQuick
import Kyrane.Core.Templates
import Kyrane.Core.Select

// What every select shares: the selection rules, the keys and the user's picks.
// Kept here rather than on the type, where each function would cost every
// instance. A selection entry is { value, label, isCustomTag }, values as text.
// Rows and picks are found by value through native indexes (`__optionIndex`,
// `__pickIndex`), so thousands of picks cost no walk over the list per pick.
QtObject {
    id: support

    function isMulti(mode: string): bool {
        return mode === "multiple" || mode === "tag"
    }

    function isEditable(mode: string): bool {
        return mode === "searchable" || mode === "multiple" || mode === "tag"
    }

    function labelOf(option) {
        return option.label !== "" ? option.label : option.value
    }

    function entryOf(option) {
        return { value: String(option.value), label: labelOf(option), isCustomTag: false }
    }

    // The label of a pick as its row has it now, so a relabelled row (another
    // language) shows at once; read in bindings, which then follow the row.
    function labelFor(control, entry) {
        return pickLabel(control, entry.value, entry.label, entry.isCustomTag)
    }

    function pickLabel(control, value, label, isCustomTag) {
        if (isCustomTag)
            return label
        const option = optionFor(control, value)
        return option ? labelOf(option) : label
    }

    function copyOf(control, selection) {
        const texts = tagTexts(control, selection)
        return selection.map(function(entry, i) {
            return { value: entry.value, label: texts[i], isCustomTag: entry.isCustomTag }
        })
    }

    // The row of a value; before the select starts, its rows are walked.
    function optionFor(control, value) {
        const index = control.__optionIndex
        if (index === null)
            return findOption(control.options, value)
        // Read so that a binding looks again when a row's value changes.
        if (index.revision < 0)
            return null
        return index.row(value)
    }

    // Short lists are walked: an index would only add to every select's start-up.
    readonly property int indexedFrom: 16

    function reindexOptions(control) {
        const options = optionsOf(control.options)
        control.__optionIndex = options.length >= support.indexedFrom ? SelectIndex.ofOptions(options) : null
    }

    // Only KyOption objects count; anything else in a written list is skipped,
    // and a value that is no list of a sane length (a sparse list of a billion)
    // holds none.
    function optionsOf(given) {
        const result = []
        const list = given ? OutsideData.list(given) : null
        if (!list)
            return result
        for (let i = 0; i < list.length; ++i) {
            const item = list[i]
            if (item && item.kyOption === true)
                result.push(item)
        }
        return result
    }

    function findOption(options, value) {
        const rows = optionsOf(options)
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].value === value)
                return rows[i]
        }
        return null
    }

    function indexOfValue(selection, value) {
        for (let i = 0; i < selection.length; ++i) {
            if (selection[i].value === value)
                return i
        }
        return -1
    }

    function isSelected(selection, value) {
        return indexOfValue(selection, value) >= 0
    }

    // Whether a value is picked; read in bindings, which follow every commit.
    function isPicked(control, value) {
        const index = control.__pickIndex
        return index === null ? isSelected(control.__selection, value) : index.indexOf(value) >= 0
    }

    function pickIndexOf(control, value) {
        const index = control.__pickIndex
        return index === null ? indexOfValue(control.__selection, value) : index.indexOf(value)
    }

    // A value or a list of values, as entries: unknown values are dropped, or
    // become custom tags in "tag" mode; a single mode keeps the first known one.
    // Values with no text are left out, and a list too long to be one picks nothing.
    function resolve(control, values, mode) {
        const list = Array.isArray(values) ? OutsideData.list(values) || []
                   : values === undefined || values === null || values === "" ? [] : [values]
        const texts = []
        for (let i = 0; i < list.length; ++i) {
            const entry = list[i]
            const text = entry === undefined || entry === null ? undefined
                       : typeof entry === "string" ? entry : OutsideData.text(entry)
            if (text !== undefined)
                texts.push(text)
        }
        // Unknown values are left out, so a repeat of one can never be a second pick.
        const unique = SelectIndex.unique(texts)
        const index = control.__optionIndex
        const rows = index !== null ? index.rowsOf(unique) : null
        const result = []
        for (let i = 0; i < unique.length; ++i) {
            const text = unique[i]
            const option = rows !== null ? rows[i] : findOption(control.options, text)
            if (option)
                result.push(entryOf(option))
            else if (mode === "tag" && text.trim() !== "")
                result.push({ value: text, label: text, isCustomTag: true })
            if (!isMulti(mode) && result.length > 0)
                break
        }
        return result
    }

    function valueOf(selection, mode) {
        if (isMulti(mode))
            return selection.map(function(entry) { return entry.value })
        return selection.length > 0 ? selection[0].value : ""
    }

    // Rows the list shows: hidden picks leave it, typed text filters by label.
    function visibleRows(control, hide, typed, editable) {
        const needle = editable ? String(typed).toLowerCase() : ""
        return optionsOf(control.options).filter(function(option) {
            if (hide && isPicked(control, option.value))
                return false
            return needle === "" || String(labelOf(option)).toLowerCase().indexOf(needle) >= 0
        })
    }

    // The tags shown before the "+n" fold; 0 shows all.
    function shownTags(selection, maxTagCount) {
        return maxTagCount > 0 && selection.length > maxTagCount ? selection.slice(0, maxTagCount) : selection
    }

    function foldedCount(selection, maxTagCount) {
        return maxTagCount > 0 && selection.length > maxTagCount ? selection.length - maxTagCount : 0
    }

    function status(control) {
        if (control.readonly)
            return ""
        return control.computeStatus()
    }

    function detail(control, extra) {
        const state = control.currentStatus()
        const result = { selectedOptions: copyOf(control, control.__selection), isValid: state === "", status: state }
        if (extra)
            result.item = extra
        return result
    }

    function commit(control, selection) {
        const values = valueOf(selection, "multiple")
        store(control, selection, values, selection.length >= support.indexedFrom ? SelectIndex.ofTexts(values) : null)
    }

    // `values` are the picks' values, `pickIndex` an index of them or null.
    function store(control, selection, values, pickIndex) {
        // Nothing picked before or after: only a value of the wrong shape changes.
        if (selection.length === 0 && control.__selection.length === 0
                && (isMulti(control.mode) ? Array.isArray(control.value) : control.value === ""))
            return
        control.__pickIndex = pickIndex
        control.__box.picks = selection
        control.__count = selection.length
        control.__committing = true
        control.value = isMulti(control.mode) ? values : valueOf(selection, control.mode)
        control.__committing = false
    }

    // Silent: no event for setValue, defaultValue or reset. With an index of the
    // rows, the picks are made natively in one pass.
    function apply(control, values) {
        const index = control.__optionIndex
        const made = index !== null ? SelectIndex.resolve(index, values, control.mode, support.indexedFrom) : undefined
        if (made)
            store(control, made.picks, made.values, made.index)
        else
            commit(control, resolve(control, values, control.mode))
    }

    // Options replaced: picks whose row is gone leave, custom tags stay.
    function refresh(control) {
        reindexOptions(control)
        const kept = []
        const selection = control.__selection
        for (let i = 0; i < selection.length; ++i) {
            const entry = selection[i]
            const option = optionFor(control, entry.value)
            if (option)
                kept.push(entryOf(option))
            else if (entry.isCustomTag)
                kept.push(entry)
        }
        commit(control, isMulti(control.mode) ? kept : kept.slice(0, 1))
    }

    // The list's documents, read once per engine in the loader's thread as soon
    // as a select exists, so the first opening only makes objects.
    property Component __listDocument: null

    // Collected once at creation, unless a host wrote rows into `options` first.
    // Every select passes here: the rows are read once and indexed from that
    // reading, and a select that starts with nothing picked commits nothing.
    function start(control) {
        if (support.__listDocument === null)
            support.__listDocument = Qt.createComponent("qrc:/qt/qml/Kyrane/Core/Select/private/SelectList.qml", Component.Asynchronous)
        const given = control.options
        let source = given
        let options = Array.isArray(given) && given.length === 0 ? given : optionsOf(given)
        if (options.length === 0) {
            const declared = optionsOf(control.body)
            if (declared.length > 0) {
                control.options = declared
                source = declared
                options = declared
            }
        }
        control.__started = true
        // A handler of the assignment may have written other rows.
        if (control.options !== source)
            options = optionsOf(control.options)
        control.__optionIndex = options.length >= support.indexedFrom ? SelectIndex.ofOptions(options) : null
        const start = control.defaultValue
        if (control.__valueWritten)
            refresh(control)
        else if (start === "" || start === undefined || start === null || (Array.isArray(start) && start.length === 0)) {
            if (control.__selection.length > 0 || (isMulti(control.mode) ? !Array.isArray(control.value) : control.value !== ""))
                commit(control, [])
        } else {
            apply(control, start)
        }
    }

    function rows(control) {
        const list = control.__listPart.item
        return list ? list.rows : []
    }

    function setHighlight(control, index) {
        control.__highlight = index
        const list = control.__listPart.item
        if (list && index >= 0)
            list.showRow(index)
    }

    // Wraps at both ends and steps over disabled rows.
    function moveHighlight(control, step) {
        const list = rows(control)
        const count = list.length
        if (count === 0) {
            setHighlight(control, -1)
            return
        }
        let index = control.__highlight
        for (let i = 0; i < count; ++i) {
            index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count
            if (!list[index].disabled) {
                setHighlight(control, index)
                return
            }
        }
        setHighlight(control, -1)
    }

    function edgeHighlight(control, fromStart) {
        control.__highlight = -1
        moveHighlight(control, fromStart ? 1 : -1)
    }

    function open(control) {
        if (control.disabled || control.readonly || control.__open)
            return
        control.__listMade = true
        const list = control.__listPart.item
        if (!list)
            return
        list.open()
        // Refused beside a box that is not shown; a host may handle the opening by removing the select.
        if (!Lifetime.alive(control) || !control.__open)
            return
        edgeHighlight(control, true)
        control.opened()
    }

    function close(control) {
        const list = control.__listPart.item
        if (list)
            list.close()
    }

    // After any closing, also a press outside: searchable drops its typed text.
    function closed(control) {
        control.__highlight = -1
        if (control.mode === "searchable")
            setTyped(control, "")
    }

    function setTyped(control, text) {
        const editor = control.__editor
        if (editor !== control.__box && editor.text !== text)
            editor.text = text
        control.__typed = text
    }

    // The labels of the picks, for the accessible description.
    function labels(control) {
        return tagTexts(control, control.__selection).join(", ")
    }

    // What the tags of these picks show; read in bindings, which follow relabelled
    // rows. With an index, one native pass: a call per pick costs more than the rest.
    function tagTexts(control, picks) {
        const index = control.__optionIndex
        if (index !== null && index.revision >= 0)
            return index.labelsOf(picks)
        return picks.map(function(entry) { return labelFor(control, entry) })
    }

    function pick(control, option) {
        if (control.disabled || control.readonly || !option || option.disabled)
            return
        const entry = entryOf(option)
        // Each change below may reach a host's handler that removes the
        // select: what is gone is asked nothing more.
        control.touched = true
        if (!Lifetime.alive(control))
            return
        if (isMulti(control.mode)) {
            const index = pickIndexOf(control, entry.value)
            if (index >= 0) {
                removeAt(control, index)
                return
            }
            commit(control, control.__selection.concat([entry]))
            if (Lifetime.alive(control) && control.__typed !== "")
                setTyped(control, "")
        } else {
            commit(control, [entry])
            if (!Lifetime.alive(control))
                return
            setTyped(control, "")
            close(control)
        }
        if (Lifetime.alive(control))
            control.selected(detail(control))
    }

    // A typed tag: trimmed, duplicates ignored, the highlighted row's own label picks the row.
    function enterTag(control) {
        const text = control.__typed.trim()
        const list = rows(control)
        const highlighted = control.__highlight >= 0 && control.__highlight < list.length ? list[control.__highlight] : null
        if (highlighted && labelOf(highlighted) === text) {
            if (!isPicked(control, highlighted.value))
                pick(control, highlighted)
            setTyped(control, "")
            return
        }
        setTyped(control, "")
        if (text === "" || isPicked(control, text))
            return
        const option = optionFor(control, text)
        if (option) {
            pick(control, option)
            return
        }
        control.touched = true
        if (!Lifetime.alive(control))
            return
        commit(control, control.__selection.concat([{ value: text, label: text, isCustomTag: true }]))
        if (Lifetime.alive(control))
            control.selected(detail(control))
    }

    function removeAt(control, index) {
        if (control.disabled || control.readonly || index < 0 || index >= control.__selection.length)
            return
        const item = control.__selection[index]
        const rest = control.__selection.slice()
        rest.splice(index, 1)
        control.touched = true
        if (!Lifetime.alive(control))
            return
        commit(control, rest)
        if (Lifetime.alive(control))
            control.removed(detail(control, { value: item.value, label: item.label, isCustomTag: item.isCustomTag }))
    }

    function removeValue(control, value) {
        removeAt(control, pickIndexOf(control, value))
    }

    function clear(control) {
        if (control.disabled || control.readonly)
            return
        setTyped(control, "")
        commit(control, [])
        if (Lifetime.alive(control))
            control.cleared()
    }

    function focusBox(control) {
        if (!control.disabled)
            control.__editor.forceActiveFocus(Qt.OtherFocusReason)
    }

    function pressBox(control) {
        if (control.disabled)
            return
        control.__editor.forceActiveFocus(Qt.MouseFocusReason)
        if (control.__open && control.mode === "default")
            close(control)
        else
            open(control)
    }

    function pressRow(control, index) {
        const list = rows(control)
        if (index >= 0 && index < list.length)
            pick(control, list[index])
        control.__editor.forceActiveFocus(Qt.MouseFocusReason)
    }

    function hoverRow(control, index) {
        const list = rows(control)
        if (index >= 0 && index < list.length && !list[index].disabled && index !== control.__highlight)
            control.__highlight = index
    }

    // A host may handle the report, or any change, by removing the select:
    // what is gone is asked nothing more.
    function edited(control, text) {
        control.__typed = text
        control.inputChanged(text)
        if (!Lifetime.alive(control))
            return
        if (!control.__open)
            open(control)
        else
            edgeHighlight(control, true)
    }

    function focusMoved(control, focused) {
        if (focused) {
            control.focused(control.detail())
            return
        }
        close(control)
        control.touched = true
        if (Lifetime.alive(control))
            control.blured(control.detail())
    }

    // Returns true when the key was used.
    function key(control, event) {
        if (control.disabled)
            return false
        const k = event.key
        const isOpen = control.__open
        if (k === Qt.Key_Down || k === Qt.Key_Up) {
            if (!isOpen)
                open(control)
            else
                moveHighlight(control, k === Qt.Key_Down ? 1 : -1)
            return !control.readonly
        }
        if ((k === Qt.Key_Home || k === Qt.Key_End) && isOpen) {
            edgeHighlight(control, k === Qt.Key_Home)
            return true
        }
        if (k === Qt.Key_Escape) {
            if (!isOpen)
                return false
            close(control)
            return true
        }
        if (k === Qt.Key_Return || k === Qt.Key_Enter) {
            if (control.readonly)
                return false
            if (!isOpen) {
                open(control)
            } else if (control.mode === "tag" && control.__typed.trim() !== "") {
                enterTag(control)
            } else {
                const list = rows(control)
                if (control.__highlight >= 0 && control.__highlight < list.length)
                    pick(control, list[control.__highlight])
            }
            return true
        }
        if (k === Qt.Key_Space && control.mode === "default") {
            if (control.readonly)
                return false
            if (!isOpen) {
                open(control)
            } else {
                const list = rows(control)
                if (control.__highlight >= 0 && control.__highlight < list.length)
                    pick(control, list[control.__highlight])
                else
                    close(control)
            }
            return true
        }
        if (k === Qt.Key_Backspace && isMulti(control.mode) && control.__typed === ""
                && control.__selection.length > 0 && !control.readonly) {
            removeAt(control, control.__selection.length - 1)
            return true
        }
        return false
    }
}
