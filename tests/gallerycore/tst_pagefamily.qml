import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

TestCase {
    id: testCase
    name: "PageFamily"
    visible: true
    when: windowShown
    width: 800
    height: 600

    // Texts a page reads, in both languages, in the product catalog's shape.
    readonly property var pageTexts: ({
        en: {
            "sample.family.changedLog": "changed: %1 (valid: %2)",
            "sample.family.clickedLog": "clicked",
            "sample.family.save": "Save",
            "sample.family.focus": "moves the focus to the button",
            "sample.family.blur": "takes the focus away",
            "sample.family.click": "clicks it from code"
        },
        ko: {
            "sample.family.changedLog": "변경: %1 (유효: %2)",
            "sample.family.clickedLog": "클릭됨",
            "sample.family.save": "저장",
            "sample.family.focus": "버튼으로 포커스를 옮깁니다",
            "sample.family.blur": "포커스를 해제합니다",
            "sample.family.click": "코드에서 클릭합니다"
        }
    })
    property var savedCatalogs
    property string savedForced

    function initTestCase() {
        // The translator keeps the language in the platform settings store, which needs these.
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
        savedCatalogs = I18n.productCatalogs
        savedForced = I18n.forced
        I18n.productCatalogs = pageTexts
    }

    function cleanupTestCase() {
        I18n.productCatalogs = savedCatalogs
        I18n.forced = savedForced
    }

    function init() {
        I18n.forced = "en"
    }

    function test_consoleCall_data() {
        return [
            { tag: "two placeholders", text: "changed: %1 (valid: %2)", args: ["detail.value", "detail.isValid"],
              expected: 'console.log("changed: " + detail.value + " (valid: " + detail.isValid + ")")' },
            { tag: "ends with the placeholder", text: "blured: status %1", args: ["detail.status"],
              expected: 'console.log("blured: status " + detail.status)' },
            { tag: "worked example", text: "rejected: %1 (%2)", args: ["detail.file.name", "detail.reason"],
              expected: 'console.log("rejected: " + detail.file.name + " (" + detail.reason + ")")' },
            { tag: "starts with a placeholder", text: "%1 selected", args: ["choice"],
              expected: 'console.log("" + choice + " selected")' },
            { tag: "no placeholder", text: "opened", args: [],
              expected: 'console.log("opened")' },
            { tag: "percent after the placeholder", text: "changed: %1%", args: ["value"],
              expected: 'console.log("changed: " + value + "%")' },
            { tag: "quotes are escaped", text: "said \"%1\"", args: ["x"],
              expected: 'console.log("said \\"" + x + "\\"")' },
            { tag: "korean", text: "변경: %1", args: ["detail.value"],
              expected: 'console.log("변경: " + detail.value)' }
        ]
    }

    function test_consoleCall(data) {
        compare(PageFamily.consoleCall(data.text, data.args), data.expected)
    }

    function test_inlineConsoleCall_data() {
        return [
            { tag: "ends with the placeholder", text: "selected: %1", arg: "value",
              expected: 'console.log("selected: " + value + "")' },
            { tag: "inside", text: "step %1 of 4", arg: "index",
              expected: 'console.log("step " + index + " of 4")' },
            { tag: "none", text: "toggled", arg: "x", expected: 'console.log("toggled")' }
        ]
    }

    function test_inlineConsoleCall(data) {
        compare(PageFamily.inlineConsoleCall(data.text, data.arg), data.expected)
    }

    function test_logExprFollowsTheLanguage() {
        compare(PageFamily.logExpr("sample.family.changedLog", "detail.value", "detail.isValid"),
                'console.log("changed: " + detail.value + " (valid: " + detail.isValid + ")")')
        I18n.forced = "ko"
        compare(PageFamily.logExpr("sample.family.changedLog", "detail.value", "detail.isValid"),
                'console.log("변경: " + detail.value + " (유효: " + detail.isValid + ")")')
        compare(PageFamily.logExpr("sample.family.clickedLog"), 'console.log("클릭됨")')
        // A missing key prints the key itself, as the canvas shows it.
        compare(PageFamily.logExpr("sample.family.missing"), 'console.log("sample.family.missing")')
    }

    function test_callLine_data() {
        return [
            { tag: "padded", call: "actionButton.setFocus()", column: 28, comment: "focus", effect: undefined,
              expected: "actionButton.setFocus()     // focus" },
            { tag: "exactly at the column", call: "a.b()", column: 5, comment: "c", effect: undefined,
              expected: "a.b()   // c" },
            { tag: "too long", call: "upload.removeFile(upload.getFile(0).id)", column: 24, comment: "removes", effect: "",
              expected: "upload.removeFile(upload.getFile(0).id)   // removes" },
            { tag: "with effect", call: "qty.stepUp()", column: 16, comment: "adds one step", effect: "3",
              expected: "qty.stepUp()    // adds one step    → 3" }
        ]
    }

    function test_callLine(data) {
        compare(PageFamily.callLine(data.call, data.column, data.comment, data.effect), data.expected)
    }

    function test_resultLine_data() {
        return [
            { tag: "bool", name: "checkValidity", value: true, expected: "checkValidity() → true" },
            { tag: "valid status", name: "getStatus", value: "", expected: 'getStatus() → ""' },
            { tag: "status", name: "getStatus", value: "valueMissing", expected: 'getStatus() → "valueMissing"' },
            { tag: "count", name: "fields", value: 3, expected: "fields() → 3" },
            { tag: "object", name: "values", value: { name: "Kim", age: 3 }, expected: 'values() → {"name":"Kim","age":3}' },
            { tag: "null", name: "field", value: null, expected: "field() → null" },
            { tag: "undefined", name: "field", value: undefined, expected: "field() → undefined" }
        ]
    }

    function test_resultLine(data) {
        compare(PageFamily.resultLine(data.name, data.value), data.expected)
    }

    function test_readBack() {
        compare(PageFamily.readBackTerm("tip.isOpen", false), "tip.isOpen === false")
        compare(PageFamily.readBackTerm("nameField.value", "Kim"), 'nameField.value === "Kim"')
        compare(PageFamily.readBack([["qty.value", 3], ["qty.hasFocus", true]]), "qty.value === 3   qty.hasFocus === true")
        compare(PageFamily.readBack([]), "")
    }

    function test_printRules_data() {
        return [
            { tag: "enumeration at its default", value: PageFamily.unlessDefault("default", "default"), expected: undefined },
            { tag: "enumeration off its default", value: PageFamily.unlessDefault("primary", "default"), expected: "primary" },
            { tag: "number at its default", value: PageFamily.unlessDefault(4, 4), expected: undefined },
            { tag: "bool false", value: PageFamily.whenTrue(false), expected: undefined },
            { tag: "bool true", value: PageFamily.whenTrue(true), expected: true },
            { tag: "default-true bool on", value: PageFamily.whenFalse(true), expected: undefined },
            { tag: "default-true bool off", value: PageFamily.whenFalse(false), expected: false },
            { tag: "empty text", value: PageFamily.whenText(""), expected: undefined },
            { tag: "text", value: PageFamily.whenText("Name"), expected: "Name" },
            { tag: "max at 0", value: PageFamily.whenAbove(0, 0), expected: undefined },
            { tag: "max above 0", value: PageFamily.whenAbove(5, 0), expected: 5 },
            { tag: "decimals automatic", value: PageFamily.whenAtLeast(-1, 0), expected: undefined },
            { tag: "decimals 0", value: PageFamily.whenAtLeast(0, 0), expected: 0 },
            { tag: "glyph off", value: PageFamily.whenOn(false, "Icons.inputSearch"), expected: undefined },
            { tag: "glyph on", value: PageFamily.whenOn(true, "Icons.inputSearch"), expected: "Icons.inputSearch" }
        ]
    }

    function test_printRules(data) {
        compare(data.value, data.expected)
    }

    // A page built by the family: arguments, rows, generated and written-out code, gated
    // method buttons and handlers, read-back line and console.
    Component {
        id: fixture
        FamilyFixture {}
    }

    function page(feature) {
        const story = createTemporaryObject(fixture, testCase, { feature: feature || {} })
        verify(story !== null)
        return story
    }

    function record(id) {
        return FeatureCatalog.groups["button/methods"].find(r => r.id === id)
    }

    function test_unfocusedPage() {
        const story = page()
        compare(story.visibleControls.map(r => r.name), ["text", "variant", "disabled"])
        for (const name of ["method-setFocus", "method-setBlur", "method-setClick"])
            verify(Find.childNamed(story, name).visible, name)
        compare(story.snippet(), [
            'KyButton { id: actionButton; text: "Save"; variant: "primary" }',
            "",
            "actionButton.setFocus()    // moves the focus to the button",
            "actionButton.setBlur()     // takes the focus away",
            "actionButton.setClick()    // clicks it from code"
        ].join("\n"))
        compare(Find.childNamed(story, "readback").text, "actionButton.activeFocus === false")
    }

    function test_codeFollowsArguments() {
        const story = page()
        story.args.variant = "default"
        story.args.disabled = true
        compare(story.snippet().split("\n")[0], 'KyButton { id: actionButton; text: "Save"; disabled: true }')
        I18n.forced = "ko"
        compare(story.snippet().split("\n")[0], 'KyButton { id: actionButton; text: "저장"; disabled: true }')
        compare(story.snippet().split("\n")[2], "actionButton.setFocus()    // 버튼으로 포커스를 옮깁니다")
    }

    function test_focusedMethodRoute_data() {
        return [
            { tag: "setFocus", id: "button/methods", shown: ["method-setFocus"], lines: 3 },
            { tag: "setBlur with its dependency", id: "button/methods/setBlur", shown: ["method-setFocus", "method-setBlur"], lines: 4 },
            { tag: "setClick", id: "button/methods/setClick", shown: ["method-setClick"], lines: 3 }
        ]
    }

    function test_focusedMethodRoute(data) {
        const story = page(record(data.id))
        for (const name of ["method-setFocus", "method-setBlur", "method-setClick"])
            compare(Find.childNamed(story, name).visible, data.shown.indexOf(name) >= 0, name)
        const lines = story.snippet().split("\n")
        compare(lines.length, data.lines, story.snippet())
        verify(lines[0].startsWith("KyButton {"))
        compare(story.visibleControls.length, 0, "no row on a methods route")
    }

    function test_methodButtonsAct() {
        const story = page()
        const button = Find.childNamed(story, "subject")
        mouseClick(Find.childNamed(story, "method-setFocus"))
        verify(button.activeFocus)
        tryCompare(Find.childNamed(story, "readback"), "text", "actionButton.activeFocus === true")
        mouseClick(Find.childNamed(story, "method-setClick"))
        compare(Find.childNamed(story, "output").lines, ["clicked"])
    }

    function test_gatedHandler() {
        // On a route focused on another signal, the handler stays connected but writes nothing.
        const story = page({ id: "x/events/other", member: "other", group: "events", peers: ["clicked", "other"], dependencies: [] })
        Find.childNamed(story, "subject").setClick()
        compare(Find.childNamed(story, "output").lines, [])
        const open = page()
        I18n.forced = "ko"
        Find.childNamed(open, "subject").setClick()
        compare(Find.childNamed(open, "output").lines, ["클릭됨"])
    }
}
