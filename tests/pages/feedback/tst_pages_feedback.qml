import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The pop-confirm, toast, inline-message and banner pages in the gallery's case view:
// loading in both languages and schemes, code texts, focused routes, popups, cards and
// console lines.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesFeedback"
        host: root
        viewWidth: 900

        readonly property var prefixes: ["popconfirm/", "toast/", "inline-message/", "banner/"]

        function init() {
            resetLanguageAndScheme()
            ToastStack.items = []
        }

        function test_routes() {
            const ids = product.pages.map(p => p.id).filter(id => prefixes.some(prefix => id.indexOf(prefix) === 0))
            compare(ids, [
                "popconfirm/overview", "popconfirm/position", "popconfirm/properties/arrow", "popconfirm/text",
                "popconfirm/properties/cancelText", "popconfirm/events", "popconfirm/events/visibleChanged",
                "popconfirm/methods", "popconfirm/methods/setClose", "popconfirm/methods/okClick",
                "popconfirm/methods/cancelClick",
                "toast/overview", "toast/item", "toast/properties/closable", "toast/properties/footer",
                "toast/properties/icon", "toast/events", "toast/events/closed", "toast/methods",
                "toast/methods/closeToast", "toast/methods/closeAll",
                "inline-message/overview", "inline-message/events", "inline-message/events/dismiss",
                "inline-message/methods", "inline-message/methods/hide",
                "banner/overview", "banner/slots", "banner/properties/footer", "banner/events", "banner/methods"
            ])
        }

        function test_loads_data() {
            return loadRows(product.pages.map(p => p.id).filter(id => prefixes.some(prefix => id.indexOf(prefix) === 0)))
        }

        // Any warning the page prints fails the run; every page has a canvas and a code text.
        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.codeText.length > 0)
            verify(!/(sample|case|docs|imports)\.[a-zA-Z]+\./.test(view.codeText), "no catalog key is missing: " + view.codeText)
            wait(20)
        }

        function test_defaultCode_data() {
            I18n.forced = "en"
            const q = "Text { text: \"Delete this row?\" }"
            return [
                { tag: "popconfirm/overview", lines: [
                    "KyButton {", "    text: \"Delete\"", "    KyPopconfirm {", "        arrow: true",
                    "        onSelected: (choice) => console.log(choice)", "        " + q, "    }", "}"] },
                { tag: "popconfirm/methods", unfocused: true, lines: [
                    "KyButton { text: \"Delete\"; KyPopconfirm { id: confirm; trigger: \"none\"; arrow: true; "
                    + "onSelected: (choice) => console.log(choice); " + q + " } }",
                    "",
                    "confirm.setOpen()      // show it",
                    "confirm.setClose()     // hide it",
                    "confirm.okClick()      // press OK",
                    "confirm.cancelClick()  // press Cancel"] },
                { tag: "popconfirm/events", unfocused: true, lines: [
                    "KyButton {", "    text: \"Delete\"", "    KyPopconfirm {", "        id: confirm", "        arrow: true",
                    "        onSelected: (choice) => console.log(\"selected: \" + choice)",
                    "        onVisibleChanged: console.log(\"visible: \" + confirm.visible)",
                    "        " + q, "    }", "}"] },
                { tag: "popconfirm/events/visibleChanged", lines: [
                    "KyButton {", "    text: \"Delete\"", "    KyPopconfirm {", "        id: confirm", "        arrow: true",
                    "        onVisibleChanged: console.log(\"visible: \" + confirm.visible)",
                    "        " + q, "    }", "}"] },
                { tag: "toast/events/closed", lines: [
                    "KyToast {", "    id: toaster", "    duration: 2000", "}",
                    "KyButton { text: \"Update\"; onClicked: toaster.createInfoToast({ header: \"Update\", body: \"A new version is ready.\", closable: true }) }"] },
                { tag: "toast/overview", lines: [
                    "KyToast { id: toaster; animation: \"fade\" }",
                    "KyButton { text: \"Saved\"; onClicked: toaster.createSuccessToast({ header: \"Saved\", body: \"Your changes are in.\", closable: true }) }",
                    "KyButton { text: \"Failed\"; onClicked: toaster.createErrorToast({ header: \"Failed\", body: \"The server did not answer.\" }) }"] },
                { tag: "toast/events", lines: [
                    "KyToast {", "    id: toaster", "    duration: 2000", "    onCreated: (item) => {",
                    "        console.log(\"created: \" + item.title)",
                    "        item.closed.connect(() => console.log(\"closed: \" + item.title))", "    }", "}",
                    "KyButton { text: \"Update\"; onClicked: toaster.createInfoToast({ header: \"Update\", body: \"A new version is ready.\", closable: true }) }"] },
                { tag: "toast/methods", lines: [
                    "KyToast { id: toaster; duration: 0 }", "",
                    "toaster.createToast(\"warning\", { header: \"Heads up\", body: \"Your session ends in 5 minutes.\", closable: true })   // make one by variant"] },
                { tag: "inline-message/overview", lines: [
                    "KyButton {", "    text: \"Click me\"",
                    "    KyInlineMessage { message: \"Saved.\"; onActionClick: console.log(\"actionClick\") }", "}"] },
                { tag: "inline-message/methods", lines: [
                    "KyButton { text: \"Click me\"; KyInlineMessage { id: note; variant: \"success\"; message: \"Saved.\"; trigger: \"none\"; sticky: true } }",
                    "", "note.show()   // show it"] },
                { tag: "inline-message/methods/hide", lines: [
                    "KyButton { text: \"Click me\"; KyInlineMessage { id: note; variant: \"success\"; message: \"Saved.\"; trigger: \"none\"; sticky: true } }",
                    "", "note.show()   // show it", "note.hide()   // hide it"] },
                { tag: "banner/overview", lines: [
                    "KyBannerMessage {", "    width: 520", "    header: \"Scheduled maintenance\"",
                    "    message: \"The service pauses tonight from 23:00 to 01:00.\"", "    showIcon: true",
                    "    closable: true", "    onDismissed: console.log(\"dismissed\")", "}"] },
                { tag: "banner/methods", lines: [
                    "KyBannerMessage { id: banner; width: 520; variant: \"info\"; showIcon: true; message: \"The service pauses tonight from 23:00 to 01:00.\"; onDismissed: console.log(\"dismissed\") }",
                    "", "banner.removeBanner()   // hide it and report", "banner.visible = true   // show it again"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, data.unfocused === true)
            compare(codeLines(view), data.lines)
        }

        function test_toastMethodsCodeColumns() {
            const view = open("toast/methods", true)
            const text = codeLines(view)
            compare(text.length, 5)
            verify(text[3].indexOf("toaster.closeToast(toaster.toasts[toaster.toasts.length - 1])   // close the last one") === 0, text[3])
            compare(text[4], "toaster.closeAll()" + " ".repeat(46) + "// close every toast")
        }

        function test_koreanCode() {
            I18n.forced = "ko"
            const view = open("popconfirm/overview")
            verify(view.codeText.indexOf("text: \"삭제\"") >= 0, view.codeText)
            verify(view.codeText.indexOf("이 행을 삭제할까요?") >= 0, view.codeText)
        }

        function test_overviewControls_data() {
            return [
                { tag: "popconfirm trigger", id: "popconfirm/overview", name: "trigger", value: "none", present: "trigger: \"none\"" },
                { tag: "popconfirm confirm text", id: "popconfirm/overview", name: "confirmText", value: "Yes", present: "confirmText: \"Yes\"" },
                { tag: "toast host", id: "toast/overview", name: "duration", value: 0, present: "    duration: 0" },
                { tag: "toast position", id: "toast/overview", name: "position", value: "topLeft", present: ", position: \"topLeft\" })" },
                { tag: "inline message empty", id: "inline-message/overview", name: "message", value: "", present: "message: \"\"" },
                { tag: "inline message action", id: "inline-message/overview", name: "action", value: true, present: "action: true" },
                { tag: "banner neutral", id: "banner/overview", name: "variant", value: "neutral", present: "neutralIcon: Icons.bannerInfo" },
                { tag: "banner no header", id: "banner/overview", name: "header", value: "", absent: "header:" }
            ]
        }

        function test_overviewControls(data) {
            const view = open(data.id)
            const start = view.codeText
            const before = view.story.args[data.name]
            if (data.tag === "toast host")
                view.story.args.latestTop = true
            view.story.args[data.name] = data.value
            if (data.present)
                verify(view.codeText.indexOf(data.present) >= 0, view.codeText)
            if (data.absent)
                verify(view.codeText.indexOf(data.absent) < 0, view.codeText)
            view.story.args[data.name] = before
            if (data.tag === "toast host") {
                view.story.args.latestTop = false
                compare(start.split("\n").length, 3)
            }
            compare(view.codeText, start, "back at the starting state")
        }

        // Whole-window captures show both bubbles without pointer input.
        function test_popconfirmPositionOpensBoth() {
            const view = open("popconfirm/position", true)
            const bubbles = ["top", "bottom"].map(name => findChild(child(view, "anchor-" + name), "popconfirm-" + name))
            tryVerify(() => bubbles.every(b => b.isOpen), 1000)
            compare(bubbles[0].actualPlacement, "top")
            compare(bubbles[1].actualPlacement, "bottom")
            verify(bubbles.every(b => b.arrow))
        }

        function test_popconfirmPositionRoutes_data() {
            return [
                { tag: "position route", id: "popconfirm/position", arrow: false, code: "arrow: false" },
                { tag: "arrow route", id: "popconfirm/properties/arrow", arrow: true, position: "top", code: "position: \"top\"" }
            ]
        }

        function test_popconfirmPositionRoutes(data) {
            const view = open(data.id)
            for (const name of ["top", "bottom"]) {
                const bubble = findChild(child(view, "anchor-" + name), "popconfirm-" + name)
                compare(bubble.arrow, data.arrow)
                compare(bubble.position, data.position || name)
            }
            verify(view.codeText.indexOf(data.code) >= 0, view.codeText)
        }

        function test_popconfirmChoices() {
            const view = open("popconfirm/overview")
            const anchor = child(view, "anchor")
            const bubble = child(view, "popconfirm")
            mouseClick(anchor)
            verify(bubble.isOpen)
            mouseClick(findChild(bubble.contentItem, "okButton"))
            verify(!bubble.isOpen)
            mouseClick(anchor)
            mouseClick(findChild(bubble.contentItem, "cancelButton"))
            mouseClick(anchor)
            verify(bubble.isOpen)
            mouseClick(root, 1080, 880)
            verify(!bubble.isOpen, "a press outside closes it")
            compare(consoleLines(view), ["ok", "cancel"])
            compare(child(view, "output").width, 280)
        }

        function test_popconfirmEvents_data() {
            return [
                { tag: "selected", id: "popconfirm/events", lines: ["selected: ok"] },
                { tag: "visibleChanged", id: "popconfirm/events/visibleChanged", lines: ["visible: true", "visible: false"] }
            ]
        }

        function test_popconfirmEvents(data) {
            const view = open(data.id)
            mouseClick(child(view, "anchor"))
            mouseClick(findChild(child(view, "popconfirm").contentItem, "okButton"))
            compare(consoleLines(view), data.lines)
        }

        function test_popconfirmMethods_data() {
            return [
                { tag: "setOpen", id: "popconfirm/methods", buttons: ["setOpen"] },
                { tag: "okClick", id: "popconfirm/methods/okClick", buttons: ["setOpen", "okClick"] }
            ]
        }

        function test_popconfirmMethods(data) {
            const view = open(data.id)
            for (const name of ["setOpen", "setClose", "okClick", "cancelClick"])
                compare(child(view, "method-" + name).visible, data.buttons.indexOf(name) >= 0, name)
            const bubble = child(view, "popconfirm")
            mouseClick(child(view, "method-setOpen"))
            verify(bubble.isOpen)
            if (data.buttons.indexOf("okClick") >= 0) {
                mouseClick(child(view, "method-okClick"))
                verify(!bubble.isOpen)
                mouseClick(child(view, "method-okClick"))
                compare(consoleLines(view), ["ok", "ok"], "also while closed")
            }
        }

        function test_toastOverviewMakesCards() {
            const view = open("toast/overview")
            view.story.args.duration = 0
            view.story.args.position = "topLeft"
            view.story.args.closable = false
            const toaster = child(view, "toaster")
            mouseClick(child(view, "make-createSuccessToast"))
            mouseClick(child(view, "make-createErrorToast"))
            compare(toaster.toasts.length, 2)
            compare(child(view, "readback").text, "toaster.toasts.length === 2")
            const card = toaster.toasts[0]
            compare(card.position, "topLeft")
            verify(!card.closable)
            compare(card.panel.x, 16)
            toaster.closeAll()
            tryVerify(() => toaster.toasts.length === 0)
        }

        function test_toastItemRoutes_data() {
            return [
                { tag: "variant", id: "toast/item", open: [true, true, true, true, true], variants: ["success", "error", "info", "warning", "neutral"], closable: false },
                { tag: "closable", id: "toast/properties/closable", open: [true, true, false, false, false], variants: ["neutral", "neutral", "neutral", "neutral", "neutral"], closable: true },
                { tag: "footer", id: "toast/properties/footer", open: [false, false, false, true, false], variants: ["neutral", "neutral", "neutral", "neutral", "neutral"], closable: false }
            ]
        }

        // A card whose members the route leaves out leaves the screen too.
        function test_toastItemRoutes(data) {
            const view = open(data.id)
            const cards = ["success", "error", "info", "warning", "neutral"].map(name => child(view, "card-" + name))
            compare(cards.map(card => card.shown), data.open)
            compare(cards.map(card => card.variant), data.variants)
            compare(cards[0].closable, data.closable)
        }

        function test_toastItemUnfocused() {
            const view = open("toast/item", true)
            const cards = ["success", "error", "info", "warning", "neutral"].map(name => child(view, "card-" + name))
            verify(cards.every(card => card.shown))
            compare(cards[3].footer.length, 1)
            compare(cards[4].icon.length, 1)
            // One sequence at the corner: each card 16 px beyond the one nearer the corner.
            const order = cards.slice().sort((a, b) => a.stackOffset - b.stackOffset)
            compare(order[0].stackOffset, 0)
            for (let i = 1; i < order.length; ++i)
                compare(order[i].stackOffset, order[i - 1].stackOffset + order[i - 1].panelHeight + 16)
        }

        function test_toastEvents_data() {
            return [
                { tag: "created", id: "toast/events", lines: ["created: Update"] },
                { tag: "closed", id: "toast/events/closed", lines: ["closed: Update"] }
            ]
        }

        function test_toastEvents(data) {
            const view = open(data.id)
            const toaster = child(view, "toaster")
            mouseClick(child(view, "make"))
            compare(toaster.toasts.length, 1)
            toaster.closeToast(toaster.toasts[0])
            tryVerify(() => toaster.toasts.length === 0)
            compare(consoleLines(view), data.lines)
        }

        function test_toastMethods_data() {
            return [
                { tag: "createToast", id: "toast/methods", buttons: ["createToast"] },
                { tag: "closeToast", id: "toast/methods/closeToast", buttons: ["createToast", "closeToast"] },
                { tag: "closeAll", id: "toast/methods/closeAll", buttons: ["createToast", "closeAll"] }
            ]
        }

        function test_toastMethods(data) {
            const view = open(data.id)
            for (const name of ["createToast", "closeToast", "closeAll"])
                compare(child(view, "method-" + name).visible, data.buttons.indexOf(name) >= 0, name)
            const toaster = child(view, "toaster")
            const readback = child(view, "readback")
            if (data.tag !== "createToast")
                mouseClick(child(view, "method-" + data.tag), 10, 10)
            compare(readback.text, "toaster.toasts.length === 0")
            mouseClick(child(view, "method-createToast"), 10, 10)
            mouseClick(child(view, "method-createToast"), 10, 10)
            compare(readback.text, "toaster.toasts.length === 2")
            if (data.tag === "closeToast") {
                const newest = toaster.toasts[1]
                mouseClick(child(view, "method-closeToast"), 10, 10)
                compare(toaster.toasts.length, 1)
                verify(toaster.toasts[0] !== newest, "the newest closes first")
            } else if (data.tag === "closeAll") {
                mouseClick(child(view, "method-closeAll"), 10, 10)
                compare(readback.text, "toaster.toasts.length === 0")
            }
        }

        function test_inlineMessageOverview() {
            const view = open("inline-message/overview")
            const note = child(view, "note")
            mouseClick(child(view, "anchor"))
            verify(note.isOpen)
            compare(note.actualPlacement, "bottom")
            mouseClick(child(view, "anchor"))
            verify(!note.isOpen)
            view.story.args.action = true
            mouseClick(child(view, "anchor"))
            const button = findChild(note.contentItem, "actionButton")
            compare(button.text, "OK")
            mouseClick(button)
            compare(consoleLines(view), ["actionClick"])
            verify(note.isOpen)
        }

        function test_inlineMessageEvents_data() {
            return [
                { tag: "actionClick", id: "inline-message/events", lines: ["actionClick"] },
                { tag: "dismiss", id: "inline-message/events/dismiss", lines: ["dismiss"] }
            ]
        }

        // The message opens when the focus leaves the field; Fix and the hiding log by route.
        function test_inlineMessageEvents(data) {
            const view = open(data.id)
            const field = child(view, "field")
            const note = child(view, "note")
            mouseClick(field)
            verify(field.activeFocus || note.focusInside)
            child(view, "output").forceActiveFocus()
            verify(note.isOpen)
            mouseClick(findChild(note.contentItem, "actionButton"))
            verify(note.isOpen)
            note.hide()
            compare(consoleLines(view), data.lines)
        }

        function test_inlineMessageMethods() {
            const view = open("inline-message/methods/hide")
            const note = child(view, "note")
            const readback = child(view, "readback")
            compare(readback.text, "note.isOpen === false")
            mouseClick(child(view, "method-show"))
            compare(readback.text, "note.isOpen === true")
            mouseClick(child(view, "anchor"))
            mouseClick(root, 1080, 880)
            verify(note.isOpen, "trigger none and sticky")
            mouseClick(child(view, "method-hide"))
            compare(readback.text, "note.isOpen === false")
        }

        function test_bannerDismissCollapses_data() {
            return [
                { tag: "overview", id: "banner/overview" },
                { tag: "events", id: "banner/events" }
            ]
        }

        function test_bannerDismissCollapses(data) {
            const view = open(data.id)
            const banner = child(view, "banner")
            verify(banner.parent.height >= 100)
            compare(banner.width, 520)
            mouseClick(findChild(banner, "closeIcon"), 9, 9)
            compare(consoleLines(view), ["dismissed"])
            verify(!banner.visible)
            compare(banner.parent.height, 0)
        }

        function test_bannerMethods() {
            const view = open("banner/methods")
            const banner = child(view, "banner")
            const button = child(view, "method-removeBanner")
            const y = button.mapToItem(null, 0, 0).y
            mouseClick(button)
            mouseClick(button)
            compare(consoleLines(view), ["dismissed", "dismissed"])
            verify(!banner.visible)
            compare(button.mapToItem(null, 0, 0).y, y, "the room stays")
            mouseClick(child(view, "method-show"))
            verify(banner.visible)
            compare(consoleLines(view).length, 2)
        }

        function test_bannerSlotRoutes_data() {
            return [
                { tag: "content", id: "banner/slots", content: 1, footer: 0, code: "    footer: []" },
                { tag: "footer", id: "banner/properties/footer", content: 0, footer: 2, code: "    content: []" }
            ]
        }

        function test_bannerSlotRoutes(data) {
            const view = open(data.id)
            const banner = child(view, "banner")
            compare(banner.content.length, data.content)
            compare(banner.footer.length, data.footer)
            verify(view.codeText.indexOf(data.code) >= 0, view.codeText)
        }
    }
}
