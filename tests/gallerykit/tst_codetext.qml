import QtQuick
import QtTest
import Kyrane.Gallery.Kit
import KyraneTest.Common

TestCase {
    id: testCase
    name: "CodeText"

    function test_value_data() {
        return [
            { tag: "raw", value: Snippet.raw("Icons.inputSearch"), text: "Icons.inputSearch" },
            { tag: "raw empty", value: Snippet.raw(""), text: "" },
            { tag: "string", value: "Save", text: "\"Save\"" },
            { tag: "korean", value: "저장", text: "\"저장\"" },
            { tag: "quote and newline", value: "a\"b\nc\\d\t", text: "\"a\\\"b\\nc\\\\d\\t\"" },
            { tag: "true", value: true, text: "true" },
            { tag: "false", value: false, text: "false" },
            { tag: "integer", value: 12, text: "12" },
            { tag: "decimal", value: 1.5, text: "1.5" },
            { tag: "negative", value: -3, text: "-3" },
            { tag: "null is quoted", value: null, text: "\"null\"" },
            { tag: "undefined is quoted", value: undefined, text: "\"undefined\"" },
            { tag: "list", value: [1, "a"], text: "\"1,a\"" },
            { tag: "object", value: ({ a: 1 }), text: "\"[object Object]\"" },
            { tag: "colour", value: Qt.color("#ff0000"), text: "\"#ff0000\"" },
            { tag: "url", value: Qt.resolvedUrl("https://example.com/a"), text: "\"https://example.com/a\"" },
            { tag: "object without prototype", value: Object.create(null), text: "\"[object Object]\"" },
            { tag: "throwing toString", value: ({ toString: function() { throw new Error("no") } }),
              text: "\"[object Object]\"" },
            { tag: "raw of an object without prototype", value: Snippet.raw(Object.create(null)), text: "[object Object]" },
        ]
    }

    function test_value(data) {
        compare(Snippet.value(data.value), data.text)
    }

    function test_qml_data() {
        return [
            { tag: "no property", type: "KyButton", props: {}, text: "KyButton {}" },
            { tag: "null props", type: "KyButton", props: null, text: "KyButton {}" },
            { tag: "undefined props", type: "KyButton", props: undefined, text: "KyButton {}" },
            { tag: "only undefined values", type: "KyButton", props: { a: undefined }, text: "KyButton {}" },
            { tag: "one line", type: "KyButton", props: { text: "Save", variant: "primary", disabled: false },
              text: "KyButton { text: \"Save\"; variant: \"primary\"; disabled: false }" },
            { tag: "undefined skipped, null kept", type: "KyTag", props: { a: undefined, b: null },
              text: "KyTag { b: \"null\" }" },
            { tag: "four make a block", type: "KyButton", props: { a: 1, b: 2, c: 3, "icon.source": Snippet.raw("Icons.x") },
              text: "KyButton {\n    a: 1\n    b: 2\n    c: 3\n    icon.source: Icons.x\n}" },
            { tag: "empty children is none", type: "KyButton", props: { a: 1 }, children: "",
              text: "KyButton { a: 1 }" },
            { tag: "children make a block", type: "KyButton", props: { text: "x" }, children: "Text {\n    text: \"y\"\n}",
              text: "KyButton {\n    text: \"x\"\n    Text {\n        text: \"y\"\n    }\n}" },
            { tag: "children only", type: "Column", props: {}, children: "Item {}",
              text: "Column {\n    Item {}\n}" },
            { tag: "props without prototype", type: "KyTag", props: Object.assign(Object.create(null), { text: "a" }),
              text: "KyTag { text: \"a\" }" },
            { tag: "value without prototype", type: "KyTag", props: { model: Object.create(null) },
              text: "KyTag { model: \"[object Object]\" }" },
            { tag: "children without prototype", type: "Column", props: {}, children: Object.create(null),
              text: "Column {\n    [object Object]\n}" },
        ]
    }

    function test_qml(data) {
        compare(Snippet.qml(data.type, data.props, data.children), data.text)
    }

    function test_nestedDeclarations() {
        const inner = Snippet.qml("KyPopover", { arrow: true }, "Text { text: \"a\" }")
        compare(Snippet.qml("KyButton", { text: "Profile" }, inner),
                "KyButton {\n    text: \"Profile\"\n    KyPopover {\n        arrow: true\n        Text { text: \"a\" }\n    }\n}")
    }

    function test_tokens_data() {
        return [
            { tag: "names and punctuation", source: "Item { x: 1.5 }", values: ["Item", "{", "x", ":", "1.5", "}"] },
            { tag: "comments dropped", source: "a // c {\n/* b } */ d", values: ["a", "d"] },
            { tag: "strings kept whole", source: "t: \"a}b\" + 'c\\'d' + `e`", values: ["t", ":", "\"a}b\"", "+", "'c\\'d'", "+", "`e`"] },
            { tag: "numbers", source: "12 .5 1. 3", values: ["12", ".5", "1", ".", "3"] },
            { tag: "arrow", source: "x => y", values: ["x", "=>", "y"] },
            { tag: "identifiers with dollar", source: "$a_1 _b", values: ["$a_1", "_b"] },
            { tag: "unterminated string", source: "\"ab", values: ["\"", "ab"] },
            { tag: "unterminated comment", source: "/* a", values: ["/", "*", "a"] },
        ]
    }

    function test_tokens(data) {
        const list = QmlSource.tokens(data.source)
        compare(list.map(t => t.value), data.values)
        for (const token of list)
            compare(data.source.slice(token.start, token.end), token.value)
    }

    function test_objects() {
        const source = "Column {\n    id: root\n    anchors.fill: parent\n    KyButton { text: \"a\"; onClicked: { if (x) { y() } } }\n"
                     + "    property int count: 3\n    Component.onCompleted: root.go()\n    Text {\n        text: cond\n              ? \"a\" : \"b\"\n        color: \"red\"\n    }\n}\n} stray"
        const objects = QmlSource.objects(source)
        compare(objects.map(o => o.type), ["Column", "KyButton", "Text"])
        const column = objects[0]
        compare(column.parent, null)
        verify(objects[1].parent === column)
        verify(objects[2].parent === column)
        compare(source.slice(column.start, column.end).indexOf("Column {"), 0)
        compare(source[column.close], "}")
        compare(column.open, source.indexOf("{") + 1)
        compare(column.bindings.map(b => b.name), ["id", "anchors.fill", "count", "Component.onCompleted"])
        compare(column.bindings.map(b => b.value), ["root", "parent", "3", "root.go()"])
        compare(objects[1].bindings.map(b => b.name + "=" + b.value), ["text=\"a\"", "onClicked={ if (x) { y() } }"])
        compare(objects[2].bindings.map(b => b.name + "=" + b.value), ["text=cond\n              ? \"a\" : \"b\"", "color=\"red\""])
        const binding = column.bindings[1]
        compare(source.slice(binding.start, binding.end), "anchors.fill: parent")
        compare(source.slice(binding.valueStart, binding.end), "parent")
    }

    function test_objectsDropUnclosed() {
        const objects = QmlSource.objects("Row { Item { x: 1 }")
        compare(objects.map(o => o.type), ["Item"])
        compare(objects[0].parent.tokenEnd, -1, "the parent stays known but is not reported")
    }

    function test_objectsPassOverCodeBraces() {
        const objects = QmlSource.objects("Item { function f() { return { a: 1 } } Rectangle { } }")
        compare(objects.map(o => o.type), ["Item", "Rectangle"])
        verify(objects[1].parent === objects[0])
        compare(objects[0].bindings.length, 0)
    }

    function test_applyEdits() {
        compare(QmlSource.applyEdits("abcdef", [{ start: 1, end: 2, text: "X" }, { start: 4, end: 6, text: "" }, { start: 3, text: "+" }]),
                "aXc+d")
        compare(QmlSource.applyEdits("abc", []), "abc")
    }

    readonly property string samples: "Row {\n"
        + "    KyButton { text: \"a\"; loading: true }\n"
        + "\n"
        + "    KyButton { text: \"b\"; disabled: true }\n"
        + "\n"
        + "    KyButton { text: \"c\"; fullWidth: true }\n"
        + "}"

    function test_focusProperties_data() {
        const peers = ["loading", "disabled", "fullWidth"]
        return [
            { tag: "ordinary page byte for byte", code: "\n\n" + samples + "\n\n", feature: {}, values: {},
              text: "\n\n" + samples + "\n\n" },
            { tag: "no member", code: samples, feature: { group: "properties" }, values: {}, text: samples },
            { tag: "other samples go", code: samples,
              feature: { member: "disabled", group: "properties", peers: peers, dependencies: [] }, values: {},
              text: "Row {\n\n    KyButton { text: \"b\"; disabled: true }\n\n}" },
            { tag: "dependency stays", code: samples,
              feature: { member: "disabled", group: "properties", peers: peers, dependencies: ["loading"] }, values: {},
              text: "Row {\n    KyButton { text: \"a\"; loading: true }\n\n    KyButton { text: \"b\"; disabled: true }\n\n}" },
            { tag: "values printed", code: samples,
              feature: { member: "disabled", group: "properties", peers: peers }, values: { disabled: false, text: "x\"y" },
              text: "Row {\n\n    KyButton { text: \"x\\\"y\"; disabled: false }\n\n}" },
            { tag: "nested in a component stays",
              code: "KyCard {\n    KyButton { loading: true }\n    KyButton { disabled: true }\n}",
              feature: { member: "disabled", group: "properties", peers: peers }, values: {},
              text: "KyCard {\n    KyButton { loading: true }\n    KyButton { disabled: true }\n}" },
            { tag: "top-level siblings",
              code: "KyButton { loading: true }\n\nKyButton { disabled: true }\n\n\n\nKyTag { loading: true }",
              feature: { member: "disabled", group: "properties", peers: peers }, values: {},
              text: "KyButton { disabled: true }\n\nKyTag { loading: true }" },
            { tag: "slots",
              code: "KyCard {\n    footer: [ KyButton { text: \"a\" } ]\n    header: [ Text {} ]\n    flag: true\n}",
              feature: { member: "flag", group: "properties", peers: ["footer", "header", "flag"] },
              values: { footer: { gallerySlot: false }, header: { gallerySlot: true }, flag: [1, "a"] },
              text: "KyCard {\n    footer: []\n    header: [ Text {} ]\n    flag: [1,\"a\"]\n}" },
        ]
    }

    function test_focusProperties(data) {
        compare(FeatureSnippet.focus(data.code, data.feature, data.values), data.text)
    }

    function test_focusEventsAndMethods_data() {
        return [
            { tag: "other handler and its separator go",
              code: "KyInput { text: \"a\"; onChanged: log(1); onClicked: log(2) }",
              feature: { member: "clicked", group: "events", peers: ["clicked", "changed"] },
              text: "KyInput { text: \"a\"; onClicked: log(2) }" },
            { tag: "handler on its own line",
              code: "KyInput {\n    onChanged: {\n        log(1)\n    }\n    onClicked: log(2)\n}",
              feature: { member: "clicked", group: "events", peers: ["clicked", "changed"] },
              text: "KyInput {\n    onClicked: log(2)\n}" },
            { tag: "two-word event",
              code: "KyBanner { onActionClick: a(); onClose: b() }",
              feature: { member: "close", group: "events", peers: ["close", "actionClick"] },
              text: "KyBanner { onClose: b() }" },
            { tag: "dependency handler stays",
              code: "KyInput { onChanged: a(); onClicked: b() }",
              feature: { member: "clicked", group: "events", peers: ["clicked", "changed"], dependencies: ["changed"] },
              text: "KyInput { onChanged: a(); onClicked: b() }" },
            { tag: "method lines",
              code: "KyInput { id: field }\n\nfield.setFocus()\nfield.setBlur()\nfield.setClick()\nfield.setFocus(); field.setClick()\nother()",
              feature: { member: "setBlur", group: "methods", peers: ["setFocus", "setBlur", "setClick"], dependencies: ["setFocus"] },
              text: "KyInput { id: field }\n\nfield.setFocus()\nfield.setBlur()\nfield.setFocus(); field.setClick()\nother()" },
            { tag: "unknown group passes",
              code: "  KyInput { onChanged: a() }  ",
              feature: { member: "clicked", group: "other", peers: ["changed"] },
              text: "KyInput { onChanged: a() }" },
        ]
    }

    function test_focusEventsAndMethods(data) {
        compare(FeatureSnippet.focus(data.code, data.feature, {}), data.text)
    }

    function test_focusNeverLeavesTwoBlankLines() {
        const code = "Column {\n    KyButton { a: 1 }\n\n    KyButton { b: 1 }\n\n    KyButton { c: 1 }\n}\n"
        const text = FeatureSnippet.focus(code, { member: "c", group: "properties", peers: ["a", "b", "c"] }, {})
        compare(text, "Column {\n\n    KyButton { c: 1 }\n}")
        verify(!/\n[ \t]*\n[ \t]*\n/.test(text))
    }

    // Code texts the scanner once read to the end again for every unclosed quote
    // or comment, every nesting level or every sibling: each is one pass now.
    function test_focusStaysLinear_data() {
        // Each row with the same code a tenth as long, the baseline it is timed against.
        const tenth = focusRows(600, 2000)
        return focusRows(6000, 20000).map((row, i) => Object.assign(row, { tenth: tenth[i].code }))
    }

    function focusRows(count, repeats) {
        const properties = { member: "disabled", group: "properties", peers: ["loading", "disabled", "fullWidth"] }
        const events = { member: "clicked", group: "events", peers: ["clicked", "changed"] }
        const rows = []
        for (const piece of ["\"\\", "'\\", "`\\", "/*"]) {
            const code = piece.repeat(repeats)
            rows.push({ tag: piece + " repeated", code: code, feature: properties, values: {}, text: code })
        }
        rows.push({ tag: "nested objects", code: "KyCard { a: 1\n".repeat(count) + "}".repeat(count),
                    feature: { member: "a", group: "properties", peers: ["a", "b"] }, values: { a: 2 },
                    text: "KyCard { a: 2\n".repeat(count) + "}".repeat(count) })
        rows.push({ tag: "nested brackets", code: "Item { a: f(".repeat(count) + ")}".repeat(count),
                    feature: properties, values: {}, text: "Item { a: f(".repeat(count) + ")}".repeat(count) })
        const samples = []
        const kept = []
        const handlers = []
        const handled = []
        for (let i = 0; i < count; ++i) {
            const flag = ["loading", "disabled", "fullWidth"][i % 3]
            samples.push("    KyButton { text: \"" + i + "\"; " + flag + ": true }")
            if (flag === "disabled")
                kept.push(samples[i].replace("true", "false"))
            handlers.push("    KyButton { text: \"" + i + "\"; onChanged: x(); onClicked: log(" + i + ") }")
            handled.push("    KyButton { text: \"" + i + "\"; onClicked: log(" + i + ") }")
        }
        rows.push({ tag: "sibling samples", code: "Column {\n" + samples.join("\n") + "\n}", feature: properties,
                    values: { disabled: false }, text: "Column {\n" + kept.join("\n") + "\n}" })
        rows.push({ tag: "sibling handlers", code: "Column {\n" + handlers.join("\n") + "\n}", feature: events,
                    values: {}, text: "Column {\n" + handled.join("\n") + "\n}" })
        // A removal off its own line keeps the blanks around it.
        rows.push({ tag: "sibling samples on one line", code: "Row { " + samples.join(" ") + " }", feature: properties,
                    values: {}, text: "Row { " + samples.map(line => /disabled/.test(line) ? line : "    ").join(" ") + " }" })
        return rows
    }

    function test_focusStaysLinear(data) {
        const text = Pace.within(testCase, "focusing", () => FeatureSnippet.focus(data.code, data.feature, data.values),
                                 () => FeatureSnippet.focus(data.tenth, data.feature, data.values), Pace.tenth)
        compare(text.length, data.text.length)
        verify(text === data.text)
    }
}
