import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The tooltip, popover and button-group pages in the gallery's case view: loading in both
// languages and schemes, code texts, controls, focused routes, popups and console lines.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesOverlays"
        host: root
        viewWidth: 900

        loadIds: [
            "tooltip/overview", "tooltip/position", "tooltip/trigger", "tooltip/delay",
            "tooltip/properties/closedelay", "tooltip/properties/maxWidth", "tooltip/properties/hideArrow",
            "tooltip/properties/animation", "tooltip/methods", "tooltip/methods/setClose", "tooltip/methods/close",
            "popover/overview", "popover/position", "popover/properties/arrow", "popover/trigger", "popover/sticky",
            "popover/methods", "popover/methods/setClose",
            "button-group/overview", "button-group/vertical", "button-group/events"
        ]

        // A popup is no visual child: it is found among the objects of its anchor.
        function popup(view, name, anchorName) {
            const found = findChild(anchorName ? findChild(view.story, anchorName) : view.story, name)
            verify(found, name)
            return found
        }

        function test_defaultCode_data() {
            // Rows are built before init() runs.
            I18n.forced = "en"
            const person = JSON.stringify(I18n.t("sample.person"))
            const email = JSON.stringify(I18n.t("sample.emailValue"))
            const paragraph = JSON.stringify(I18n.t("sample.paragraph"))
            const tooltipBlock = name => ["KyButton {", "    text: \"" + name + "\"",
                                          "    KyTooltip { content: \"" + name + "\"; position: \"" + name + "\" }", "}"]
            const popoverBlock = name => ["KyButton {", "    text: \"" + name + "\"", "    KyPopover {",
                                          "        position: \"" + name + "\"", "        arrow: true",
                                          "        Text { text: \"" + name + "\" }", "    }", "}"]
            const flat = list => [].concat.apply([], list)
            return [
                { tag: "tooltip/overview", lines: [
                    "KyButton {", "    text: \"Save\"", "    KyTooltip { content: \"Saves the form\" }", "}"] },
                { tag: "tooltip/position", lines: flat(["topLeft", "top", "topRight", "leftTop", "rightTop", "left",
                    "right", "leftBottom", "rightBottom", "bottomLeft", "bottom", "bottomRight"].map(tooltipBlock)) },
                { tag: "tooltip/trigger", lines: [
                    "KyButton {", "    text: \"hover\"", "    KyTooltip { content: \"Shown on hover\" }", "}",
                    "KyButton {", "    text: \"click\"", "    KyTooltip { content: \"Toggled by a click\"; trigger: \"click\" }", "}",
                    "KyInput {", "    placeholder: \"focus\"",
                    "    KyTooltip { content: \"Shown while focused\"; trigger: \"focus\"; position: \"bottom\" }", "}",
                    "KyButton {", "    id: manual", "    text: \"none\"",
                    "    KyTooltip { id: tip; content: \"Opened from code\"; trigger: \"none\" }", "}",
                    "", "tip.setOpen()   // show it"] },
                { tag: "tooltip/delay", lines: [
                    "KyButton {", "    text: \"Slow\"",
                    "    KyTooltip { content: \"Half a second to open, 300 ms to close\"; opendelay: 500; closedelay: 300 }", "}",
                    "KyButton {", "    text: \"Long text\"", "    KyTooltip { content: " + paragraph + "; maxWidth: 220 }", "}",
                    "KyButton {", "    text: \"Plain\"", "    KyTooltip {", "        content: \"No arrow, fades in\"",
                    "        hideArrow: true", "        animation: \"fade\"", "        animationSpeed: \"slow\"", "    }", "}"] },
                { tag: "tooltip/methods", lines: [
                    "KyButton { text: \"Save\"; KyTooltip { id: tip; content: \"Saves the form\"; trigger: \"none\" } }",
                    "", "tip.setOpen()    // show it", "tip.setClose()   // hide it", "tip.close()      // the web method — hide it"] },
                { tag: "popover/overview", lines: [
                    "KyButton {", "    text: \"Profile\"", "    KyPopover {", "        arrow: true", "        Column {",
                    "            spacing: 4", "            Text { text: " + person + "; font.weight: Font.Medium }",
                    "            Text { text: " + email + "; color: Theme.semantic.textSubtle }", "        }", "    }", "}"] },
                { tag: "popover/position", lines: flat(["top", "left", "right", "bottom"].map(popoverBlock)) },
                { tag: "popover/trigger", lines: [
                    "KyButton {", "    text: \"hover\"", "    KyPopover {", "        Text { text: \"Shown on hover\" }", "    }", "}",
                    "KyButton {", "    text: \"click\"", "    KyPopover {", "        trigger: \"click\"",
                    "        Text { text: \"Toggled by a click\" }", "    }", "}",
                    "KyInput {", "    placeholder: \"focus\"", "    KyPopover {", "        trigger: \"focus\"",
                    "        Text { text: \"Shown while focused\" }", "    }", "}"] },
                { tag: "popover/sticky", lines: [
                    "KyButton {", "    text: \"Filters\"", "    KyPopover {", "        id: filters",
                    "        trigger: \"click\"; sticky: true; arrow: true", "        Column {", "            spacing: 8",
                    "            KyCheckbox { text: \"Design\" }", "            KyCheckbox { text: \"Development\" }",
                    "            KyButton { text: \"Close\"; size: \"small\"; onClicked: filters.setClose() }",
                    "        }", "    }", "}"] },
                { tag: "popover/methods", lines: [
                    "KyButton { text: \"Profile\"; KyPopover { id: profile; trigger: \"none\"; arrow: true; Text { text: "
                    + person + " } } }", "", "profile.setOpen()    // show it", "profile.setClose()   // hide it"] },
                { tag: "button-group/overview", lines: [
                    "KyButtonGroup {", "    variant: \"secondary\"", "    KyButton { text: \"Day\" }",
                    "    KyButton { text: \"Week\" }", "    KyButton { text: \"Month\" }", "}"] },
                { tag: "button-group/vertical", lines: [
                    "KyButtonGroup {", "    vertical: true", "    KyButton { text: \"Day\" }",
                    "    KyButton { text: \"Week\" }", "    KyButton { text: \"Month\" }", "}"] },
                { tag: "button-group/events", lines: [
                    "KyButtonGroup {", "    id: range", "    variant: \"secondary\"", "    property string selected: \"Day\"",
                    "    function pick(button) { selected = button.text; console.log(\"range: \" + selected + \"\") }",
                    "    KyButton { text: \"Day\"; onClicked: range.pick(this) }",
                    "    KyButton { text: \"Week\"; onClicked: range.pick(this) }",
                    "    KyButton { text: \"Month\"; onClicked: range.pick(this) }", "}"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        function test_koreanCode_data() {
            return [
                { tag: "tooltip/methods", first: "KyButton { text: %1; KyTooltip { id: tip; content: \"양식을 저장합니다\"; trigger: \"none\" } }",
                  last: "tip.close()      // 웹 메서드 — 숨깁니다" },
                { tag: "button-group/events", first: "KyButtonGroup {", last: "}",
                  contains: "console.log(\"범위: \" + selected + \"\")" }
            ]
        }

        function test_koreanCode(data) {
            const view = open(data.tag, true)
            I18n.forced = "ko"
            const text = codeLines(view)
            compare(text[0], data.first.replace("%1", JSON.stringify(I18n.t("sample.save"))))
            compare(text[text.length - 1], data.last)
            if (data.contains)
                verify(view.codeText.indexOf(data.contains) >= 0, view.codeText)
        }

        function test_overviewCodeFollowsControls_data() {
            return [
                { tag: "tooltip maxWidth back to 320", id: "tooltip/overview", edits: { maxWidth: 200 },
                  then: { maxWidth: 320 }, present: "maxWidth: 200", absent: "maxWidth" },
                { tag: "tooltip opendelay 0 never prints", id: "tooltip/overview", edits: { opendelay: 300 },
                  then: { opendelay: 0 }, present: "opendelay: 300", absent: "opendelay" },
                { tag: "tooltip enumerations", id: "tooltip/overview", edits: { position: "leftBottom", trigger: "click", animation: "fade" },
                  then: { position: "top", trigger: "hover", animation: "none" },
                  present: "position: \"leftBottom\"", absent: "position" },
                { tag: "tooltip hideArrow", id: "tooltip/overview", edits: { hideArrow: true },
                  then: { hideArrow: false }, present: "hideArrow: true", absent: "hideArrow" },
                { tag: "popover arrow off", id: "popover/overview", edits: { arrow: false, sticky: true },
                  then: { arrow: true, sticky: false }, present: "sticky: true", absent: "sticky" },
                { tag: "popover closedelay 0 prints", id: "popover/overview", edits: { closedelay: 0 },
                  then: { closedelay: 100 }, present: "closedelay: 0", absent: "closedelay" },
                { tag: "button group variant default", id: "button-group/overview", edits: { variant: "default", size: "large" },
                  then: { variant: "secondary", size: "medium" }, present: "size: \"large\"", absent: "size" },
                { tag: "button group vertical", id: "button-group/overview", edits: { vertical: true },
                  then: { vertical: false }, present: "vertical: true", absent: "vertical" },
                { tag: "vertical page prints false", id: "button-group/vertical", edits: { vertical: false },
                  then: { vertical: true }, present: "vertical: false", absent: "" }
            ]
        }

        function test_overviewCodeFollowsControls(data) {
            const view = open(data.id)
            const start = view.codeText
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            verify(view.codeText.indexOf(data.present) >= 0, view.codeText)
            for (const name in data.then)
                view.story.args[name] = data.then[name]
            compare(view.codeText, start, "back at the starting state")
            if (data.absent !== "")
                verify(view.codeText.indexOf(data.absent) < 0, view.codeText)
        }

        function test_overviewSamplesFollowArgs() {
            let view = open("tooltip/overview")
            const tip = popup(view, "tooltip")
            view.story.args.position = "rightBottom"
            view.story.args.maxWidth = 150
            view.story.args.content = "Edited"
            compare(tip.position, "rightBottom")
            compare(tip.maxWidth, 150)
            compare(tip.content, "Edited")
            verify(view.codeText.indexOf("content: \"Edited\"") >= 0)

            view = open("popover/overview")
            const card = popup(view, "popover")
            compare(card.arrow, true)
            compare(card.closedelay, 100)
            view.story.args.trigger = "click"
            compare(card.trigger, "click")

            view = open("button-group/overview")
            const day = findChild(view.story, "day")
            const month = findChild(view.story, "month")
            view.story.args.variant = "primary"
            view.story.args.size = "small"
            tryCompare(day, "variant", "primary")
            tryCompare(month, "size", "small")
        }

        function test_verticalStacks() {
            const view = open("button-group/vertical")
            const day = findChild(view.story, "day")
            const week = findChild(view.story, "week")
            const month = findChild(view.story, "month")
            tryVerify(() => week.y > day.y && month.y > week.y, 1000, "stacked")
            tryVerify(() => day.width === month.width && week.width === month.width, 1000, "widest width")
            view.story.args.vertical = false
            tryVerify(() => week.x > day.x && week.y === day.y, 1000, "side by side")
        }

        function test_positionPagesOpenEveryPopup_data() {
            return [
                { tag: "tooltip", id: "tooltip/position", prefix: "tooltip-",
                  names: ["topLeft", "top", "topRight", "leftTop", "rightTop", "left",
                          "right", "leftBottom", "rightBottom", "bottomLeft", "bottom", "bottomRight"] },
                { tag: "popover", id: "popover/position", prefix: "popover-", names: ["top", "left", "right", "bottom"] }
            ]
        }

        function test_positionPagesOpenEveryPopup(data) {
            const view = open(data.id, true)
            const popups = data.names.map(name => popup(view, data.prefix + name, "anchor-" + name))
            tryVerify(() => popups.every(p => p.isOpen), 1000, "all open from code")
            // Hovering the anchors closes none of them: their trigger is "none".
            for (const name of data.names)
                mouseMove(findChild(view.story, "anchor-" + name))
            mouseMove(root, 1, 1)
            verify(popups.every(p => !p.closeTimer.running), "no close pending")
            verify(popups.every(p => p.isOpen), "still open")
            for (const p of popups)
                verify(p.width > 0 && p.height > 0)
        }

        // The open tooltips keep clear of one another and of every other button,
        // on their own side, also in a view as narrow as a 1000 px window's.
        function test_tooltipPositionsKeepClear_data() {
            return [
                { tag: "wide view", width: 900 },
                { tag: "narrow view", width: 680 }
            ]
        }

        function test_tooltipPositionsKeepClear(data) {
            const view = open("tooltip/position", true)
            view.width = data.width
            const names = view.story.positions
            const popups = names.map(name => popup(view, "tooltip-" + name, "anchor-" + name))
            tryVerify(() => popups.every(p => p.opened), 1000, "all open")
            waitForRendering(view)
            const scene = item => item.mapToItem(null, 0, 0, item.width, item.height)
            const meets = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
            const tips = popups.map(p => scene(p.contentItem.parent))
            const buttons = names.map(name => scene(findChild(view.story, "anchor-" + name)))
            for (let i = 0; i < names.length; ++i) {
                compare(popups[i].actualPlacement, popups[i].placement, names[i] + " keeps its side")
                verify(tips[i].x >= 0 && tips[i].x + tips[i].width <= root.width, names[i] + " inside the window")
                for (let j = 0; j < names.length; ++j) {
                    if (j > i)
                        verify(!meets(tips[i], tips[j]), names[i] + " clear of the tooltip " + names[j])
                    verify(!meets(tips[i], buttons[j]), names[i] + " clear of the button " + names[j])
                }
            }
        }

        function test_popoverPositionRoutes_data() {
            return [
                { tag: "position route: arrows back to off", id: "popover/position", position: null, arrow: false,
                  code: "arrow: false", gone: "arrow: true" },
                { tag: "arrow route: positions back to bottom", id: "popover/properties/arrow", position: "bottom", arrow: true,
                  code: "position: \"bottom\"", gone: "position: \"top\"" }
            ]
        }

        function test_popoverPositionRoutes(data) {
            const view = open(data.id)
            for (const name of ["top", "left", "right", "bottom"]) {
                const p = popup(view, "popover-" + name, "anchor-" + name)
                compare(p.arrow, data.arrow)
                compare(p.position, data.position === null ? name : data.position)
                tryVerify(() => p.isOpen, 1000)
            }
            verify(view.codeText.indexOf(data.code) >= 0, view.codeText)
            verify(view.codeText.indexOf(data.gone) < 0, view.codeText)
            compare(view.story.visibleControls[0].name, view.story.focusMember, "a direct control for the member")
        }

        function test_tooltipDelayRoutes_data() {
            return [
                { tag: "opendelay", id: "tooltip/delay", maxWidth: 320, hideArrow: false },
                { tag: "maxWidth", id: "tooltip/properties/maxWidth", maxWidth: 220, hideArrow: false },
                { tag: "hideArrow", id: "tooltip/properties/hideArrow", maxWidth: 320, hideArrow: true },
                { tag: "animation", id: "tooltip/properties/animation", maxWidth: 320, hideArrow: false }
            ]
        }

        // Plain documented defaults come back on other routes; the delays and the motion stay as set.
        function test_tooltipDelayRoutes(data) {
            const view = open(data.id)
            const slow = popup(view, "tooltip-slow")
            const wide = popup(view, "tooltip-long")
            const plain = popup(view, "tooltip-plain")
            compare(slow.opendelay, 500)
            compare(slow.closedelay, 300)
            compare(plain.animation, "fade")
            compare(wide.maxWidth, data.maxWidth)
            compare(plain.hideArrow, data.hideArrow)
            verify(view.codeText.indexOf("maxWidth: " + data.maxWidth) >= 0, view.codeText)
            verify(view.codeText.indexOf("hideArrow: " + data.hideArrow) >= 0, view.codeText)
            verify(view.codeText.indexOf("opendelay: 500") >= 0, view.codeText)
            for (const name of ["anchor-slow", "anchor-long", "anchor-plain"])
                verify(findChild(view.story, name).visible, "every sample stays")
            compare(view.story.visibleControls.length, 1)
            compare(view.story.visibleControls[0].name, view.story.focusMember)
        }

        function test_tooltipDelayOpensLate() {
            const view = open("tooltip/delay")
            const slow = popup(view, "tooltip-slow")
            mouseMove(findChild(view.story, "anchor-slow"))
            verify(slow.openTimer.running, "the open waits for its delay")
            verify(!slow.isOpen, "not before the open delay")
            tryVerify(() => slow.isOpen, 1500)
            mouseMove(root, 1, 1)
            verify(slow.closeTimer.running, "the close waits for its delay")
            verify(slow.isOpen, "the close delay holds it")
            tryVerify(() => !slow.isOpen, 1500)
        }

        function test_tooltipTriggers() {
            const view = open("tooltip/trigger")
            const hover = popup(view, "tooltip-hover")
            const click = popup(view, "tooltip-click")
            const focus = popup(view, "tooltip-focus")
            const manual = popup(view, "tooltip-none")

            mouseMove(findChild(view.story, "anchor-hover"))
            tryVerify(() => hover.isOpen, 1000, "hover opens")
            mouseMove(root, 1, 1)
            tryVerify(() => !hover.isOpen, 1000, "leaving closes")

            mouseClick(findChild(view.story, "anchor-click"))
            tryVerify(() => click.isOpen, 1000, "a click opens")
            mouseClick(findChild(view.story, "anchor-click"))
            tryVerify(() => !click.isOpen, 1000, "a second click closes")

            findChild(view.story, "anchor-focus").forceActiveFocus()
            tryVerify(() => focus.isOpen, 1000, "focus opens")
            findChild(view.story, "anchor-none").forceActiveFocus()
            tryVerify(() => !focus.isOpen, 1000, "losing focus closes")

            mouseClick(findChild(view.story, "anchor-none"))
            verify(!manual.openTimer.running, "no opening pending")
            verify(!manual.isOpen, "a click does not open a \"none\" tooltip")
            mouseClick(findChild(view.story, "method-setOpen"))
            tryVerify(() => manual.isOpen, 1000)
            verify(!hover.isOpen && !click.isOpen && !focus.isOpen, "the others are untouched")
            mouseClick(findChild(view.story, "method-setClose"))
            tryVerify(() => !manual.isOpen, 1000)
        }

        function test_popoverTriggers() {
            const view = open("popover/trigger")
            const click = popup(view, "popover-click")
            const focus = popup(view, "popover-focus")
            mouseClick(findChild(view.story, "anchor-click"))
            tryVerify(() => click.isOpen, 1000, "a click opens")
            mouseClick(findChild(view.story, "anchor-click"))
            tryVerify(() => !click.isOpen, 1000, "a second click closes")
            findChild(view.story, "anchor-focus").forceActiveFocus()
            tryVerify(() => focus.isOpen, 1000, "focus opens")
            findChild(view.story, "anchor-click").forceActiveFocus()
            tryVerify(() => !focus.isOpen, 1000, "losing focus closes")
        }

        // A hovered popover waits for the pointer on its way from the button onto the card.
        function test_popoverHoverReachesCard() {
            const view = open("popover/overview")
            const card = popup(view, "popover")
            const anchor = findChild(view.story, "anchor")
            mouseMove(anchor)
            tryVerify(() => card.isOpen, 1000)
            const surface = card.contentItem
            mouseMove(surface, surface.width / 2, surface.height / 2)
            tryVerify(() => !card.closeTimer.running, 1000, "the pending close is dropped")
            verify(card.isOpen, "still open over the card")
            mouseMove(root, 1, 1)
            tryVerify(() => !card.isOpen, 1000, "closes after leaving both")
        }

        function test_stickyPopover() {
            const view = open("popover/sticky")
            const card = popup(view, "popover")
            const anchor = findChild(view.story, "anchor")
            mouseClick(anchor)
            tryVerify(() => card.isOpen, 1000)
            mouseClick(root, root.width - 5, root.height - 5)
            keyClick(Qt.Key_Escape)
            verify(!card.closeTimer.running, "no close pending")
            verify(card.isOpen, "outside presses and Escape leave it open")
            const close = findChild(card.contentItem, "close")
            verify(close)
            mouseClick(close)
            tryVerify(() => !card.isOpen, 1000, "the close button inside closes it")
            mouseClick(anchor)
            tryVerify(() => card.isOpen, 1000)
            mouseClick(anchor)
            tryVerify(() => !card.isOpen, 1000, "a second click of the anchor closes it")
        }

        function test_methods_data() {
            return [
                { tag: "tooltip", id: "tooltip/methods", readback: "tip.isOpen === ", name: "tooltip",
                  calls: [["method-setOpen", true], ["method-close", false], ["method-setOpen", true], ["method-setClose", false]] },
                { tag: "popover", id: "popover/methods", readback: "profile.isOpen === ", name: "popover",
                  calls: [["method-setOpen", true], ["method-setClose", false]] }
            ]
        }

        function test_methods(data) {
            const view = open(data.id, true)
            const line = findChild(view.story, "readback")
            const target = popup(view, data.name)
            compare(line.text, data.readback + "false")
            for (const call of data.calls) {
                mouseClick(findChild(view.story, call[0]))
                tryCompare(target, "isOpen", call[1])
                compare(line.text, data.readback + call[1])
            }
        }

        function test_methodRoutes_data() {
            return [
                { tag: "tooltip/methods", shown: ["method-setOpen"], hidden: ["method-setClose", "method-close"],
                  kept: ["tip.setOpen()"], dropped: ["tip.setClose()", "tip.close()"] },
                { tag: "tooltip/methods/setClose", shown: ["method-setOpen", "method-setClose"], hidden: ["method-close"],
                  kept: ["tip.setOpen()", "tip.setClose()"], dropped: ["tip.close()"] },
                { tag: "tooltip/methods/close", shown: ["method-setOpen", "method-close"], hidden: ["method-setClose"],
                  kept: ["tip.setOpen()", "tip.close()"], dropped: ["tip.setClose()"] },
                { tag: "popover/methods", shown: ["method-setOpen"], hidden: ["method-setClose"],
                  kept: ["profile.setOpen()"], dropped: ["profile.setClose()"] },
                { tag: "popover/methods/setClose", shown: ["method-setOpen", "method-setClose"], hidden: [],
                  kept: ["profile.setOpen()", "profile.setClose()"], dropped: [] }
            ]
        }

        function test_methodRoutes(data) {
            const view = open(data.tag)
            for (const name of data.shown)
                verify(findChild(view.story, name).visible, name)
            for (const name of data.hidden)
                verify(!findChild(view.story, name).visible, name)
            const text = codeLines(view)
            verify(text[0].indexOf("KyButton { text: ") === 0, "the declaration stays")
            for (const call of data.kept)
                verify(text.some(l => l.indexOf(call + " ") === 0), call)
            for (const call of data.dropped)
                verify(!text.some(l => l.indexOf(call + " ") === 0), call)
        }

        function test_buttonGroupEvents() {
            const view = open("button-group/events")
            const line = findChild(view.story, "readback")
            const output = findChild(view.story, "output")
            compare(line.text, "range.selected === \"Day\"")
            I18n.forced = "ko"
            compare(line.text, "range.selected === \"일\"", "follows the language until the first click")
            I18n.forced = "en"
            mouseClick(findChild(view.story, "week"))
            compare(output.lines, ["range: Week"])
            compare(line.text, "range.selected === \"Week\"")
            mouseClick(findChild(view.story, "week"))
            mouseClick(findChild(view.story, "month"))
            compare(output.lines, ["range: Week", "range: Week", "range: Month"])
            compare(line.text, "range.selected === \"Month\"")
            I18n.forced = "ko"
            compare(line.text, "range.selected === \"Month\"", "a clicked text stays")
            mouseClick(findChild(view.story, "day"))
            compare(output.lines[3], "범위: 일")
            compare(output.lines[0], "range: Week", "earlier lines keep their language")
            for (let i = 0; i < 3; ++i)
                mouseClick(findChild(view.story, "month"))
            compare(output.lines.length, 5)
            compare(output.lines[0], "range: Month", "the oldest of the last five")
            compare(output.lines[1], "범위: 일")
        }
    }
}
