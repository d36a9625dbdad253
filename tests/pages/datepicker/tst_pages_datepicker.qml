import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "../../../gallery"

// The date picker pages in the gallery's case view: loading in both languages and schemes,
// code texts, focused routes, console lines, read-backs and method calls.
// With KYRANE_SNAPSHOT_DIR set, every route's canvas is also saved there as a PNG.
Item {
    id: root

    width: 1000
    height: 1000

    CoreProduct {
        id: product
    }

    Component {
        id: viewComponent

        CaseView {
            width: 887
            pack: product
        }
    }

    TestCase {
        id: testCase
        name: "DatepickerPages"
        when: windowShown

        property var savedCatalogs
        property string savedScheme

        function routeIds() {
            return product.pages.filter(r => r.kind === "case" && r.component === "Datepicker").map(r => r.id)
        }

        function route(id) {
            const found = product.pages.find(r => r.id === id)
            verify(found !== undefined, "route " + id)
            return found
        }

        function open(id, whole) {
            let entry = route(id)
            if (whole) {
                entry = product.catalogPages.find(e => e.id === id)
                verify(entry !== undefined && entry.feature === undefined, "page entry " + id)
            }
            const view = createTemporaryObject(viewComponent, root, { entry: entry })
            compare(view.loaded, Loader.Ready, id)
            verify(view.story !== null, id + " is a story")
            waitForRendering(view)
            return view
        }

        function item(view, name) {
            const found = findChild(view.story, name)
            verify(found !== null, "item " + name)
            return found
        }

        function setRow(view, name, value) {
            const control = view.story.visibleControls.find(r => r.name === name)
            verify(control !== undefined, "control row " + name)
            view.story.setControlValue(control, value)
        }

        function lines(view) {
            return item(view, "output").lines
        }

        function initTestCase() {
            Qt.application.organization = "Kyrane"
            Qt.application.name = "Kyrane Gallery"
            savedCatalogs = I18n.productCatalogs
            savedScheme = Theme.scheme
            I18n.productCatalogs = product.catalogs
            Theme.messageProvider = function(key, context, fallback) { return I18n.message(key, context, fallback) }
            Theme.reducedMotion = true
        }

        function cleanupTestCase() {
            I18n.productCatalogs = savedCatalogs
            I18n.forced = ""
            Theme.scheme = savedScheme
            Theme.messageProvider = null
            Theme.reducedMotion = false
        }

        function init() {
            I18n.forced = "en"
            Theme.scheme = "light"
        }

        function test_routeList() {
            const ids = routeIds()
            compare(ids.length, 18, "8 pages become 18 routes")
            for (const id of ["datepicker/overview", "datepicker/calendar", "datepicker/properties/mondayStart",
                              "datepicker/properties/required", "datepicker/events/selected",
                              "datepicker/methods/closeCalendar", "datepicker/methods/getStatus"])
                verify(ids.indexOf(id) >= 0, id)
        }

        function test_loads_data() {
            const rows = []
            for (const id of routeIds()) {
                for (const language of ["en", "ko"]) {
                    for (const scheme of ["light", "dark"])
                        rows.push({ tag: id + " " + language + " " + scheme, id: id, language: language, scheme: scheme })
                }
            }
            return rows
        }

        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.story.implicitHeight > 0 && view.story.implicitWidth > 0)
            const code = view.codeText
            verify(code.length > 0, "code text")
            verify(!/\b(sample|imports|docs)\.[A-Za-z]/.test(code), "no catalog key in the code: " + code)
            verify(code.indexOf("undefined") < 0, code)
            verify(!/featureStory|storyArgs|ConsoleBox|output\./.test(code), "nothing of the gallery in the code")
            if (data.language === "ko" && code.indexOf("label:") >= 0)
                verify(/[가-힣]/.test(code), "Korean sample texts in the code")
            const folder = TestFiles.env("KYRANE_SNAPSHOT_DIR")
            if (folder !== "") {
                const name = data.id.replace(/\//g, "-") + "-" + data.language + "-" + data.scheme + ".png"
                let saved = false
                view.canvas.grabToImage(function(result) { saved = result.saveToFile(folder + "/" + name) })
                tryVerify(() => saved, 5000, name)
            }
        }

        function test_overviewImportsAndDocs() {
            const view = open("datepicker/overview")
            compare(view.importLines, ["import Kyrane.Core.Datepicker", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.datepicker.overview"))
            verify(view.story.docs.indexOf("## Properties") >= 0)
            compare(view.codeText, 'KyDatepicker { label: "Birthday" }')
        }

        function test_overviewCodeFollowsRows_data() {
            return [
                { tag: "variant", row: "variant", value: "range", text: 'KyDatepicker { label: "Birthday"; variant: "range" }' },
                { tag: "format", row: "format", value: "MM-dd-yyyy", text: 'KyDatepicker { label: "Birthday"; format: "MM-dd-yyyy" }' },
                { tag: "mondayStart", row: "mondayStart", value: true, text: 'KyDatepicker { label: "Birthday"; mondayStart: true }' },
                { tag: "required", row: "required", value: true, text: 'KyDatepicker { label: "Birthday"; required: true }' }
            ]
        }

        function test_overviewCodeFollowsRows(data) {
            const view = open("datepicker/overview")
            setRow(view, data.row, data.value)
            compare(view.codeText, data.text)
            compare(item(view, "subject")[data.row], data.value)
        }

        function test_wholeCode_data() {
            return [
                { tag: "datepicker/variant", code: [
                    "KyDatepicker {", '    label: "Birthday"', '    year: "2026"', '    month: "10"', '    day: "9"', "}",
                    "KyDatepicker {", '    label: "Appointment"', '    variant: "datetime"', '    year: "2026"', '    month: "10"',
                    '    day: "9"', '    hour: "14"', '    minute: "30"', "}",
                    'KyDatepicker { label: "Period"; variant: "range" }',
                    "KyDatepicker {", '    label: "Alarm"', '    variant: "time"', '    hour: "7"', '    minute: "0"', "}"].join("\n") },
                { tag: "datepicker/mode", code: [
                    "KyDatepicker {", '    mode: "day"', '    year: "2026"', '    month: "10"', '    day: "9"', "}",
                    "KyDatepicker {", '    mode: "month"', '    format: "yyyy-MM"', '    year: "2026"', '    month: "10"', '    day: "1"', "}",
                    "KyDatepicker {", '    mode: "year"', '    format: "yyyy"', '    year: "2026"', '    month: "1"', '    day: "1"', "}"].join("\n") },
                { tag: "datepicker/state", code: [
                    "KyDatepicker {", '    year: "2026"', '    month: "10"', '    day: "9"', "    disabled: true", "}",
                    "KyDatepicker {", '    year: "2026"', '    month: "10"', '    day: "9"', "    readonly: true", "}",
                    'KyDatepicker { id: due; label: "Due date"; required: true }', "", "due.reportValidity()"].join("\n") },
                { tag: "datepicker/methods", code: [
                    'KyDatepicker { id: start; label: "Start date"; required: true }', "",
                    "start.openCalendar()         // open the calendar",
                    "start.closeCalendar()        // close it",
                    "start.setFocus()             // move focus",
                    "start.checkValidity()        // valid? (silent)",
                    "start.reportValidity()       // valid? and reveal the error",
                    'start.getStatus()            // the status, or ""'].join("\n") }
            ]
        }

        function test_wholeCode(data) {
            compare(open(data.tag, true).codeText, data.code)
        }

        function test_shownTexts_data() {
            return [
                { tag: "variant", id: "datepicker/variant", names: ["sample-date", "sample-datetime", "sample-range", "sample-time"],
                  values: ["2026-10-09", "2026-10-09 14:30:00", ["", ""], "07:00:00"] },
                { tag: "mode", id: "datepicker/mode", names: ["sample-day", "sample-month", "sample-year"],
                  values: ["2026-10-09", "2026-10", "2026"] },
                { tag: "format", id: "datepicker/format", names: ["subject"], values: ["09/10/2026"] }
            ]
        }

        function test_shownTexts(data) {
            const view = open(data.id)
            for (let i = 0; i < data.names.length; ++i)
                compare(item(view, data.names[i]).value, data.values[i], data.names[i])
        }

        function test_formatRowReformats() {
            const view = open("datepicker/format")
            setRow(view, "format", "yy-MM-dd")
            compare(item(view, "subject").value, "26-10-09")
            compare(view.codeText.split("\n")[1], '    format: "yy-MM-dd"')
        }

        function test_calendarPage() {
            const view = open("datepicker/calendar", true)
            const calendar = item(view, "calendar")
            compare(view.codeText.split("\n")[1], "    datetime: ({ year: 2026, month: 10, day: 9, hour: 9, minute: 0, second: 0 })")
            setRow(view, "variant", "range")
            compare(view.codeText.split("\n")[1], '    variant: "range"')
            setRow(view, "variant", "date")
            calendar.__surface.pickDay({ year: 2026, month: 10, day: 5, current: true })
            compare(lines(view), ['{"year":2026,"month":10,"day":5,"hour":9,"minute":0,"second":0}'])
        }

        function test_focusedRoutes_data() {
            return [
                { tag: "datepicker/state", shown: ["sample-disabled"], hidden: ["sample-readonly", "due", "method-reportValidity"] },
                { tag: "datepicker/properties/required", shown: ["due", "method-reportValidity"], hidden: ["sample-disabled", "sample-readonly"] },
                { tag: "datepicker/methods/closeCalendar", shown: ["method-openCalendar", "method-closeCalendar"],
                  hidden: ["method-setFocus", "method-checkValidity", "method-reportValidity", "method-getStatus"] }
            ]
        }

        function test_focusedRoutes(data) {
            const view = open(data.tag)
            verify(view.focused)
            for (const name of data.shown)
                verify(item(view, name).visible, name + " shown")
            for (const name of data.hidden)
                verify(!item(view, name).visible, name + " hidden")
        }

        function test_eventsLog_data() {
            return [{ tag: "changed", id: "datepicker/events", log: ["changed: 2026-10-05"] },
                    { tag: "selected", id: "datepicker/events/selected", log: ["selected: 2026-10-5"] }]
        }

        function test_eventsLog(data) {
            const view = open(data.id)
            const field = item(view, "subject")
            field.openCalendar()
            tryCompare(field, "open", true)
            field.__popup.contentItem.__surface.pickDay({ year: 2026, month: 10, day: 5, current: true })
            compare(lines(view), data.log)
            tryCompare(field, "open", false)
        }

        function test_rangeChangedLog() {
            const view = open("datepicker/events")
            const period = item(view, "period")
            period.commit("end", "2026-10-20")
            compare(lines(view), ["changed (end): 2026-10-20"])
        }

        function test_methods() {
            const view = open("datepicker/methods", true)
            const start = item(view, "start")
            compare(item(view, "readback").text, 'start.value === ""')
            mouseClick(item(view, "method-checkValidity"))
            mouseClick(item(view, "method-getStatus"))
            compare(lines(view), ["checkValidity() → false", 'getStatus() → "valueMissing"'])
            mouseClick(item(view, "method-openCalendar"))
            tryCompare(start, "open", true)
            // The open calendar covers the buttons under the field.
            item(view, "method-closeCalendar").clicked()
            tryCompare(start, "open", false)
            mouseClick(item(view, "method-reportValidity"))
            compare(lines(view)[2], "reportValidity() → false")
            verify(start.invalid)
        }
    }
}
