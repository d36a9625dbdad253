import QtQuick
import QtTest
import Kyrane.Core.CodeViewer
import KyraneTest.Common

TestCase {
    id: testCase
    name: "Tokenizer"

    // Tokens as [type, text] pairs, one array per line, so a failure prints readably.
    function pairs(lines) {
        return lines.map(function(line) {
            return line.map(function(token) { return [token.type, token.text] })
        })
    }

    function show(value) {
        return JSON.stringify(value)
    }

    // Lists a host may hand over that the engine's own String() cannot read: its
    // join recurses without a guard and ends the process on them.
    function cyclicList() {
        const list = ["js"]
        list.push(list)
        return list
    }

    function deepList() {
        let list = ["js"]
        for (let i = 0; i < 100000; ++i)
            list = [list]
        return list
    }

    function compareLines(code, language, expected) {
        const actual = pairs(Tokenizer.tokenize(code, language))
        compare(show(actual), show(expected))
    }

    // General scanner: the C-like family carries every rule of it.
    function test_clike_data() {
        return [
            { tag: "block comment across lines", code: "x = 1 /* open\nstill */ y", language: "js", lines: [
                [["identifier", "x"], ["plain", " "], ["operator", "="], ["plain", " "], ["number", "1"],
                 ["plain", " "], ["comment", "/* open"]],
                [["comment", "still */"], ["plain", " "], ["identifier", "y"]]] },
            { tag: "comment running to the end of the text", code: "/* a\nb\nc", language: "js", lines: [
                [["comment", "/* a"]], [["comment", "b"]], [["comment", "c"]]] },
            { tag: "opener does not close itself", code: "/*/ x */ y", language: "ts", lines: [
                [["comment", "/*/ x */"], ["plain", " "], ["identifier", "y"]]] },
            { tag: "line comment", code: "a // b /* c", language: "java", lines: [
                [["identifier", "a"], ["plain", " "], ["comment", "// b /* c"]]] },
            { tag: "unterminated string ends with its line", code: "s = 'abc\nt", language: "js", lines: [
                [["identifier", "s"], ["plain", " "], ["operator", "="], ["plain", " "], ["string", "'abc"]],
                [["identifier", "t"]]] },
            { tag: "escapes inside strings", code: "\"a\\\"b\" '\\\\' `t`", language: "js", lines: [
                [["string", "\"a\\\"b\""], ["plain", " "], ["string", "'\\\\'"], ["plain", " "], ["string", "`t`"]]] },
            { tag: "strings in a row stay apart", code: "'a''b'", language: "js", lines: [
                [["string", "'a'"], ["string", "'b'"]]] },
            { tag: "backslash at the end of a string", code: "'ab\\", language: "js", lines: [
                [["string", "'ab\\"]]] },
            { tag: "exponent sign is an operator", code: "1e+5", language: "js", lines: [
                [["number", "1e"], ["operator", "+"], ["number", "5"]]] },
            { tag: "hex and dotted numbers", code: "0x1F 3.14.15", language: "js", lines: [
                [["number", "0x1F"], ["plain", " "], ["number", "3.14.15"]]] },
            { tag: "number swallows hex letters", code: "12dog", language: "js", lines: [
                [["number", "12d"], ["identifier", "og"]]] },
            { tag: "dot before a digit", code: "x.5", language: "js", lines: [
                [["identifier", "x"], ["number", ".5"]]] },
            { tag: "function with a blank before the parenthesis", code: "foo (x)", language: "js", lines: [
                [["function", "foo"], ["plain", " "], ["punctuation", "("], ["identifier", "x"], ["punctuation", ")"]]] },
            { tag: "parenthesis on the next line", code: "foo\n(x)", language: "js", lines: [
                [["identifier", "foo"]], [["punctuation", "("], ["identifier", "x"], ["punctuation", ")"]]] },
            { tag: "scope operator", code: "a::b", language: "cpp", lines: [
                [["identifier", "a"], ["operator", "::"], ["identifier", "b"]]] },
            { tag: "property", code: "key: 1", language: "qml", lines: [
                [["property", "key"], ["operator", ":"], ["plain", " "], ["number", "1"]]] },
            { tag: "conditional middle operand", code: "a ? b : c", language: "js", lines: [
                [["identifier", "a"], ["plain", " "], ["operator", "?"], ["plain", " "], ["property", "b"],
                 ["plain", " "], ["operator", ":"], ["plain", " "], ["identifier", "c"]]] },
            { tag: "method call", code: "obj.size()", language: "js", lines: [
                [["identifier", "obj"], ["punctuation", "."], ["function", "size"], ["punctuation", "()"]]] },
            { tag: "operator and punctuation runs merge", code: "a === b});", language: "js", lines: [
                [["identifier", "a"], ["plain", " "], ["operator", "==="], ["plain", " "], ["identifier", "b"],
                 ["punctuation", "});"]]] },
            { tag: "variables", code: "$HOME @Override a$b @@x $", language: "kotlin", lines: [
                [["variable", "$HOME"], ["plain", " "], ["variable", "@Override"], ["plain", " "],
                 ["identifier", "a$b"], ["plain", " "], ["variable", "@"], ["variable", "@x"], ["plain", " "],
                 ["variable", "$"]]] },
            { tag: "hash is plain in c", code: "#include <stdio.h>", language: "c", lines: [
                [["plain", "#"], ["identifier", "include"], ["plain", " "], ["operator", "<"], ["identifier", "stdio"],
                 ["punctuation", "."], ["identifier", "h"], ["operator", ">"]]] },
            { tag: "keywords, types and literals", code: "readonly property var x: Item", language: "qml", lines: [
                [["keyword", "readonly"], ["plain", " "], ["keyword", "property"], ["plain", " "], ["keyword", "var"],
                 ["plain", " "], ["property", "x"], ["operator", ":"], ["plain", " "], ["type", "Item"]]] },
            { tag: "keyword wins over function", code: "if (undefined) return NaN", language: "js", lines: [
                [["keyword", "if"], ["plain", " "], ["punctuation", "("], ["keyword", "undefined"], ["punctuation", ")"],
                 ["plain", " "], ["keyword", "return"], ["plain", " "], ["keyword", "NaN"]]] },
            { tag: "capitalised words are types", code: "new MyThing2(A, B_c)", language: "js", lines: [
                [["keyword", "new"], ["plain", " "], ["type", "MyThing2"], ["punctuation", "("], ["identifier", "A"],
                 ["punctuation", ","], ["plain", " "], ["identifier", "B_c"], ["punctuation", ")"]]] },
            { tag: "keyword test is case-sensitive", code: "If Void", language: "js", lines: [
                [["type", "If"], ["plain", " "], ["type", "Void"]]] },
            { tag: "white space and stray characters are plain", code: "\ta \\ é\r", language: "js", lines: [
                [["plain", "\t"], ["identifier", "a"], ["plain", " \\ é\r"]]] },
            { tag: "characters past ASCII are plain", code: "x\u00a0\uD83D\uDE00 y", language: "js", lines: [
                [["identifier", "x"], ["plain", "\u00a0\uD83D\uDE00 "], ["identifier", "y"]]] },
        ]
    }

    function test_clike(data) {
        compareLines(data.code, data.language, data.lines)
    }

    // The other families of the general scanner: their word sets and comment markers.
    function test_codeFamilies_data() {
        return [
            { tag: "python triple quotes", code: "\"\"\"doc\"\"\"", language: "python", lines: [
                [["string", "\"\""], ["string", "\"doc\""], ["string", "\"\""]]] },
            { tag: "python definition and comment", code: "def f(x): # note", language: "py", lines: [
                [["keyword", "def"], ["plain", " "], ["function", "f"], ["punctuation", "("], ["identifier", "x"],
                 ["punctuation", ")"], ["operator", ":"], ["plain", " "], ["comment", "# note"]]] },
            { tag: "python words", code: "None self int Exception defined?", language: "python", lines: [
                [["keyword", "None"], ["plain", " "], ["keyword", "self"], ["plain", " "], ["type", "int"],
                 ["plain", " "], ["type", "Exception"], ["plain", " "], ["identifier", "defined"], ["operator", "?"]]] },
            { tag: "python has no block comment", code: "/* x */", language: "python", lines: [
                [["operator", "/*"], ["plain", " "], ["identifier", "x"], ["plain", " "], ["operator", "*/"]]] },
            { tag: "ruby shares the python family", code: "unless nil", language: "rb", lines: [
                [["keyword", "unless"], ["plain", " "], ["keyword", "nil"]]] },
            { tag: "bash", code: "echo $HOME # hi", language: "sh", lines: [
                [["keyword", "echo"], ["plain", " "], ["variable", "$HOME"], ["plain", " "], ["comment", "# hi"]]] },
            { tag: "bash has no literals or types", code: "null String ls -la", language: "bash", lines: [
                [["identifier", "null"], ["plain", " "], ["type", "String"], ["plain", " "], ["keyword", "ls"],
                 ["plain", " "], ["operator", "-"], ["identifier", "la"]]] },
            { tag: "sql", code: "SELECT Users.name FROM t -- c", language: "sql", lines: [
                [["keyword", "SELECT"], ["plain", " "], ["type", "Users"], ["punctuation", "."], ["identifier", "name"],
                 ["plain", " "], ["keyword", "FROM"], ["plain", " "], ["identifier", "t"], ["plain", " "],
                 ["comment", "-- c"]]] },
            { tag: "sql keyword before function, types", code: "count(*) VARCHAR(9) Select", language: "SQL", lines: [
                [["keyword", "count"], ["punctuation", "("], ["operator", "*"], ["punctuation", ")"], ["plain", " "],
                 ["type", "VARCHAR"], ["punctuation", "("], ["number", "9"], ["punctuation", ")"], ["plain", " "],
                 ["type", "Select"]]] },
            { tag: "sql block comment", code: "/* a\nb */ x", language: "sql", lines: [
                [["comment", "/* a"]], [["comment", "b */"], ["plain", " "], ["identifier", "x"]]] },
            { tag: "json", code: "{\"a\": true, \"b\": null}", language: "json", lines: [
                [["punctuation", "{"], ["string", "\"a\""], ["operator", ":"], ["plain", " "], ["keyword", "true"],
                 ["punctuation", ","], ["plain", " "], ["string", "\"b\""], ["operator", ":"], ["plain", " "],
                 ["keyword", "null"], ["punctuation", "}"]]] },
            { tag: "json has no comments", code: "// x # y", language: "json", lines: [
                [["operator", "//"], ["plain", " "], ["identifier", "x"], ["plain", " # "], ["identifier", "y"]]] },
            { tag: "yaml", code: "enabled: yes # on\n- item", language: "yml", lines: [
                [["property", "enabled"], ["operator", ":"], ["plain", " "], ["keyword", "yes"], ["plain", " "],
                 ["comment", "# on"]],
                [["operator", "-"], ["plain", " "], ["identifier", "item"]]] },
        ]
    }

    function test_codeFamilies(data) {
        compareLines(data.code, data.language, data.lines)
    }

    function test_markup_data() {
        return [
            { tag: "element with attribute", code: "<a href='x'>t</a>", language: "html", lines: [
                [["punctuation", "<"], ["tag", "a"], ["plain", " "], ["attribute", "href"], ["operator", "="],
                 ["string", "'x'"], ["punctuation", ">"], ["plain", "t"], ["punctuation", "</"], ["tag", "a"],
                 ["punctuation", ">"]]] },
            { tag: "self-closing then opening", code: "<a/><b>", language: "html", lines: [
                [["punctuation", "<"], ["tag", "a"], ["punctuation", "/><"], ["tag", "b"], ["punctuation", ">"]]] },
            { tag: "doctype is plain", code: "<!DOCTYPE html>", language: "html", lines: [
                [["plain", "<!DOCTYPE html>"]]] },
            { tag: "tag state carries over lines", code: "<div\n  class=\"x\" data-v:a.b>", language: "xml", lines: [
                [["punctuation", "<"], ["tag", "div"]],
                [["plain", "  "], ["attribute", "class"], ["operator", "="], ["string", "\"x\""], ["plain", " "],
                 ["attribute", "data-v:a.b"], ["punctuation", ">"]]] },
            { tag: "comment across lines", code: "<!-- a\nb --> c", language: "html", lines: [
                [["comment", "<!-- a"]], [["comment", "b -->"], ["plain", " c"]]] },
            { tag: "comment inside a tag", code: "<a <!-- c --> b>", language: "svg", lines: [
                [["punctuation", "<"], ["tag", "a"], ["plain", " "], ["comment", "<!-- c -->"], ["plain", " "],
                 ["attribute", "b"], ["punctuation", ">"]]] },
            { tag: "text with a lone angle bracket", code: "a < b &amp; c", language: "vue", lines: [
                [["plain", "a < b &amp; c"]]] },
            { tag: "attribute strings have no escapes", code: "<p t=\"a\\\" u>", language: "html", lines: [
                [["punctuation", "<"], ["tag", "p"], ["plain", " "], ["attribute", "t"], ["operator", "="],
                 ["string", "\"a\\\""], ["plain", " "], ["attribute", "u"], ["punctuation", ">"]]] },
            { tag: "attribute string stops at the line end", code: "<p t=\"a\nb>", language: "html", lines: [
                [["punctuation", "<"], ["tag", "p"], ["plain", " "], ["attribute", "t"], ["operator", "="],
                 ["string", "\"a"]],
                [["attribute", "b"], ["punctuation", ">"]]] },
        ]
    }

    function test_markup(data) {
        compareLines(data.code, data.language, data.lines)
    }

    function test_css_data() {
        return [
            { tag: "selector and declaration", code: ".btn:hover { color: #fff; }", language: "css", lines: [
                [["attribute", ".btn"], ["operator", ":"], ["tag", "hover"], ["plain", " "], ["punctuation", "{"],
                 ["plain", " "], ["property", "color"], ["punctuation", ":"], ["plain", " #"], ["identifier", "fff"],
                 ["punctuation", ";"], ["plain", " "], ["punctuation", "}"]]] },
            { tag: "custom property", code: "a{--main: 1px}", language: "scss", lines: [
                [["tag", "a"], ["punctuation", "{"], ["variable", "--main"], ["punctuation", ":"], ["plain", " "],
                 ["number", "1px"], ["punctuation", "}"]]] },
            { tag: "block state across lines", code: "a {\n  margin: -4px 0 var(--x);\n}", language: "less", lines: [
                [["tag", "a"], ["plain", " "], ["punctuation", "{"]],
                [["plain", "  "], ["property", "margin"], ["punctuation", ":"], ["plain", " "], ["number", "-4px"],
                 ["plain", " "], ["number", "0"], ["plain", " "], ["identifier", "var"], ["punctuation", "("],
                 ["variable", "--x"], ["punctuation", ");"]],
                [["punctuation", "}"]]] },
            { tag: "selector operators", code: "div > p, #id[x=1] *", language: "css", lines: [
                [["tag", "div"], ["plain", " "], ["operator", ">"], ["plain", " "], ["tag", "p"], ["operator", ","],
                 ["plain", " "], ["attribute", "#id"], ["operator", "["], ["tag", "x"], ["operator", "="],
                 ["plain", "1"], ["operator", "]"], ["plain", " "], ["operator", "*"]]] },
            { tag: "percent and a name before a colon with blanks", code: "{ width : 50% }", language: "css", lines: [
                [["punctuation", "{"], ["plain", " "], ["property", "width"], ["plain", " "], ["punctuation", ":"],
                 ["plain", " "], ["number", "50%"], ["plain", " "], ["punctuation", "}"]]] },
            { tag: "comments", code: "/* a */ b /* c\nd */", language: "css", lines: [
                [["comment", "/* a */"], ["plain", " "], ["tag", "b"], ["plain", " "], ["comment", "/* c"]],
                [["comment", "d */"]]] },
            { tag: "a brace in a string does not close the block", code: "{ content: \"}\" }", language: "css", lines: [
                [["punctuation", "{"], ["plain", " "], ["property", "content"], ["punctuation", ":"], ["plain", " "],
                 ["string", "\"}\""], ["plain", " "], ["punctuation", "}"]]] },
            { tag: "no nesting", code: "@media x { a { b: c } d: e }", language: "css", lines: [
                [["plain", "@"], ["tag", "media"], ["plain", " "], ["tag", "x"], ["plain", " "], ["punctuation", "{"],
                 ["plain", " "], ["identifier", "a"], ["plain", " "], ["punctuation", "{"], ["plain", " "],
                 ["property", "b"], ["punctuation", ":"], ["plain", " "], ["identifier", "c"], ["plain", " "],
                 ["punctuation", "}"], ["plain", " "], ["tag", "d"], ["operator", ":"], ["plain", " "], ["tag", "e"],
                 ["plain", " "], ["punctuation", "}"]]] },
        ]
    }

    function test_css(data) {
        compareLines(data.code, data.language, data.lines)
    }

    function test_markdown_data() {
        return [
            { tag: "heading", code: "## Title *x*", language: "md", lines: [[["keyword", "## Title *x*"]]] },
            { tag: "indented heading", code: "  # T", language: "md", lines: [[["keyword", "  # T"]]] },
            { tag: "seven hashes", code: "####### x", language: "md", lines: [[["plain", "####### x"]]] },
            { tag: "hash without a blank", code: "#tag", language: "md", lines: [[["plain", "#tag"]]] },
            { tag: "quote after a list marker", code: "- > note", language: "md", lines: [
                [["operator", "- "], ["comment", "> note"]]] },
            { tag: "quote", code: "  > a `b`", language: "markdown", lines: [[["comment", "  > a `b`"]]] },
            { tag: "numbered item", code: "1. item", language: "md", lines: [[["operator", "1. "], ["plain", "item"]]] },
            { tag: "marker needs a blank", code: "-x", language: "md", lines: [[["plain", "-x"]]] },
            { tag: "six hashes", code: "###### x", language: "md", lines: [[["keyword", "###### x"]]] },
            { tag: "non-breaking space after the hash", code: "#\u00a0T", language: "md", lines: [
                [["keyword", "#\u00a0T"]]] },
            { tag: "long number and a tab", code: "12.\titem", language: "md", lines: [
                [["operator", "12.\t"], ["plain", "item"]]] },
            { tag: "indented plus marker", code: "  + x", language: "md", lines: [[["operator", "  + "], ["plain", "x"]]] },
            { tag: "parenthesis is no marker", code: "1) x", language: "md", lines: [[["plain", "1) x"]]] },
            { tag: "inline runs", code: "Use `x` and **y** [a](b)", language: "md", lines: [
                [["plain", "Use "], ["string", "`x`"], ["plain", " and "], ["keyword", "**y**"], ["plain", " "],
                 ["attribute", "[a](b)"]]] },
            { tag: "bold item, empty code", code: "* **b**``", language: "md", lines: [
                [["operator", "* "], ["keyword", "**b**"], ["string", "``"]]] },
            { tag: "nothing carries", code: "`a\nb`", language: "md", lines: [[["plain", "`a"]], [["plain", "b`"]]] },
            { tag: "fences are ordinary lines", code: "```js\nlet x", language: "md", lines: [
                [["string", "``"], ["plain", "`js"]], [["plain", "let x"]]] },
        ]
    }

    function test_markdown(data) {
        compareLines(data.code, data.language, data.lines)
    }

    function test_plain_data() {
        return [
            { tag: "empty text", code: "", language: "txt", lines: [[]] },
            { tag: "absent text", code: undefined, language: "js", lines: [[]] },
            { tag: "null text", code: null, language: "css", lines: [[]] },
            { tag: "empty text in markup", code: "", language: "html", lines: [[]] },
            { tag: "trailing line feed", code: "a\n", language: "plaintext", lines: [[["plain", "a"]], []] },
            { tag: "whole line is one token", code: "  if (x) <b>\t", language: "text", lines: [
                [["plain", "  if (x) <b>\t"]]] },
            { tag: "unknown language", code: "if x", language: "cobol", lines: [[["plain", "if x"]]] },
            { tag: "number as code", code: 42, language: "js", lines: [[["number", "42"]]] },
            { tag: "carriage returns stay on their line", code: "a\r\nb", language: "txt", lines: [
                [["plain", "a\r"]], [["plain", "b"]]] },
        ]
    }

    function test_plain(data) {
        compareLines(data.code, data.language, data.lines)
    }

    // Whatever the text, every character lands in exactly one token and runs merge.
    function test_invariants_data() {
        const sample = "import QtQuick\n/* c */ Item { id: a; width: 1.5e3 // x\n  property string s: \"q\\\"\" + 'r'\n"
                     + "}\n<div a=\"1\">&lt;</div><!-- x\n-->\n.a:b { c: -1px; --d: e }\n# H\n- [l](u) `c` **b**\n"
                     + "SELECT * FROM t -- c\n$x @y ::: +++ ((( é \t\r\n\n\\"
        const rows = []
        const languages = ["js", "python", "bash", "sql", "json", "yaml", "html", "css", "md", "txt"]
        for (let i = 0; i < languages.length; ++i)
            rows.push({ tag: languages[i], language: languages[i], code: sample })
        return rows
    }

    function test_invariants(data) {
        const input = data.code.split("\n")
        const lines = Tokenizer.tokenize(data.code, data.language)
        compare(lines.length, input.length)
        for (let l = 0; l < lines.length; ++l) {
            let joined = ""
            for (let t = 0; t < lines[l].length; ++t) {
                const token = lines[l][t]
                verify(token.text.length > 0, "line " + (l + 1) + ": empty token")
                joined += token.text
                if (t > 0 && ["plain", "operator", "punctuation"].indexOf(token.type) >= 0)
                    verify(lines[l][t - 1].type !== token.type, "line " + (l + 1) + ": unmerged " + token.type)
            }
            compare(joined, input[l], "line " + (l + 1))
        }
    }

    // A comment or tag left open by one call must not leak into the next.
    function test_callsAreIndependent() {
        Tokenizer.tokenize("/* open", "js")
        Tokenizer.tokenize("<a", "html")
        Tokenizer.tokenize("/* open", "css")
        Tokenizer.tokenize("a {", "css")
        compareLines("x", "js", [[["identifier", "x"]]])
        compareLines("b c", "html", [[["plain", "b c"]]])
        compareLines("x", "css", [[["tag", "x"]]])
    }

    // Equal tokens of one call share a record: writing to one must not change the others.
    function test_recordsAreReadOnly() {
        const lines = Tokenizer.tokenize("a a\na", "js")
        try {
            lines[0][0].text = "b"
            lines[0][0].type = "keyword"
        } catch (error) {
            // Strict code throws; either way nothing changes.
        }
        compare(show(pairs(lines)), show([[["identifier", "a"], ["plain", " "], ["identifier", "a"]],
                                          [["identifier", "a"]]]))
        lines[1].push({ type: "plain", text: "!" })
        compare(lines[1].length, 2, "the lines themselves are plain arrays")
    }

    // Every alias scans as its family: a probe that each family reads differently.
    function test_aliasesScanAsTheirFamily_data() {
        const ids = "javascript js jsx mjs cjs node react typescript ts tsx qml java c cpp c++ cxx cc h hpp csharp cs c# "
                  + "go golang rust rs kotlin kt swift scala dart php python py ruby rb bash shell sh zsh bashrc sql json "
                  + "yaml yml html xml svg vue htm angular css scss sass less markdown md plaintext text txt"
        return ids.split(" ").map(function(id) { return { tag: id, language: id } })
    }

    function test_aliasesScanAsTheirFamily(data) {
        const probe = "# a // b -- c\n<d e=1> { f: 2px } `g` **h** def echo"
        const canonical = { clike: "js", python: "py", bash: "sh", sql: "sql", json: "json", yaml: "yml",
                            html: "html", css: "css", markdown: "md", plaintext: "txt" }
        const seen = []
        for (const family in canonical) {
            const text = show(pairs(Tokenizer.tokenize(probe, canonical[family])))
            verify(seen.indexOf(text) < 0, family + " reads the probe as another family does")
            seen.push(text)
        }
        compare(show(pairs(Tokenizer.tokenize(probe, data.language))),
                show(pairs(Tokenizer.tokenize(probe, canonical[Tokenizer.familyOf(data.language)]))))
    }

    function test_familyOf_data() {
        return [
            { tag: "js", language: "js", family: "clike" },
            { tag: "upper case", language: "JavaScript", family: "clike" },
            { tag: "blanks around", language: "  ts \t", family: "clike" },
            { tag: "c++", language: "C++", family: "clike" },
            { tag: "c#", language: "c#", family: "clike" },
            { tag: "qml", language: "qml", family: "clike" },
            { tag: "ruby", language: "ruby", family: "python" },
            { tag: "zsh", language: "zsh", family: "bash" },
            { tag: "sql", language: "Sql", family: "sql" },
            { tag: "json", language: "json", family: "json" },
            { tag: "yml", language: "yml", family: "yaml" },
            { tag: "angular", language: "angular", family: "html" },
            { tag: "sass", language: "sass", family: "css" },
            { tag: "md", language: "md", family: "markdown" },
            { tag: "txt", language: "txt", family: "plaintext" },
            { tag: "unknown", language: "cobol", family: "plaintext" },
            { tag: "inner blank", language: "java script", family: "plaintext" },
            { tag: "empty", language: "", family: "plaintext" },
            { tag: "undefined", language: undefined, family: "plaintext" },
            { tag: "null", language: null, family: "plaintext" },
            { tag: "zero", language: 0, family: "plaintext" },
            { tag: "false", language: false, family: "plaintext" },
            { tag: "object member name", language: "constructor", family: "plaintext" },
            { tag: "prototype name", language: "__proto__", family: "plaintext" },
            { tag: "list, as String() joins it", language: [["js"]], family: "clike" },
            { tag: "list that holds itself", language: cyclicList(), family: "plaintext" },
            { tag: "deeply nested list", language: deepList(), family: "plaintext" },
        ]
    }

    function test_familyOf(data) {
        compare(Tokenizer.familyOf(data.language), data.family)
    }

    function test_aliasTable() {
        const ids = "javascript js jsx mjs cjs node react typescript ts tsx qml java c cpp c++ cxx cc h hpp csharp cs c# "
                  + "go golang rust rs kotlin kt swift scala dart php python py ruby rb bash shell sh zsh bashrc sql json "
                  + "yaml yml html xml svg vue htm angular css scss sass less markdown md plaintext text txt"
        const list = ids.split(" ")
        compare(list.length, 60)
        for (let i = 0; i < list.length; ++i) {
            const expected = i < 32 ? "clike" : i < 36 ? "python" : i < 41 ? "bash" : i < 42 ? "sql" : i < 43 ? "json"
                           : i < 45 ? "yaml" : i < 51 ? "html" : i < 55 ? "css" : i < 57 ? "markdown" : "plaintext"
            compare(Tokenizer.familyOf(list[i]), expected, list[i])
        }
    }

    function test_parseHighlightLines_data() {
        return [
            { tag: "list and range", raw: "3,5-7,12", lines: [3, 5, 6, 7, 12] },
            { tag: "reversed range and repeat", raw: "7-5, 6", lines: [5, 6, 7] },
            { tag: "blanks around the dash", raw: " 3 - 5 ", lines: [3, 4, 5] },
            { tag: "junk, zero and leading zeros", raw: "x, 2,, 0, 007", lines: [0, 2, 7] },
            { tag: "malformed parts", raw: "1-2-3, 3-, -3, +4, 2.5, 3 4", lines: [] },
            { tag: "unsorted", raw: "9,1,4-2", lines: [1, 2, 3, 4, 9] },
            { tag: "empty", raw: "", lines: [] },
            { tag: "undefined", raw: undefined, lines: [] },
            { tag: "null", raw: null, lines: [] },
            { tag: "number zero is absent", raw: 0, lines: [] },
            { tag: "number", raw: 4, lines: [4] },
            { tag: "array", raw: [3, 5], lines: [3, 5] },
            { tag: "nested array, as String() joins it", raw: [3, [5, "7-8", null]], lines: [3, 5, 7, 8] },
            { tag: "array that holds itself", raw: cyclicList(), lines: [] },
            { tag: "deeply nested array", raw: deepList(), lines: [] },
            { tag: "capped at the limit", raw: "8-999999999", limit: 10, lines: [8, 9, 10] },
            { tag: "reversed range capped", raw: "999999999-9", limit: 10, lines: [9, 10] },
            { tag: "range beyond the limit", raw: "20-30", limit: 10, lines: [] },
            { tag: "single numbers stay exact", raw: "50, 2-3", limit: 10, lines: [2, 3, 50] },
            { tag: "ordinary range under the limit", raw: "2-4", limit: 10, lines: [2, 3, 4] },
            // Past 2^53 adding one no longer changes a number: these once looped for ever.
            { tag: "number past 2^53 is the cap", raw: "99999999999999999", lines: [100000] },
            { tag: "number past 2^53 twice", raw: "99999999999999999,99999999999999998", lines: [100000] },
            { tag: "number past 2^53 stays past the lines", raw: "99999999999999999, 2", limit: 10,
              lines: [2, 100000] },
            { tag: "ceiling follows a long text", raw: "99999999999999999", limit: 250000, lines: [250001] },
            { tag: "range ends past 2^53", raw: "99999999999999999-99999999999999990, 9-99999999999999999",
              limit: 10, lines: [9, 10] },
            { tag: "four hundred digits", raw: "9".repeat(400) + ", " + "9".repeat(400) + "-1", limit: 3,
              lines: [1, 2, 3, 100000] },
            // A bound past any line count once let a number past 2^53 loop for ever.
            { tag: "limit past every line count", raw: "99999999999999999, 2", limit: 1e300,
              lines: [2, 2147483648] },
            { tag: "infinite limit is no limit", raw: "3-1", limit: Infinity, lines: [1, 2, 3] },
            { tag: "limit that is not a number", raw: "2-4", limit: "3", lines: [2, 3, 4] },
            { tag: "limit NaN", raw: "2-4", limit: NaN, lines: [2, 3, 4] },
            { tag: "negative limit", raw: "2-4", limit: -1, lines: [2, 3, 4] },
        ]
    }

    function test_codeThatIsAList_data() {
        return [
            { tag: "list, as String() joins it", code: ["a", ["b", null]], lines: [[["plain", "a,b,"]]] },
            { tag: "list that holds itself", code: cyclicList(), lines: [[]] },
            { tag: "deeply nested list", code: deepList(), lines: [[]] },
        ]
    }

    function test_codeThatIsAList(data) {
        compare(show(pairs(Tokenizer.tokenize(data.code, "txt"))), show(data.lines))
        const lazy = Tokenizer.tokenizeLazily(data.code, cyclicList())
        compare(show(pairs([lazy[0]])), show([data.lines[0]]))
    }

    function test_parseHighlightLines(data) {
        const lines = data.limit === undefined ? Tokenizer.parseHighlightLines(data.raw)
                                               : Tokenizer.parseHighlightLines(data.raw, data.limit)
        compare(show(lines), show(data.lines))
    }

    // One line of a megabyte that makes a backtracking scan retry from every
    // position; the inline runs are still found where they are.
    function test_markdownInlineIsLinear_data() {
        const size = 1 << 20
        return [
            { tag: "open brackets", line: "[".repeat(size) },
            { tag: "links without a target", line: "[a](".repeat(size / 4) },
            { tag: "brackets without a link", line: "[a]".repeat(size / 3) },
            { tag: "bold without an end", line: "**a*".repeat(size / 4) },
            { tag: "open backticks then a link", line: "`" + "x".repeat(size) + "[a](b)" },
        ]
    }

    function test_markdownInlineIsLinear(data) {
        // Beside a tenth of the same line.
        const tenth = data.line.slice(0, data.line.length / 10)
        const lines = Pace.within(testCase, "the line", () => Tokenizer.tokenize(data.line + "\n- [l](u) `c` **b**", "md"),
                                  () => Tokenizer.tokenize(tenth + "\n- [l](u) `c` **b**", "md"), Pace.tenth)
        let joined = ""
        for (let t = 0; t < lines[0].length; ++t)
            joined += lines[0][t].text
        compare(joined.length, data.line.length)
        verify(joined === data.line, "every character in one token")
        compare(show(pairs([lines[1]])), show([[["operator", "- "], ["attribute", "[l](u)"], ["plain", " "],
                                                ["string", "`c`"], ["plain", " "], ["keyword", "**b**"]]]))
    }

    // Without a line count a huge range stops at 100,000, a number past it counts
    // as 100,000, and repeating a range costs nothing more.
    function test_parseHighlightLinesUnbounded() {
        // Beside the one range that gives the same lines.
        const lines = Pace.within(testCase, "the ranges",
                                  () => Tokenizer.parseHighlightLines("1-999999999, 5-999999999, 999999999-1, 100001"),
                                  () => Tokenizer.parseHighlightLines("1-100000"))
        compare(lines.length, 100000)
        compare(lines[0], 1)
        compare(lines[99999], 100000)
    }
}
