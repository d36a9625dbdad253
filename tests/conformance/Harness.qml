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

    // The text of `subject` followed along a dotted path of members.
    function at(subject, path) {
        try {
            let value = subject
            for (const name of path.split("."))
                value = value[name]
            return String(value)
        } catch (error) {
            return harness.described(error)
        }
    }

    // ---- A member taken over and let go.

    // What `subject[name]` shows in the dark and in the light scheme.
    function inSchemes(subject, name) {
        const seen = {}
        for (const scheme of ["dark", "light"]) {
            Theme.scheme = scheme
            seen[scheme] = harness.shown(subject[name], 1)
        }
        return seen
    }

    // "" or what went wrong: `name` of `subject` taken over by a Binding or a
    // State's PropertyChanges (`way`) and let go follows what it followed
    // before, in both schemes, as a Rectangle's colour bound to a token does.
    function released(subject, name, type, way) {
        const before = harness.inSchemes(subject, name)
        const value = TypeTable.derived(type, subject[name], [], Icons.inputSearch)
        const taker = way === "Binding"
            ? Qt.createQmlObject("import QtQml; Binding { property bool on: false; when: on }", harness)
            : Qt.createQmlObject("import QtQuick; StateGroup { id: group; property bool on: false; "
                                 + "property QtObject subject; property var value; states: State { when: group.on; "
                                 + "PropertyChanges { target: group.subject; " + name + ": group.value } } }", harness)
        try {
            if (way === "Binding") {
                taker.target = subject
                taker.property = name
            } else {
                taker.subject = subject
            }
            taker.value = value
            taker.on = true
            const taken = harness.shown(subject[name], 1)
            if (taken === before.light)
                return "the " + way + " did not take it over (" + taken + ")"
            taker.on = false
            const after = []
            for (const scheme of ["light", "dark", "light"]) {
                Theme.scheme = scheme
                const now = harness.shown(subject[name], 1)
                if (now !== before[scheme])
                    after.push(scheme + " " + now + " where it followed " + before[scheme])
            }
            return after.length === 0 ? "" : "let go: " + after.join(", ")
        } finally {
            Theme.scheme = "light"
            taker.destroy()
        }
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

    // ---- A handler that removes the component that emitted.

    // The host of one teardown: the component in a row placed `placement`
    // ("direct": a child destroyed; "ListModel": a Repeater row removed from
    // its model; "array": a row of a script list given anew without it), with
    // a handler for each signal `handlers` names: "remove" marks `fired` and
    // removes it, "note" adds the signal's name to `seen`. It is declared with
    // the table's values for the members it has (`writable`) and what its
    // teardown entry adds for those signals.
    function teardownHost(type, fixed, handlers, placement, writable) {
        const entry = TypeTable.entryOf(type)
        const extra = TypeTable.teardownOf(type).fixed
        // A signal's own declarations go with its own handler; the run that
        // notes every change takes those all signals share.
        const texts = [fixed, extra["*"]]
        for (const name in handlers) {
            if (handlers[name] === "remove")
                texts.push(extra[name])
        }
        let body = texts.filter(text => text).join("\n").replace(/@tests@/g, Qt.resolvedUrl("..").toString().replace(/\/$/, "")) + "\n"
        // A member the declarations above give is theirs.
        const declared = body.split("\n").map(line => (/^\s*(\w+)\s*:/.exec(line) || [])[1])
        for (const name in entry.values) {
            if (writable.indexOf(name) < 0 || declared.indexOf(name) >= 0)
                continue
            const given = entry.values[name]
            const record = typeof given === "object" && given !== null && !Array.isArray(given)
            body += name + ": " + (record ? "(" + JSON.stringify(given) + ")" : JSON.stringify(given)) + "\n"
        }
        const remove = placement === "direct" ? "teardownSubject.destroy()" : "teardownHost.drop(teardownRow)"
        // Only the row of entry "a" acts: the other one is made again whenever
        // the script list is given anew, and would remove itself too.
        for (const name in handlers) {
            body += "on" + name[0].toUpperCase() + name.slice(1) + ": if (teardownRow.chosen) "
                + (handlers[name] === "remove" ? "{ teardownHost.fired = true; " + remove + " }" : "teardownHost.saw('" + name + "')") + "\n"
        }
        const subject = type + " {\nid: teardownSubject\n" + body + "}"
        const marker = placement === "ListModel" ? "required property string name\nreadonly property bool chosen: teardownRow.name === 'a'\n"
                    : placement === "array" ? "required property string modelData\nreadonly property bool chosen: teardownRow.modelData === 'a'\n"
                    : "readonly property bool chosen: true\n"
        // The other row stands outside the window, where no action reaches it.
        const row = "Item {\nid: teardownRow\n" + marker + "x: teardownRow.chosen ? 160 : 2000\ny: 200\nwidth: 240\nheight: 40\n"
            + "Component.onCompleted: if (teardownRow.chosen) teardownHost.subject = teardownSubject\n" + subject + "\n}"
        const model = placement === "ListModel" ? "teardownEntries" : "teardownHost.names"
        // Qt's Repeater cannot take a new list while it makes a row from the
        // one it has: a row that asks to go while it is made goes a turn later.
        const drop = placement === "ListModel" ? "teardownEntries.remove(at)"
            : "if (!teardownHost.made) { Qt.callLater(teardownHost.drop, row); return }\n"
              + "teardownHost.names = teardownHost.names.filter((name, i) => i !== at)"
        return "import QtQuick\nimport Kyrane.Core\nItem {\nid: teardownHost\nwidth: 760\nheight: 560\n"
            + "property bool fired: false\nproperty bool made: false\nproperty string seen: ''\n"
            + "property QtObject subject: null\nproperty var names: ['a', 'b']\n"
            + "ListModel { id: teardownEntries; ListElement { name: 'a' } ListElement { name: 'b' } }\n"
            + "function saw(name) { if (teardownHost.seen.indexOf(' ' + name + ' ') < 0) teardownHost.seen += ' ' + name + ' ' }\n"
            + "function drop(row) {\nfor (let at = 0; at < teardownRows.count; ++at) {\n"
            + "if (teardownRows.itemAt(at) === row) {\n" + drop + "\nreturn\n}\n}\n}\n"
            + (placement === "direct" ? row + "\n" : "Repeater {\nid: teardownRows\nmodel: " + model + "\n" + row + "\n}\n")
            + (placement === "direct" ? "Item { id: teardownRows; readonly property int count: 0; function itemAt(i) { return null } }\n" : "")
            + "}"
    }

    // The child's folder of files ("@scratch@").
    property string __scratch: ""

    function setScratch(url) {
        harness.__scratch = url
    }

    // Calls `name` on the component with the arguments the table gives (none
    // where it gives none); what it throws is the host's to catch.
    function teardownCall(subject, type, name) {
        const calls = TypeTable.teardownOf(type).calls
        // "@tests@" in an argument is the tests folder, "@scratch@" the child's.
        const root = Qt.resolvedUrl("..").toString().replace(/\/$/, "")
        const placed = (value) => typeof value === "string" ? value.replace(/@tests@/g, root).replace(/@scratch@/g, harness.__scratch)
                                : Array.isArray(value) ? value.map(placed) : value
        try {
            const given = name in calls ? calls[name] : []
            subject[name].apply(subject, placed(typeof given === "function" ? given(subject) : given))
        } catch (error) {
            // Only a crash, a hang or a warning counts here.
        }
    }

    // Signal name -> why no action of the stage can reach it.
    function teardownUnreached(type) {
        return TypeTable.teardownOf(type).unreached
    }
}
