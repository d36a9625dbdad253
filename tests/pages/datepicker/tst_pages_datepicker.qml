import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The date picker pages in the gallery's case view: loading in both languages and schemes,
// code texts, focused routes, console lines, read-backs and method calls.
// With KYRANE_SNAPSHOT_DIR set, every route's canvas is also saved there as a PNG.
Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase
        name: "DatepickerPages"
        host: root
        component: "Datepicker"
        reducedMotion: true
        catalogMessages: true

        function test_routeList() {
            const ids = routeIds()
            compare(ids.length, 18, "8 pages become 18 routes")
            for (const id of ["datepicker/overview", "datepicker/calendar", "datepicker/properties/mondayStart",
                              "datepicker/properties/required", "datepicker/events/selected",
                              "datepicker/methods/closeCalendar", "datepicker/methods/getStatus"])
                verify(ids.indexOf(id) >= 0, id)
        }

        function test_loads(data) {
            const view = loadedView(data)
            const code = view.codeText
            if (data.language === "ko" && code.indexOf("label:") >= 0)
                verify(/[가-힣]/.test(code), "Korean sample texts in the code")
            saveSnapshot(view, data)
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
            compare(child(view, "subject")[data.row], data.value)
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
                compare(child(view, data.names[i]).value, data.values[i], data.names[i])
        }

        function test_formatRowReformats() {
            const view = open("datepicker/format")
            setRow(view, "format", "yy-MM-dd")
            compare(child(view, "subject").value, "26-10-09")
            compare(view.codeText.split("\n")[1], '    format: "yy-MM-dd"')
        }

        function test_calendarPage() {
            const view = open("datepicker/calendar", true)
            const calendar = child(view, "calendar")
            compare(view.codeText.split("\n")[1], "    datetime: ({ year: 2026, month: 10, day: 9, hour: 9, minute: 0, second: 0 })")
            setRow(view, "variant", "range")
            compare(view.codeText.split("\n")[1], '    variant: "range"')
            setRow(view, "variant", "date")
            calendar.__surface.pickDay({ year: 2026, month: 10, day: 5, current: true })
            compare(consoleLines(view), ['{"year":2026,"month":10,"day":5,"hour":9,"minute":0,"second":0}'])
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
                verify(child(view, name).visible, name + " shown")
            for (const name of data.hidden)
                verify(!child(view, name).visible, name + " hidden")
        }

        function test_eventsLog_data() {
            return [{ tag: "changed", id: "datepicker/events", log: ["changed: 2026-10-05"] },
                    { tag: "selected", id: "datepicker/events/selected", log: ["selected: 2026-10-5"] }]
        }

        function test_eventsLog(data) {
            const view = open(data.id)
            const field = child(view, "subject")
            field.openCalendar()
            tryCompare(field, "open", true)
            field.__popup.contentItem.__surface.pickDay({ year: 2026, month: 10, day: 5, current: true })
            compare(consoleLines(view), data.log)
            tryCompare(field, "open", false)
        }

        function test_rangeChangedLog() {
            const view = open("datepicker/events")
            const period = child(view, "period")
            period.commit("end", "2026-10-20")
            compare(consoleLines(view), ["changed (end): 2026-10-20"])
        }

        function test_methods() {
            const view = open("datepicker/methods", true)
            const start = child(view, "start")
            compare(child(view, "readback").text, 'start.value === ""')
            mouseClick(child(view, "method-checkValidity"))
            mouseClick(child(view, "method-getStatus"))
            compare(consoleLines(view), ["checkValidity() → false", 'getStatus() → "valueMissing"'])
            mouseClick(child(view, "method-openCalendar"))
            tryCompare(start, "open", true)
            // The open calendar covers the buttons under the field.
            child(view, "method-closeCalendar").clicked()
            tryCompare(start, "open", false)
            mouseClick(child(view, "method-reportValidity"))
            compare(consoleLines(view)[2], "reportValidity() → false")
            verify(start.invalid)
        }
    }
}
