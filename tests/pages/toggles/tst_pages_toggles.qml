import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The switch and slider pages in the gallery's case view, over the real pack and catalog: loading
// in both languages and schemes, code texts, write-backs, the save cycle, logs and read-backs.
Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase

        name: "PagesToggles"
        host: root
        reducedMotion: true
        canvasAtTop: true

        loadIds: product.pages.filter(function(route) {
            return /^(switch|slider)\//.test(route.id)
        }).map(function(route) { return route.id })

        function clickTrack(field) {
            const row = findChild(field, "row")
            verify(row, "switch row")
            const track = row.indicatorRect
            mouseClick(row, track.x + track.width / 2, track.y + track.height / 2)
        }

        // A press on the rail at `fraction` of its length, from the start.
        function clickRail(slider, fraction) {
            const rail = findChild(slider, "rail")
            verify(rail, "slider rail")
            // The rail's centre line lies below the room of a bubble always shown on top.
            const room = slider.showTooltip === "always" && slider.tooltipPlacement === "top" ? 30 : 0
            mouseClick(rail, 7 + fraction * (rail.width - 14), room + 7)
        }

        function test_pageList() {
            compare(loadIds, [
                "switch/overview", "switch/size", "switch/loading", "switch/state", "switch/properties/readonly",
                "switch/events", "switch/methods", "switch/methods/setFocus", "switch/methods/checkValidity",
                "switch/methods/reportValidity", "switch/methods/getValidStatus",
                "slider/overview", "slider/range", "slider/properties/rangeValue", "slider/marks",
                "slider/properties/snapToMarks", "slider/properties/hideMarks", "slider/tooltip",
                "slider/properties/tooltipPlacement", "slider/vertical", "slider/properties/length",
                "slider/state", "slider/properties/readonly", "slider/properties/reverse",
                "slider/properties/hideTrackFill", "slider/events", "slider/methods"
            ])
        }

        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.canvas.height > 20, "the canvas shows something")
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "no catalog key is missing: " + view.codeText)
            verify(view.descriptionText !== "" && view.descriptionText.indexOf("case.") !== 0, view.descriptionText)
            if (data.language === "ko")
                verify(/[가-힣]/.test(view.codeText + view.summaryText), "Korean texts")
            wait(0)
        }

        // ---- Code text of each page as it starts ----

        function test_initialCode_data() {
            return [
                { tag: "switch/overview", code: 'KySwitch { label: "Notifications"; checked: true }' },
                { tag: "switch/overview ko", id: "switch/overview", language: "ko",
                  code: 'KySwitch { label: "알림"; checked: true }' },
                { tag: "switch/size", code: 'KySwitch { label: "Notifications"; checked: true }\n'
                        + 'KySwitch { label: "Notifications"; checked: true; size: "small" }' },
                { tag: "switch/loading", code: 'KySwitch {\n    id: sync\n    label: "Sync in the background"\n'
                        + '    onChanged: (checked) => { loading = true; saveTimer.restart() }\n}\n'
                        + 'Timer { id: saveTimer; interval: 1500; onTriggered: sync.loading = false }' },
                { tag: "switch/state", code: 'KySwitch { label: "Disabled"; disabled: true }\n'
                        + 'KySwitch { label: "Disabled"; disabled: true; checked: true }\n'
                        + 'KySwitch { label: "Read only"; readonly: true }\n'
                        + 'KySwitch { label: "Read only"; readonly: true; checked: true }' },
                { tag: "switch/events", code: 'KySwitch {\n    label: "Dark mode"\n'
                        + '    onChanged: (checked) => console.log("changed: " + checked)\n}' },
                { tag: "switch/events ko", id: "switch/events", language: "ko", code: 'KySwitch {\n    label: "다크 모드"\n'
                        + '    onChanged: (checked) => console.log("changed: " + checked)\n}' },
                { tag: "switch/methods", code: 'KySwitch { id: notify; label: "Notifications"; required: true }\n\n'
                        + 'notify.toggle()              // flip checked\n'
                        + 'notify.setFocus()            // move focus\n'
                        + 'notify.checkValidity()       // valid? (silent)\n'
                        + 'notify.reportValidity()      // valid? and reveal the error\n'
                        + 'notify.getValidStatus()      // the status, or ""' },
                { tag: "slider/overview", code: 'KySlider { label: "Volume"; value: 40 }' },
                { tag: "slider/range", code: 'KySlider {\n    id: price\n    label: "Price range"\n'
                        + '    range: true; rangeValue: [20, 80]; showTooltip: "always"\n}\n'
                        + 'Text { text: price.lo + " – " + price.hi }' },
                { tag: "slider/marks", code: 'KySlider {\n    label: "Brightness"\n    value: 50\n'
                        + '    marks: ({ 0: "0%", 25: "25%", 50: "50%", 75: "75%", 100: "100%" })\n'
                        + '    snapToMarks: true\n}' },
                { tag: "slider/tooltip", code: 'KySlider { value: 60; showTooltip: "always"; tooltipPlacement: "top" }' },
                { tag: "slider/vertical", code: 'KySlider { vertical: true; length: 160; value: 30 }\n'
                        + 'KySlider {\n    vertical: true\n    length: 160\n    value: 70\n    marks: ({ 50: "half" })\n'
                        + '    showTooltip: "always"\n    tooltipPlacement: "right"\n}' },
                { tag: "slider/state", code: 'KySlider { value: 40; disabled: true }\nKySlider { value: 40; readonly: true }\n'
                        + 'KySlider { value: 40; reverse: true }\nKySlider { value: 40; hideTrackFill: true }' },
                { tag: "slider/events", code: 'KySlider {\n    label: "Volume"; value: 30; step: 5\n'
                        + '    onChanged: (detail) => console.log("value: " + detail.value)\n}\n'
                        + 'KySlider {\n    label: "Price range"; range: true; rangeValue: [20, 80]\n'
                        + '    onChanged: (detail) => console.log("range: " + detail.min + " – " + detail.max)\n}' },
                { tag: "slider/methods", code: 'KySlider { id: volume; label: "Volume"; value: 30 }\n'
                        + 'KySlider {\n    id: price\n    label: "Price range"\n    range: true\n    rangeValue: [20, 80]\n}\n\n'
                        + 'volume.getValue()        // the number\n'
                        + 'price.getValue()         // { min, max }\n'
                        + 'volume.setFocus()        // move focus' },
                { tag: "slider/methods ko", id: "slider/methods", language: "ko",
                  code: 'KySlider { id: volume; label: "볼륨"; value: 30 }\n'
                        + 'KySlider {\n    id: price\n    label: "가격 범위"\n    range: true\n    rangeValue: [20, 80]\n}\n\n'
                        + 'volume.getValue()        // 숫자\n'
                        + 'price.getValue()         // { min, max }\n'
                        + 'volume.setFocus()        // 포커스 이동' }
            ]
        }

        function test_initialCode(data) {
            if (data.language)
                I18n.forced = data.language
            const view = open(unfocused(data.id || data.tag))
            compare(view.codeText, data.code)
        }

        // ---- Overviews: controls print by the rules, the canvas writes back ----

        function test_switchOverview() {
            const view = open("switch/overview")
            const subject = child(view, "subject")
            const args = view.story.args
            compare(view.story.controls.find(row => row.name === "size").options, ["small", "medium"])
            args.label = ""
            compare(view.codeText, "KySwitch { checked: true }")
            args.checked = false
            compare(view.codeText, "KySwitch {}")
            verify(!subject.checked)
            args.size = "small"
            args.required = true
            compare(view.codeText, 'KySwitch { size: "small"; required: true }')
            // A flip on the canvas goes back into the row and the code; the row still drives it after.
            clickTrack(subject)
            verify(subject.checked)
            compare(args.checked, true)
            compare(view.codeText, 'KySwitch { checked: true; size: "small"; required: true }')
            args.checked = false
            verify(!subject.checked)
            // Loading holds the switch: the canvas cannot flip it and nothing is written back.
            args.loading = true
            clickTrack(subject)
            verify(!subject.checked)
            compare(args.checked, false)
        }

        function test_sliderOverview() {
            const view = open("slider/overview")
            const subject = child(view, "subject")
            const args = view.story.args
            compare(subject.width, 320)
            // A press on the rail moves the thumb, the row and the code.
            clickRail(subject, 0.75)
            compare(subject.value, 75)
            compare(args.value, 75)
            compare(view.codeText, 'KySlider { label: "Volume"; value: 75 }')
            args.value = 10
            compare(subject.value, 10)
            args.min = 5
            args.step = 5
            args.showTooltip = "never"
            args.reverse = true
            compare(view.codeText, 'KySlider {\n    label: "Volume"\n    value: 10\n    min: 5\n    step: 5\n'
                    + '    showTooltip: "never"\n    reverse: true\n}')
            args.min = 0
            args.step = 1
            args.showTooltip = "default"
            args.reverse = false
            args.label = ""
            compare(view.codeText, "KySlider { value: 10 }")
            // Keys are user moves: they write back too.
            subject.setFocus()
            keyClick(Qt.Key_End)
            compare(args.value, 100)
        }

        // ---- Switch pages ----

        function test_switchLoadingCycle() {
            const view = open("switch/loading")
            const sync = child(view, "sync")
            const timer = child(view, "saveTimer")
            timer.interval = 60
            clickTrack(sync)
            verify(sync.checked)
            verify(sync.loading)
            verify(timer.running)
            // A second flip during the save is ignored.
            clickTrack(sync)
            verify(sync.checked)
            tryCompare(sync, "loading", false)
            verify(!timer.running)
            verify(sync.checked)
            // After the save a flip starts a new cycle.
            clickTrack(sync)
            verify(!sync.checked)
            verify(sync.loading)
            tryCompare(sync, "loading", false)
        }

        function test_switchEvents() {
            const view = open("switch/events")
            const subject = child(view, "subject")
            clickTrack(subject)
            clickTrack(subject)
            subject.checked = true
            compare(consoleLines(view), ["changed: true", "changed: false", "changed: true"])
        }

        function test_switchMethods() {
            const view = open(unfocused("switch/methods"))
            const notify = child(view, "notify")
            mouseClick(child(view, "method-checkValidity"))
            mouseClick(child(view, "method-getValidStatus"))
            mouseClick(child(view, "method-toggle"))
            verify(notify.checked)
            mouseClick(child(view, "method-getValidStatus"))
            mouseClick(child(view, "method-reportValidity"))
            compare(consoleLines(view), ["checkValidity() → false", 'getValidStatus() → "valueMissing"',
                                         'getValidStatus() → ""', "reportValidity() → true"])
            mouseClick(child(view, "method-setFocus"))
            verify(notify.hasFocus)
        }

        // Each focused route shows its samples or buttons only, and its code lines only.
        function test_routes_data() {
            return [
                { tag: "switch/state", shown: ["featureTarget0", "featureTarget1"],
                  hidden: ["featureTarget2", "featureTarget3"], lines: 2 },
                { tag: "switch/properties/readonly", shown: ["featureTarget2", "featureTarget3"],
                  hidden: ["featureTarget0", "featureTarget1"], lines: 2 },
                { tag: "switch/methods", shown: ["method-toggle"],
                  hidden: ["method-setFocus", "method-checkValidity", "method-reportValidity", "method-getValidStatus"],
                  lines: 3 },
                { tag: "switch/methods/getValidStatus", shown: ["method-getValidStatus"],
                  hidden: ["method-toggle", "method-setFocus", "method-checkValidity", "method-reportValidity"],
                  lines: 3 },
                { tag: "slider/state", shown: ["featureTarget0"],
                  hidden: ["featureTarget1", "featureTarget2", "featureTarget3"], lines: 1 },
                { tag: "slider/properties/reverse", shown: ["featureTarget2"],
                  hidden: ["featureTarget0", "featureTarget1", "featureTarget3"], lines: 1 },
                { tag: "slider/properties/hideTrackFill", shown: ["featureTarget3"],
                  hidden: ["featureTarget0", "featureTarget1", "featureTarget2"], lines: 1 }
            ]
        }

        function test_routes(data) {
            const view = open(data.tag)
            for (const name of data.shown)
                verify(child(view, name).visible, name)
            for (const name of data.hidden)
                verify(!child(view, name).visible, name)
            compare(view.codeText.split("\n").length, data.lines, view.codeText)
        }

        // ---- Slider pages ----

        function test_sliderRange() {
            const view = open("slider/range")
            const price = child(view, "price")
            const readback = child(view, "readback")
            compare(readback.text, "20 – 80")
            price.setFocus()
            keyClick(Qt.Key_Right)
            compare(readback.text, "21 – 80")
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_PageDown)
            compare(readback.text, "21 – 70")
            keyClick(Qt.Key_Home)
            compare(readback.text, "21 – 21")
        }

        function test_sliderMarks() {
            const view = open(unfocused("slider/marks"))
            const subject = child(view, "subject")
            const args = view.story.args
            // Snapping to the marks: a press near 30 lands on 25.
            clickRail(subject, 0.3)
            compare(subject.value, 25)
            args.snapToMarks = false
            clickRail(subject, 0.3)
            compare(subject.value, 30)
            args.hideMarks = true
            compare(view.codeText, 'KySlider {\n    label: "Brightness"\n    value: 50\n'
                    + '    marks: ({ 0: "0%", 25: "25%", 50: "50%", 75: "75%", 100: "100%" })\n'
                    + '    hideMarks: true\n}')
        }

        // User moves of the stepped slider log multiples of 5 only; the range slider logs both ends.
        function test_sliderEvents() {
            const view = open("slider/events")
            const volume = child(view, "volume")
            clickRail(volume, 0.33)
            volume.setFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_PageDown)
            const price = child(view, "price")
            price.setFocus()
            keyClick(Qt.Key_Right)
            compare(consoleLines(view), ["value: 35", "value: 40", "value: 0", "range: 21 – 80"])
            I18n.forced = "ko"
            keyClick(Qt.Key_End)
            compare(consoleLines(view)[4], "range: 80 – 80")
        }

        function test_sliderMethods() {
            const view = open("slider/methods")
            mouseClick(child(view, "method-getValue"))
            mouseClick(child(view, "method-getRange"))
            compare(consoleLines(view), ["getValue() → 30", 'getValue() → {"min":20,"max":80}'])
            mouseClick(child(view, "method-setFocus"))
            keyClick(Qt.Key_Right)
            mouseClick(child(view, "method-getValue"))
            compare(consoleLines(view)[2], "getValue() → 31")
        }

        function test_sliderVertical() {
            const view = open("slider/vertical")
            const plain = child(view, "plain")
            const marked = child(view, "marked")
            compare(plain.width, 14)
            compare(marked.width, 14 + 48)
            verify(plain.height >= 160 + 14)
        }
    }
}
