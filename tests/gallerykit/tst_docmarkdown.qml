import QtQuick
import QtTest
import Kyrane.Gallery.Kit
import KyraneTest.Common

TestCase {
    id: testCase
    name: "DocMarkdown"

    // Short form of a block list: kind plus its distinguishing fields.
    function summary(blocks) {
        return blocks.map(function (block) {
            switch (block.kind) {
            case "heading": return "h" + block.level + ":" + block.text
            case "code": return "code[" + block.language + "]:" + block.text
            case "table": return "table[" + block.apiKind + "]:" + JSON.stringify(block.headers) + JSON.stringify(block.rows)
            case "list": return "list[" + block.marker + "," + block.indent + "]:" + block.text
            case "quote": return "quote:" + block.text
            case "rule": return "rule"
            case "note": return "note[" + block.title + "]:" + block.text
            default: return "p:" + block.text
            }
        })
    }

    function test_blocks_data() {
        return [
            { tag: "empty", source: "", blocks: [] },
            { tag: "null", source: null, blocks: [] },
            { tag: "undefined", source: undefined, blocks: [] },
            { tag: "whitespace only", source: "  \n\t\n \u00a0", blocks: [] },
            { tag: "crlf and cr", source: "a\r\nb\rc", blocks: ["p:a\nb\nc"] },
            // headings
            { tag: "heading levels", source: "# One\n###### Six", blocks: ["h1:One", "h6:Six"] },
            { tag: "seven hashes", source: "####### word", blocks: ["p:####### word"] },
            { tag: "hash and space only", source: "# ", blocks: ["p:# "] },
            { tag: "no space after hashes", source: "#word", blocks: ["p:#word"] },
            { tag: "closing run", source: "## Title ##", blocks: ["h2:Title"] },
            { tag: "C sharp", source: "## C#", blocks: ["h2:C"] },
            { tag: "run followed by blank stays", source: "## C# ", blocks: ["h2:C#"] },
            { tag: "hashes only keep one", source: "## ##", blocks: ["h2:#"] },
            { tag: "indented heading", source: "   ### Deep  ", blocks: ["h3:Deep"] },
            // fences
            { tag: "fence qml", source: "```qml\nText {}\n```", blocks: ["code[qml]:Text {}"] },
            { tag: "fence without word", source: "```\nx\n```", blocks: ["code[plaintext]:x"] },
            { tag: "fence keeps case", source: "~~~QML\nx\n~~~", blocks: ["code[QML]:x"] },
            { tag: "space before word", source: "``` qml\nx", blocks: ["p:``` qml\nx"] },
            { tag: "longer closes", source: "```\na\n````\nafter", blocks: ["code[plaintext]:a", "p:after"] },
            { tag: "shorter does not close", source: "````\na\n```\nb\n````", blocks: ["code[plaintext]:a\n```\nb"] },
            { tag: "tilde does not close backticks", source: "```\na\n~~~\n```", blocks: ["code[plaintext]:a\n~~~"] },
            { tag: "text after run does not close", source: "```\na\n``` x\n```", blocks: ["code[plaintext]:a\n``` x"] },
            { tag: "unclosed takes the rest", source: "```js\na\n\n  b", blocks: ["code[js]:a\n\n  b"] },
            { tag: "empty body", source: "```\n```", blocks: ["code[plaintext]:"] },
            { tag: "body verbatim", source: "  ```\n    indented\n\n  ```", blocks: ["code[plaintext]:    indented\n"] },
            // tables
            { tag: "table", source: "| A | B |\n|---|:---:|\n| 1 | 2 |\n| 3 |\n| 4 | 5 | 6 |\ntext",
              blocks: ["table[]:[\"A\",\"B\"][[\"1\",\"2\"],[\"3\",\"\"],[\"4\",\"5\",\"6\"]]", "p:text"] },
            { tag: "two hyphens are no separator", source: "| a | b |\n| -- | -- |",
              blocks: ["p:| a | b |", "p:| -- | -- |"] },
            { tag: "bare three hyphens", source: "| a |\n---", blocks: ["table[]:[\"a\"][]"] },
            { tag: "pipe line at end", source: "| a |", blocks: ["p:| a |"] },
            { tag: "api kind", source: "| **Property** | Type |\n| --- | --- |\n| `x` | int |",
              blocks: ["table[property]:[\"**Property**\",\"Type\"][[\"`x`\",\"int\"]]"] },
            { tag: "code span pipe and escape", source: "| a | b |\n| --- | --- |\n| `x|y` | p\\|q |",
              blocks: ["table[]:[\"a\",\"b\"][[\"`x|y`\",\"p|q\"]]"] },
            // lists
            { tag: "bullets", source: "- a\n+ b\n* c", blocks: ["list[•,0]:a", "list[•,0]:b", "list[•,0]:c"] },
            { tag: "numbered", source: "1. one\n007) seven\n12345. big", blocks: ["list[1.,0]:one", "list[007.,0]:seven", "list[12345.,0]:big"] },
            { tag: "indents", source: " - a\n   - b\n    - c\n\t- d\n          - e",
              blocks: ["list[•,0]:a", "list[•,1]:b", "list[•,2]:c", "list[•,2]:d", "list[•,5]:e"] },
            { tag: "continuation trimmed", source: "- first  \n   second  \nthird", blocks: ["list[•,0]:first  \nsecond", "p:third"] },
            { tag: "continuation stops at special", source: "- a\n  - b", blocks: ["list[•,0]:a", "list[•,1]:b"] },
            { tag: "hyphens with blanks", source: "- - -", blocks: ["list[•,0]:- -"] },
            { tag: "asterisks with blanks", source: "* * *", blocks: ["list[•,0]:* *"] },
            // quotes and rules
            { tag: "quote", source: "> one\n>two\n  >  > nested\nafter", blocks: ["quote:one\ntwo\n > nested", "p:after"] },
            { tag: "quote ends at blank", source: "> a\n\n> b", blocks: ["quote:a", "quote:b"] },
            { tag: "rules", source: "---\n***\n___\n_ _ _\n- * -", blocks: ["rule", "rule", "rule", "rule", "list[•,0]:* -"] },
            { tag: "mixed is no rule", source: "-*-", blocks: ["p:-*-"] },
            // paragraphs
            { tag: "paragraph ends at heading", source: "text\n# H", blocks: ["p:text", "h1:H"] },
            { tag: "paragraph ends at list", source: "text\n2024. year", blocks: ["p:text", "list[2024.,0]:year"] },
            { tag: "paragraph ends at pipe", source: "text\n| x |", blocks: ["p:text", "p:| x |"] },
            { tag: "paragraph ends at fence", source: "text\n```\nc\n```", blocks: ["p:text", "code[plaintext]:c"] },
            { tag: "paragraph ends at quote", source: "text\n> q", blocks: ["p:text", "quote:q"] },
            { tag: "rule joins paragraph", source: "text\n---\n===", blocks: ["p:text\n---\n==="] },
            { tag: "paragraph keeps indentation", source: "    code-like\n  more", blocks: ["p:    code-like\n  more"] },
            { tag: "hash start ends paragraph", source: "text\n#\nnext", blocks: ["p:text\n#\nnext"] },
        ]
    }

    function test_blocks(data) {
        compare(summary(DocMarkdown.parse(data.source)), data.blocks)
    }

    // A value with no text of its own is bad input: an empty document, an empty
    // cell. Parsing never throws; other values read as their text.
    function test_hostileSources_data() {
        return Hostile.rows()
    }

    function test_hostileSources(data) {
        const bad = Hostile.hasNoText(data.tag)
        const text = bad ? "" : String(data.value)
        compare(summary(DocMarkdown.parse(data.value)), summary(DocMarkdown.parse(text)))
        compare(DocMarkdown.cells(data.value), DocMarkdown.cells(text))
        compare(DocMarkdown.tableKind(data.value), DocMarkdown.tableKind(text))
        compare(DocMarkdown.memberNames(data.value), DocMarkdown.memberNames(text))
        compare(DocMarkdown.memberName(data.value), DocMarkdown.memberName(text))
        compare(DocMarkdown.parameters(data.value), DocMarkdown.parameters(text))
    }

    // Lines of a megabyte that made the old patterns try every split of a blank run.
    function test_longLinesStayLinear_data() {
        // Each row with the same line a tenth as long, the baseline it is timed against.
        const tenth = longLines(" ".repeat((1 << 20) / 10))
        return longLines(" ".repeat(1 << 20)).map((row, i) => Object.assign(row, { tenth: tenth[i].source }))
    }

    function longLines(blanks) {
        return [
            { tag: "heading, blanks, word", source: "# a" + blanks + "b", blocks: ["h1:a" + blanks + "b"] },
            { tag: "heading, trailing blanks", source: "# a" + blanks, blocks: ["h1:a"] },
            { tag: "heading, blanks, closing run", source: "## a" + blanks + "##", blocks: ["h2:a"] },
            { tag: "heading, blanks, hash and word", source: "# a" + blanks + "#x", blocks: ["h1:a" + blanks + "#x"] },
            { tag: "hash and blanks", source: "#" + blanks, blocks: ["p:#" + blanks] },
            { tag: "blanks, seven hashes", source: blanks + "#######x", blocks: ["p:" + blanks + "#######x"] },
        ]
    }

    function test_longLinesStayLinear(data) {
        const blocks = Pace.within(testCase, "parsing", () => DocMarkdown.parse(data.source),
                                   () => DocMarkdown.parse(data.tenth), Pace.tenth)
        // Compared by length first: a failing compare of megabyte texts says little.
        compare(blocks.length, data.blocks.length)
        const shown = summary(blocks)
        for (let i = 0; i < shown.length; ++i) {
            compare(shown[i].length, data.blocks[i].length, "block " + i)
            verify(shown[i] === data.blocks[i], "block " + i)
        }
    }

    function test_notes_data() {
        return [
            { tag: "behavior section", source: "## Behavior\n\n**States.** Text here\nmore", blocks: ["h2:Behavior", "note[States.]:Text here\nmore"] },
            { tag: "korean section", source: "## 동작\n**상태.** 본문", blocks: ["h2:동작", "note[상태.]:본문"] },
            { tag: "case ignored", source: "# Component BEHAVIOR notes\n**A.** b", blocks: ["h1:Component BEHAVIOR notes", "note[A.]:b"] },
            { tag: "usage section", source: "## Usage\n**States.** Text", blocks: ["h2:Usage", "p:**States.** Text"] },
            { tag: "level three keeps notes on", source: "## Behavior\n### Detail\n**A.** b", blocks: ["h2:Behavior", "h3:Detail", "note[A.]:b"] },
            { tag: "level two turns notes off", source: "## Behavior\n## Usage\n**A.** b", blocks: ["h2:Behavior", "h2:Usage", "p:**A.** b"] },
            { tag: "empty note text", source: "## Behavior\n**Only.**", blocks: ["h2:Behavior", "note[Only.]:"] },
            { tag: "title across lines", source: "## Behavior\n**Two\nlines.**\n body", blocks: ["h2:Behavior", "note[Two\nlines.]:body"] },
            { tag: "indented is no note", source: "## Behavior\n  **A.** b", blocks: ["h2:Behavior", "p:  **A.** b"] },
            { tag: "list stays list", source: "## Behavior\n- **A.** b", blocks: ["h2:Behavior", "list[•,0]:**A.** b"] },
            { tag: "empty title", source: "## Behavior\n****x", blocks: ["h2:Behavior", "p:****x"] },
            { tag: "flag resets per parse", source: "**A.** b", blocks: ["p:**A.** b"] },
        ]
    }

    function test_notes(data) {
        compare(summary(DocMarkdown.parse(data.source)), data.blocks)
    }

    function test_cells_data() {
        return [
            { tag: "pipes at both ends", line: "| a | b |", cells: ["a", "b"] },
            { tag: "no outer pipes", line: "a | b", cells: ["a", "b"] },
            { tag: "empty line", line: "", cells: [""] },
            { tag: "single backtick span", line: "| `a|b` | c |", cells: ["`a|b`", "c"] },
            { tag: "double backticks split", line: "| ``a|b`` |", cells: ["``a", "b``"] },
            { tag: "unmatched backtick protects", line: "| `a | b | c", cells: ["`a | b | c"] },
            { tag: "escaped pipe", line: "| a\\|b | c |", cells: ["a|b", "c"] },
            { tag: "other backslash stays", line: "| a\\*b |", cells: ["a\\*b"] },
            { tag: "trailing escaped pipe", line: "| a | b\\|", cells: ["a", "b\\"] },
        ]
    }

    function test_cells(data) {
        compare(DocMarkdown.cells(data.line), data.cells)
    }

    function test_tableKind_data() {
        return [
            { tag: "Property", header: "Property", kind: "property" },
            { tag: "bold properties", header: "**Properties**", kind: "property" },
            { tag: "korean property", header: "속성", kind: "property" },
            { tag: "Signal", header: "Signal", kind: "signal" },
            { tag: "events", header: " `Events` ", kind: "signal" },
            { tag: "korean signal", header: "시그널", kind: "signal" },
            { tag: "Method", header: "Method", kind: "method" },
            { tag: "korean method", header: "메소드", kind: "method" },
            { tag: "Status", header: "Status", kind: "" },
            { tag: "partial word", header: "Property name", kind: "" },
        ]
    }

    function test_tableKind(data) {
        compare(DocMarkdown.tableKind(data.header), data.kind)
    }

    function test_memberNames_data() {
        return [
            { tag: "one span", cell: "`checked`", names: ["checked"] },
            { tag: "middle dot", cell: "`squareStart` · `squareEnd`", names: ["squareStart", "squareEnd"] },
            { tag: "dot inside span", cell: "`a · b`", names: ["a", "b"] },
            { tag: "slash", cell: "`open / close`", names: ["open", "close"] },
            { tag: "signature", cell: "`setOpen(value, ...rest)`", names: ["setOpen(value, ...rest)"] },
            { tag: "dotted", cell: "`icon.source`", names: ["icon.source"] },
            { tag: "qualified", cell: "`KyMenu.opened`", names: ["KyMenu.opened"] },
            { tag: "children", cell: "content (children)", names: ["content"] },
            { tag: "korean children", cell: "content (자식)", names: ["content"] },
            { tag: "dash", cell: "—", names: [] },
            { tag: "default property", cell: "(default property)", names: [] },
            { tag: "prose", cell: "`a b`", names: [] },
            { tag: "empty span pairs its backticks", cell: "`` b `c`", names: ["c"] },
            { tag: "unmatched backtick", cell: "`a` `b", names: ["a"] },
            { tag: "spans only, prose ignored", cell: "`value` (read-only)", names: ["value"] },
        ]
    }

    function test_memberNames(data) {
        compare(DocMarkdown.memberNames(data.cell), data.names)
    }

    function test_memberNameAndParameters_data() {
        return [
            { tag: "plain", sig: "checked", name: "checked", args: [] },
            { tag: "qualified", sig: "KyMenu.opened", name: "opened", args: [] },
            { tag: "dotted", sig: "icon.source", name: "icon.source", args: [] },
            { tag: "empty parens", sig: "setFocus()", name: "setFocus", args: [] },
            { tag: "blank parens", sig: "setFocus(  )", name: "setFocus", args: [] },
            { tag: "arguments", sig: "setValue(value, silent)", name: "setValue", args: ["value", "silent"] },
            { tag: "typed and rest", sig: "log(line: string, ...more)", name: "log", args: ["line", "more"] },
            { tag: "dropped parts", sig: "f(1, {a}, ok)", name: "f", args: ["ok"] },
        ]
    }

    function test_memberNameAndParameters(data) {
        compare(DocMarkdown.memberName(data.sig), data.name)
        compare(DocMarkdown.parameters(data.sig), data.args)
    }

    readonly property var blocks: [
        { kind: "code", language: "qml", text: "Item {}" },
        { kind: "code", language: "qml", text: "KyButton {\n    text: \"Save\"\n    checked: true\n    onClicked: save()\n}" },
        { kind: "code", language: "js", text: "button.checked: 1\nbutton.setFocus()" },
        { kind: "code", language: "QML", text: "KyInput { width: 3 }" },
        { kind: "code", language: "qml", text: "KyCard { checked: false }" },
    ]

    function test_apiExample_data() {
        return [
            { tag: "no signature takes first component block", kind: "property", row: ["(default property)", "", ""],
              code: blocks[1].text, authored: true },
            { tag: "no signature and no component", kind: "property", row: ["—"], blocks: [blocks[0]],
              code: "", authored: false },
            { tag: "authored property picks shortest", kind: "property", row: ["`checked`", "bool", "`false`"],
              code: "KyCard { checked: false }", authored: true },
            { tag: "authored signal", kind: "signal", row: ["`clicked`", "", "on click"],
              code: blocks[1].text, authored: true },
            { tag: "authored method", kind: "method", row: ["`setFocus()`", "moves focus"],
              code: blocks[2].text, authored: true },
            { tag: "language is case sensitive", kind: "property", row: ["`width`", "real", "`0`"],
              code: "control.width = 0", authored: false },
            { tag: "literal default", kind: "property", row: ["`size`", "string", "`\"medium\"`"],
              code: "control.size = \"medium\"", authored: false },
            { tag: "negative number", kind: "property", row: ["`offset`", "real", "-1.5"],
              code: "control.offset = -1.5", authored: false },
            { tag: "read-only", kind: "property", row: ["`count`", "int (read-only)", "`0`"],
              code: "console.log(control.count)", authored: false },
            { tag: "korean read-only", kind: "property", row: ["`count`", "int (읽기 전용)", "`0`"],
              code: "console.log(control.count)", authored: false },
            { tag: "prose default", kind: "property", row: ["`height`", "real", "28 (group)"],
              code: "console.log(control.height)", authored: false },
            { tag: "two signatures", kind: "property", row: ["`squareStart` · `squareEnd`", "bool", "`false`"],
              code: "console.log(control.squareStart)\nconsole.log(control.squareEnd)", authored: false },
            { tag: "signal with arguments", kind: "signal", row: ["`changed(detail)`", "detail", "on change"],
              code: "Connections {\n    target: control\n    function onChanged(detail) {\n        console.log(detail)\n    }\n}", authored: false },
            { tag: "signal argument from cell", kind: "signal", row: ["`toggled`", "`detail: object`", "on toggle"],
              code: "Connections {\n    target: control\n    function onToggled(detail) {\n        console.log(detail)\n    }\n}", authored: false },
            { tag: "signal without argument", kind: "signal", row: ["`closed`", "—", "on close"],
              code: "Connections {\n    target: control\n    function onClosed() {\n        console.log(\"closed\")\n    }\n}", authored: false },
            { tag: "method without arguments", kind: "method", row: ["`setBlur()`", "blurs"],
              code: "control.setBlur()", authored: false },
            { tag: "method with arguments", kind: "method", row: ["`select(index, silent)`", "selects"],
              code: "function callSelect(index, silent) {\n    return control.select(index, silent)\n}", authored: false },
            { tag: "two methods", kind: "method", row: ["`open()` · `close(reason)`", "x"],
              code: "control.open()\n\nfunction callClose(reason) {\n    return control.close(reason)\n}", authored: false },
        ]
    }

    function test_apiExample(data) {
        const example = DocMarkdown.apiExample(data.kind, data.row, data.blocks || blocks)
        compare(example.code, data.code)
        compare(example.authored, data.authored)
    }
}
