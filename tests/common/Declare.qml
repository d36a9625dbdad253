pragma Singleton
import QtQml

// A component made as an application writes it: its members given at
// declaration, as literals or as bindings, or written once it is made, as a
// gallery page does. A suite compares what the three ways draw.
QtObject {
    readonly property var ways: ["literal", "bound", "later"]

    // The document text of `type` with `members` ({ name: value }) declared the
    // `way` given; `fixed` is declared in every way (a place, children).
    function text(imports, type, fixed, members, way) {
        // One member a line: `fixed` may hold child objects.
        let body = fixed ? fixed + "\n" : ""
        if (way !== "later") {
            for (const name in members) {
                const given = members[name]
                // A record literal would read as a block: in parentheses it is a value.
                const record = typeof given === "object" && given !== null && !Array.isArray(given)
                const value = record ? "(" + JSON.stringify(given) + ")" : JSON.stringify(given)
                // `[v][0]` is an expression: the engine makes it a binding.
                body += name + ": " + (way === "bound" ? "[" + value + "][0]" : value) + "\n"
            }
        }
        return "import QtQuick\n" + imports + "\n" + type + " {\n" + body + "}"
    }

    // Made in `testCase` (removed with the test), members written after creation for "later".
    function make(testCase, imports, type, fixed, members, way) {
        const item = testCase.createTemporaryQmlObject(text(imports, type, fixed, members, way), testCase)
        if (item && way === "later") {
            for (const name in members)
                item[name] = members[name]
        }
        return item
    }

    // One line per member, so that a compare names the member that differs.
    function look(item, names) {
        return names.map(name => name + "=" + (item[name] === undefined ? "undefined" : String(item[name])))
    }
}
