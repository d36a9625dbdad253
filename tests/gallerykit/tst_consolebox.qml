import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit

TestCase {
    id: testCase
    name: "ConsoleBox"
    width: 600
    height: 400
    when: windowShown


    Component {
        id: boxComponent
        ConsoleBox {}
    }

    // I18n's settings store needs the application's identity first.
    function initTestCase() {
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
    }

    function cleanup() {
        I18n.select("en")
        Theme.scheme = "light"
    }

    function test_appearance() {
        const box = createTemporaryObject(boxComponent, testCase)
        compare(box.implicitWidth, 420)
        compare(box.implicitHeight, 56)
        compare(box.radius, Foundation.borderRadiusMedium)
        compare(box.color, Theme.semantic.backgroundBold)
        const label = box.children[0]
        compare(label.x, 12)
        compare(label.y, 12)
        compare(label.width, 396)
        compare(label.text, "console")
        compare(label.color, Theme.semantic.textSubtlest)
        compare(label.font.family, Theme.monoFontFamily)
        compare(label.font.pixelSize, 12)
        compare(label.lineHeight, 1.4)
        Theme.scheme = "dark"
        compare(box.color, Theme.semantic.backgroundBold)
    }

    // Every line also reaches the real console (QDEBUG lines of the test log).
    function test_keepsTheLastFiveLines() {
        const box = createTemporaryObject(boxComponent, testCase)
        const before = box.lines
        for (let i = 1; i <= 6; ++i) {
            box.log("line " + i)
        }
        compare(box.lines, ["line 2", "line 3", "line 4", "line 5", "line 6"])
        compare(before, [], "the list is replaced, never changed in place")
        compare(box.children[0].text, "line 2\nline 3\nline 4\nline 5\nline 6")
        compare(box.children[0].color, Theme.semantic.textDefault)
    }

    function test_valuesKeptAsLogged() {
        const box = createTemporaryObject(boxComponent, testCase)
        box.log(3)
        box.log(true)
        compare(box.lines, [3, true])
        compare(box.children[0].text, "3\ntrue")
    }

    // Every logged value shows in its text form, those without one included.
    function test_textForm_data() {
        return [
            { tag: "null", value: null, text: "null" },
            { tag: "undefined", value: undefined, text: "undefined" },
            { tag: "empty string", value: "", text: "" },
            { tag: "list", value: [1, null], text: "1," },
            { tag: "object without prototype", value: Object.create(null), text: "[object Object]" },
        ]
    }

    function test_textForm(data) {
        const box = createTemporaryObject(boxComponent, testCase)
        box.log("first")
        box.log(data.value)
        compare(box.lines.length, 2)
        verify(box.lines[1] === data.value, "stored unchanged")
        compare(box.children[0].text, "first\n" + data.text)
    }

    function selfHolding() {
        const list = [1]
        list.push(list)
        return list
    }

    function longList() {
        const list = []
        list.length = 1e9
        list[0] = "one"
        return list
    }

    function throwing() {
        return { toString() { throw new Error("no text") } }
    }

    // Values a host page can log: each is stored as given and shown as a bounded
    // line in the console's form, and none throws or ends the process.
    function test_outsideValues_data() {
        return [
            { tag: "list holding itself", value: selfHolding(), text: "[1,[Circular]]" },
            { tag: "nested list holding the outer one", value: (() => { const l = [1]; l.push([2, l]); return l })(),
              text: "[1,[2,[Circular]]]" },
            { tag: "list of length 1e9", value: longList(), start: "[one,undefined,", end: ",…]" },
            { tag: "record of length 1e9", value: { length: 1e9, 0: "one" }, text: "[object Object]" },
            { tag: "throwing toString", value: throwing(), text: "[object Object]" },
            { tag: "list holding a throwing toString", value: [1, throwing(), selfHolding()],
              text: "[1,[object Object],[1,[Circular]]]" },
            { tag: "no prototype", value: Object.create(null), text: "[object Object]" },
            { tag: "null", value: null, text: "null" },
            { tag: "undefined", value: undefined, text: "undefined" },
        ]
    }

    function test_outsideValues(data) {
        const box = createTemporaryObject(boxComponent, testCase)
        box.log(data.value)
        verify(box.lines[0] === data.value, "stored unchanged")
        const text = box.children[0].text
        if (data.text !== undefined) {
            compare(text, data.text)
        } else {
            verify(text.startsWith(data.start), text.slice(0, 40))
            verify(text.endsWith(data.end), text.slice(-40))
            verify(text.length < 20000, "bounded: " + text.length)
        }
    }

    function test_growsWithWrappedLines() {
        const box = createTemporaryObject(boxComponent, testCase, { width: 200 })
        const line = "word ".repeat(40) + "x".repeat(80)
        box.log(line)
        const label = box.children[0]
        verify(label.lineCount > 3)
        verify(label.implicitWidth <= 176 + 1 || label.width === 176)
        compare(box.implicitHeight, label.implicitHeight + 24)
    }

    function test_placeholderFollowsLanguage() {
        const box = createTemporaryObject(boxComponent, testCase)
        I18n.productCatalogs = { ko: { "ui.console": "콘솔" } }
        I18n.select("ko")
        compare(box.placeholder, "콘솔")
        box.log("x")
        I18n.select("en")
        compare(box.children[0].text, "x", "logged lines stay as logged")
        I18n.productCatalogs = {}
    }

    function test_samplesRun_data() {
        return [
            { tag: "ordinary run", samples: false, log: false, visible: true },
            { tag: "samples run, empty", samples: true, log: false, visible: false },
            { tag: "samples run, logged", samples: true, log: true, visible: true },
        ]
    }

    // The argument lookup feeds renderSamples; the test binary cannot take the option.
    function test_samplesRun(data) {
        compare(createTemporaryObject(boxComponent, testCase).renderSamples,
                Qt.application.arguments.indexOf("--render-samples") >= 0)
        // Without a parent the box's own visibility is what `visible` reads.
        const box = createTemporaryObject(boxComponent, null, { renderSamples: data.samples })
        if (data.log) {
            box.log("done")
        }
        compare(box.visible, data.visible)
    }
}
