import QtQml
import Kyrane.Core
import KyraneTest.Common
import "TypeTable.js" as TypeTable

// The script half of the conformance child: the values it hands over, the
// writes and calls as a host makes them, and what it reads back to compare.
// The child (conformance.cpp) decides what to write, times it and names faults.
QtObject {
    id: harness

    // Plain values a host gets wrong as often as the hostile ones.
    function extraRows() {
        const sparse = Hostile.sparse()
        let deepRecord = { value: "x" }
        for (let i = 0; i < 10000; ++i)
            deepRecord = { child: deepRecord }
        return [
            { tag: "sparse list of 1e9", value: sparse },
            { tag: "10,000 deep record", value: deepRecord },
            { tag: "null", value: null },
            { tag: "undefined", value: undefined },
            { tag: "false", value: false },
            { tag: "0", value: 0 },
            { tag: "-1", value: -1 },
            { tag: "1e9", value: 1e9 },
            { tag: "text", value: "nope" },
            { tag: "empty record", value: ({}) }
        ]
    }

    property var __rows: null

    function rows() {
        if (harness.__rows === null)
            harness.__rows = Hostile.rows(harness.extraRows())
        return harness.__rows
    }

    function rowCount() {
        return harness.rows().length
    }

    function rowTag(index) {
        return harness.rows()[index].tag
    }

    // The text of an exception, whatever was thrown.
    function described(error) {
        try {
            if (error instanceof Error) {
                const text = error.name + ": " + error.message
                return text.length > 300 ? text.slice(0, 300) + "\u2026" : text
            }
            return "a thrown " + typeof error
        } catch (unprintable) {
            return "an unprintable exception"
        }
    }

    // "" or the exception the write threw.
    function write(subject, name, index) {
        try {
            subject[name] = harness.rows()[index].value
            return ""
        } catch (error) {
            return harness.described(error)
        }
    }

    // Restores a member a write row left behind (a singleton outlives its rows).
    function restore(subject, name, value) {
        try {
            subject[name] = value
        } catch (error) {
            // Rows the member refused leave nothing to restore.
        }
    }

    function valueOf(subject, name) {
        return subject[name]
    }

    // "" or the exception that escaped: the row in argument `position` of
    // `count`, the others undefined.
    function call(subject, name, count, position, index) {
        const args = []
        for (let i = 0; i < count; ++i)
            args.push(i === position ? harness.rows()[index].value : undefined)
        try {
            const method = subject[name]
            method.apply(subject, args)
            return ""
        } catch (error) {
            return harness.described(error)
        }
    }

    // The three ways are compared at one instant: surfaces show their final pose at once.
    function reduceMotion(on) {
        Theme.reducedMotion = on
    }

    function entry(type) {
        return TypeTable.entryOf(type)
    }

    // A member's value as comparable text: objects by type, lists and
    // records by their first entries.
    function shown(value, depth) {
        if (value === undefined)
            return "undefined"
        if (value === null)
            return "null"
        switch (typeof value) {
        case "number":
            return isNaN(value) ? "NaN" : String(Math.round(value * 1000) / 1000)
        case "boolean":
            return String(value)
        case "string":
            return JSON.stringify(value.length > 200 ? value.slice(0, 200) + "\u2026" : value)
        case "function":
            return "function"
        }
        let text = ""
        try {
            text = String(value)
        } catch (error) {
            return "unprintable"
        }
        if (/^[A-Za-z_][\w.]*\(0x[0-9a-f]+/.test(text))
            return Drawn.typeName(value)
        if (depth <= 0)
            return "\u2026"
        if (Array.isArray(value) || (typeof value.length === "number" && text.indexOf("[object") !== 0)) {
            const items = []
            for (let i = 0; i < Math.min(value.length, 20); ++i)
                items.push(harness.shown(value[i], depth - 1))
            return "[" + items.join(",") + (value.length > 20 ? ",\u2026" + value.length : "") + "]"
        }
        if (text === "[object Object]") {
            const keys = Object.keys(value).sort()
            return "{" + keys.slice(0, 20).map(key => key + ":" + harness.shown(value[key], depth - 1)).join(",") + "}"
        }
        return text
    }

    function look(subject, names) {
        return names.map(name => name + "=" + harness.shown(subject[name], 3))
    }

    function lines(item) {
        return Drawn.lines(item)
    }

    function difference(a, b) {
        return Drawn.difference(a, b)
    }

    // The declaration of `type` with `members` given the `way` named.
    function declaration(type, fixed, members, way) {
        return Declare.text("import Kyrane.Core", type, fixed, members, way)
    }

    // ---- Values nobody edited: the cases a field is used in, and what moved.

    // The table's values of the members `names` holds.
    function valuesAmong(entry, names) {
        const members = {}
        for (const name in entry.values) {
            if (names.indexOf(name) >= 0)
                members[name] = entry.values[name]
        }
        return members
    }

    // The table's cases, else one of the table's values the type has.
    function fieldCases(type, names) {
        const entry = TypeTable.entryOf(type)
        if (entry.fieldCases.length > 0)
            return entry.fieldCases.map(one => ({ tag: one.tag, members: one.members || {}, after: one.after || {} }))
        return [{ tag: "the table's values", members: harness.valuesAmong(entry, names), after: {} }]
    }

    // What the input rows declare, so that the type shows its parts (rows,
    // pages, buttons): the table's `input`, else the table's values it has.
    function inputMembers(type, names) {
        const entry = TypeTable.entryOf(type)
        return entry.input ? entry.input : harness.valuesAmong(entry, names)
    }

    // The value members as they read now, and every value event from now on:
    // a value member's change signal, `changed` and `selected`.
    function valueWatch(subject, type) {
        const names = TypeTable.entryOf(type).valueMembers.filter(name => name in subject)
        const watch = { subject: subject, names: names, before: harness.look(subject, names), events: [] }
        const listen = (name, what) => {
            const signal = subject[name]
            if (typeof signal === "function" && typeof signal.connect === "function")
                signal.connect(() => watch.events.push(what))
        }
        for (const name of names)
            listen(name + "Changed", name + " changed")
        listen("changed", "changed()")
        listen("selected", "selected()")
        return watch
    }

    function valueChanges(watch) {
        const changes = []
        const after = harness.look(watch.subject, watch.names)
        for (let i = 0; i < after.length; ++i) {
            if (after[i] !== watch.before[i])
                changes.push(watch.before[i] + " became " + after[i].slice(after[i].indexOf("=") + 1))
        }
        const counts = {}
        for (const event of watch.events)
            counts[event] = (counts[event] || 0) + 1
        for (const event in counts)
            changes.push(event + (counts[event] > 1 ? " \u00d7" + counts[event] : ""))
        return changes
    }

    // "" or the first write a host's assignment after creation refused.
    function setAll(subject, members) {
        for (const name in members) {
            try {
                subject[name] = members[name]
            } catch (error) {
                return name + ": " + harness.described(error)
            }
        }
        return ""
    }

    // The values a declaration writes: the table's, else the first listed
    // option that is not the current value, else one the member's type gives.
    // `members` maps each name to { type, options }; `plain` is an instance
    // made with no member given, which holds the defaults.
    function valuesFor(type, plain, members) {
        const entry = TypeTable.entryOf(type)
        const given = entry.values
        const values = {}
        const unvalued = []
        // A member the fixed declarations give is theirs.
        const fixed = entry.fixed.split("\n").map(line => (/^\s*(\w+)\s*:/.exec(line) || [])[1])
        // The members a host gives first come first: a later write follows this
        // order. A form field's value comes next, before the members that shape
        // how it shows (places, a format), as a host that sets the data first
        // writes them: written the other way, such a member may look right by chance.
        const valueFirst = plain && plain.formField === true ? entry.valueMembers : []
        const rank = name => entry.first.indexOf(name) >= 0 ? 0 : valueFirst.indexOf(name) >= 0 ? 1 : 2
        const names = [0, 1, 2].map(level => Object.keys(members).filter(name => rank(name) === level))
            .reduce((all, some) => all.concat(some), [])
        for (const name of names) {
            if (name in entry.unwritten || fixed.indexOf(name) >= 0)
                continue
            if (name in given) {
                values[name] = given[name]
                continue
            }
            const member = members[name]
            const value = TypeTable.derived(member.type, plain[name], member.options, Icons.inputSearch)
            if (value === undefined)
                unvalued.push(name)
            else
                values[name] = value
        }
        return { values: values, unvalued: unvalued }
    }
}
