import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The colour-picker pages in the gallery's case view: loading in both languages and
// schemes, code texts, focused routes, console lines, the overview's write-back and
// the method buttons with their read-back.
// With KYRANE_SNAPSHOT_DIR set, every route's canvas is also saved there as a PNG.
Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase
        name: "ColorpickerPages"
        host: root
        component: "Colorpicker"
        reducedMotion: true
        catalogMessages: true

        function test_routeList() {
            compare(routeIds(), [
                "colorpicker/overview", "colorpicker/format", "colorpicker/inline",
                "colorpicker/state", "colorpicker/properties/readonly", "colorpicker/properties/hideOpacity",
                "colorpicker/properties/trigger",
                "colorpicker/events", "colorpicker/events/opened", "colorpicker/events/closed",
                "colorpicker/events/formatChange",
                "colorpicker/methods", "colorpicker/methods/close", "colorpicker/methods/setColor"])
        }

        function test_overviewImportsAndDocs() {
            const view = open("colorpicker/overview")
            compare(view.importLines, ["import Kyrane.Core.Colorpicker", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.colorpicker.overview"))
            verify(view.story.docs.indexOf("## Properties") >= 0)
            compare(view.story.controls.find(r => r.name === "format").options, ["hex", "rgb", "hsb"])
        }

        function test_code_data() {
            return [
                { tag: "colorpicker/overview", code: "KyColorpicker { showText: true }" },
                { tag: "colorpicker/format", code: [
                    'KyColorpicker { value: "#1e90ff"; showText: true }',
                    'KyColorpicker { value: "#1e90ff"; format: "rgb"; showText: true }',
                    'KyColorpicker { value: "#1e90ff"; format: "hsb"; showText: true }'].join("\n") },
                { tag: "colorpicker/inline",
                  code: 'KyColorpicker { inline: true; value: "#ff7a00"; onChanged: (detail) => console.log(detail.value) }' },
                { tag: "colorpicker/events", code: [
                    "KyColorpicker {",
                    '    value: "#5A2A82"; showText: true',
                    '    onChanged: (detail) => console.log("changed: " + detail.value + " · opacity " + detail.opacity)',
                    "}"].join("\n") }
            ]
        }

        function test_code(data) {
            compare(open(data.tag).codeText, data.code)
        }

        function test_wholeCode_data() {
            return [
                { tag: "colorpicker/events", code: [
                    "KyColorpicker {",
                    '    value: "#5A2A82"; showText: true',
                    '    onChanged: (detail) => console.log("changed: " + detail.value + " · opacity " + detail.opacity)',
                    '    onOpened: console.log("opened")',
                    '    onClosed: console.log("closed")',
                    '    onFormatChange: (detail) => console.log("format: " + detail.format)',
                    "}"].join("\n") },
                { tag: "colorpicker/methods", code: [
                    'KyColorpicker { id: brand; value: "#5A2A82"; showText: true }',
                    "",
                    "brand.open()                        // open the panel",
                    "brand.close()                       // close it",
                    'brand.setColor("#1e90ff")           // set a color',
                    'brand.setColor("#1e90ff", "rgb")    // set a color and switch the format'].join("\n") },
                { tag: "colorpicker/state", code: [
                    'KyColorpicker { value: "#5A2A82"; showText: true; disabled: true }',
                    'KyColorpicker { value: "#5A2A82"; showText: true; readonly: true }',
                    'KyColorpicker { value: "#5A2A82"; showText: true; hideOpacity: true }',
                    'KyColorpicker { value: "#5A2A82"; showText: true; trigger: "hover" }'].join("\n") }
            ]
        }

        function test_wholeCode(data) {
            compare(open(data.tag, true).codeText, data.code)
        }

        function test_koreanComments() {
            I18n.forced = "ko"
            const code = open("colorpicker/methods", true).codeText.split("\n")
            compare(code[2], "brand.open()                        // 패널 열기")
        }

        function test_formatTexts() {
            const view = open("colorpicker/format")
            compare(["sample-hex", "sample-rgb", "sample-hsb"].map(n => child(view, n).formattedValue),
                    ["#1e90ff", "rgb(30, 144, 255)", "hsb(210, 88%, 100%)"])
        }

        function test_overviewFollowsRows() {
            const view = open("colorpicker/overview")
            setRow(view, "format", "rgb")
            setRow(view, "hideOpacity", true)
            compare(view.codeText, 'KyColorpicker { format: "rgb"; showText: true; hideOpacity: true }')
            setRow(view, "trigger", "hover")
            compare(view.codeText.split("\n"), ["KyColorpicker {", '    format: "rgb"', "    showText: true",
                                                '    trigger: "hover"', "    hideOpacity: true", "}"])
        }

        // A colour picked in the panel goes back into the value row, in the current notation,
        // and a later row change still reaches the picker.
        function test_overviewWriteBack() {
            const view = open("colorpicker/overview")
            const picker = child(view, "subject")
            setRow(view, "format", "rgb")
            picker.open()
            const panel = findChild(picker, "popupPanel")
            panel.setHsb(null, null, null)
            compare(view.story.args.value, "rgb(90, 42, 130)")
            verify(view.codeText.indexOf('value: "rgb(90, 42, 130)"') >= 0, view.codeText)
            picker.close()
            setRow(view, "value", "#1e90ff")
            compare(picker.formattedValue, "rgb(30, 144, 255)")
            compare(panel.hex, "#1e90ff")
            // A format picked in the panel, then the row again.
            panel.setFormat("hsb")
            compare(picker.format, "hsb")
            setRow(view, "format", "hex")
            compare(picker.format, "hex")
        }

        function test_state_data() {
            return [
                { tag: "colorpicker/state", shown: "sample-disabled" },
                { tag: "colorpicker/properties/readonly", shown: "sample-readonly" },
                { tag: "colorpicker/properties/hideOpacity", shown: "sample-hideOpacity" },
                { tag: "colorpicker/properties/trigger", shown: "sample-trigger" }
            ]
        }

        function test_state(data) {
            const view = open(data.tag)
            for (const name of ["sample-disabled", "sample-readonly", "sample-hideOpacity", "sample-trigger"])
                compare(child(view, name).visible, name === data.shown, name)
        }

        function test_eventsLog_data() {
            return [
                { tag: "colorpicker/events", expected: ["changed: rgb(90, 42, 130) · opacity 1"] },
                { tag: "colorpicker/events/opened", expected: ["opened"] },
                { tag: "colorpicker/events/closed", expected: ["closed"] },
                { tag: "colorpicker/events/formatChange", expected: ["format: rgb"] }
            ]
        }

        function test_eventsLog(data) {
            const view = open(data.tag)
            const picker = child(view, "subject")
            mouseClick(picker)
            verify(picker.isOpen)
            findChild(picker, "popupPanel").setFormat("rgb")
            mouseClick(picker)
            verify(!picker.isOpen)
            compare(consoleLines(view), data.expected)
        }

        function test_inlineLogs() {
            const view = open("colorpicker/inline")
            const picker = child(view, "subject")
            verify(!picker.__swatch.visible)
            const panel = findChild(picker, "inlinePanel")
            verify(panel.visible)
            panel.setHsb(null, null, 100)
            compare(consoleLines(view), ["#ff7a00"])
        }

        function test_methods() {
            const view = open("colorpicker/methods", true)
            const readback = child(view, "readback")
            const brand = child(view, "brand")
            compare(readback.text, 'brand.value === "#5A2A82"   brand.format === "hex"')
            mouseClick(child(view, "method-open"))
            verify(brand.isOpen)
            // With no room above, the popup lies over the buttons: the button's call stands in for a click.
            child(view, "method-close").clicked()
            verify(!brand.isOpen)
            mouseClick(child(view, "method-setColor"))
            compare(readback.text, 'brand.value === "#1e90ff"   brand.format === "hex"')
            mouseClick(child(view, "method-setColorFormat"))
            compare(readback.text, 'brand.value === "#1e90ff"   brand.format === "rgb"')
        }

        function test_methodRoutes_data() {
            return [
                { tag: "colorpicker/methods/close", shown: ["method-open", "method-close"],
                  hidden: ["method-setColor", "method-setColorFormat"] },
                { tag: "colorpicker/methods/setColor", shown: ["method-setColor", "method-setColorFormat"],
                  hidden: ["method-open", "method-close"] }
            ]
        }

        function test_methodRoutes(data) {
            const view = open(data.tag)
            verify(view.focused)
            for (const name of data.shown)
                verify(child(view, name).visible, name + " shown")
            for (const name of data.hidden)
                verify(!child(view, name).visible, name + " hidden")
        }
    }
}
