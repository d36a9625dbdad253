import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"
import "../../../qml/Kyrane/Gallery/Core/cases/docs/DefaultExamples.js" as DefaultExamples

// The modal, drawer and modeless pages in the gallery's case view: loading in both
// languages and schemes, code texts, focused routes, consoles and read-backs.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesDialogs"
        host: root
        viewWidth: 900

        loadIds: [
            "modal/overview", "modal/window", "modal/properties/enableModalMaximize", "modal/properties/windowWidth",
            "modal/properties/windowHeight", "modal/events", "modal/methods", "modal/methods/setClose",
            "modal/methods/setCancel", "modal/methods/setOk", "modal/methods/setMaximum",
            "drawer/overview", "drawer/slots", "drawer/properties/footer", "drawer/events", "drawer/events/closed",
            "drawer/methods", "drawer/methods/setClose",
            "modeless/overview", "modeless/status", "modeless/properties/maximum", "modeless/events",
            "modeless/events/statusChanged", "modeless/events/positionChanged", "modeless/methods",
            "modeless/methods/updateTitle", "modeless/methods/updateContent", "modeless/methods/close",
            "modeless/methods/closeAll", "modeless/methods/setMinimum", "modeless/methods/setMaximum",
            "modeless/methods/setRestore", "modeless/methods/setOpen"
        ]

        function item(view, name) {
            const found = Find.childNamed(view.story, name)
            verify(found, name)
            return found
        }

        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "no catalog key is missing: " + view.codeText)
            verify(I18n.t("case." + data.id.split("/")[0] + ".overview.description").indexOf("case.") !== 0)
        }

        function test_defaultCode_data() {
            return [
                { tag: "modal/overview", lines: [
                    "KyModal {", "    id: dialog", "    title: \"Delete this row?\"", "    closable: true",
                    "    onClosed: (detail) => console.log(detail.event)",
                    "    Text { text: \"This cannot be undone.\" }", "}",
                    "KyButton { text: \"Open\"; onClicked: dialog.setOpen() }"] },
                { tag: "modal/events", lines: [
                    "KyModal {", "    id: dialog", "    title: \"Save changes\"", "    closable: true",
                    "    onClosed: (detail) => console.log(\"closed: \" + detail.event + \" · value: \" + detail.value)",
                    "    footer: [",
                    "        KyButton { text: \"Discard\"; onClicked: dialog.setCancel(\"discard\") },",
                    "        KyButton { text: \"Save\"; variant: \"primary\"; onClicked: dialog.setOk(\"saved\") }",
                    "    ]", "    Text { text: \"Save the edits before leaving?\" }", "}",
                    "KyButton { text: \"Open\"; onClicked: dialog.setOpen() }"] },
                { tag: "modal/methods", lines: [
                    "KyModal { id: dialog; variant: \"modal\"; title: \"Settings\"; maskless: true; enableModalMaximize: true; "
                    + "onClosed: (detail) => console.log(detail.event); Text { text: \"This cannot be undone.\" } }",
                    "",
                    "dialog.setOpen()           // open it",
                    "dialog.setClose()          // close it (event \"close\")",
                    "dialog.setCancel()         // close as cancel",
                    "dialog.setOk(\"done\")       // close as ok with a value",
                    "dialog.setMaximum()        // maximize or restore"] },
                { tag: "drawer/overview", lines: [
                    "KyDrawer {", "    id: drawer", "    title: \"Filters\"", "    closable: true", "    animation: \"slide\"",
                    "    onOpened: console.log(\"opened\")", "    onClosed: console.log(\"closed\")",
                    "    Text { text: \"Filter the rows by status and owner.\" }", "}",
                    "KyButton { text: \"Open drawer\"; onClicked: drawer.setOpen() }"] },
                { tag: "drawer/methods", lines: [
                    "KyDrawer { id: drawer; title: \"Filters\"; maskless: true; closable: true; "
                    + "Text { text: \"Filter the rows by status and owner.\" } }",
                    "",
                    "drawer.setOpen()    // open it",
                    "drawer.setClose()   // close it"] },
                { tag: "modeless/methods", lines: [
                    "KyModelessGroup { id: group; width: 520; height: 280; KyModeless { id: notes; name: \"notes\"; "
                    + "title: \"Notes\"; open: true; x: 24; y: 24; isDraggable: true; minimizable: true; maximizable: true; "
                    + "closable: true; Text { text: \"A floating window inside its area.\" } } }",
                    "",
                    "group.create(\"report\", \"Report\", \"Made by create().\", { left: 240, top: 60, resizable: true })   // make a window by id",
                    "group.updateTitle(\"report\", \"Renamed\")        // rename it",
                    "group.updateContent(\"report\", \"New content.\")   // replace its content",
                    "group.close(\"report\")                     // close it by id",
                    "group.closeAll()                          // close every window",
                    "notes.setMinimum()                        // fold it to its header",
                    "notes.setMaximum()                        // fill the group",
                    "notes.setRestore()                        // back to its size",
                    "notes.setOpen()                           // show it again"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        function test_modalOverviewControls() {
            const view = open("modal/overview")
            const dialog = item(view, "dialog")
            view.story.args.closable = false
            view.story.args.cancelText = "Later"
            view.story.args.title = ""
            const text = view.codeText
            verify(text.indexOf("closable") < 0, text)
            verify(text.indexOf("cancelText: \"Later\"") > 0, text)
            verify(text.indexOf("title: \"\"") > 0, "an empty title is printed")
            mouseClick(item(view, "open"))
            verify(dialog.open)
            keyClick(Qt.Key_Escape)
            verify(dialog.open, "Escape does nothing without closable")
            mouseClick(Find.childNamed(dialog.panel, "cancelButton"))
            verify(!dialog.open)
            compare(consoleOf(view).lines[consoleOf(view).lines.length - 1], "cancel")
        }

        // The window opens from its rules every time: resized at a grip, closed with ×, opened
        // again with Open window, it has its first place and size, and no control moved. (Only
        // the "modal" variant of the variant route has grips; its size is the content measure.)
        function test_modalWindowReopensFromItsRules_data() {
            return [
                { tag: "bottom-right grip", grip: "grip1,1", dx: 200, dy: 60 },
                { tag: "left grip", grip: "grip-1,0", dx: -150, dy: 0 },
            ]
        }

        function test_modalWindowReopensFromItsRules(data) {
            const view = open("modal/window")
            const dialog = item(view, "settings")
            tryVerify(() => dialog.open)
            const args = JSON.stringify(view.story.args)
            const first = [dialog.panelX, dialog.panelY, dialog.panelW, dialog.panelH]
            const grip = Find.childNamed(dialog.panel, data.grip)
            mouseDrag(grip, grip.width / 2, grip.height / 2, data.dx, data.dy)
            verify(dialog.panelW > first[2] + 100, "resized")
            mouseClick(Find.childNamed(dialog.panel, "closeIcon"))
            tryVerify(() => !dialog.open)
            mouseClick(item(view, "open"))
            verify(dialog.open)
            compare([dialog.panelX, dialog.panelY, dialog.panelW, dialog.panelH], first)
            compare(JSON.stringify(view.story.args), args)
            dialog.setClose()
        }

        function test_modalEventsLog_data() {
            return [
                { tag: "save", button: "save", line: "closed: ok · value: saved" },
                { tag: "discard", button: "discard", line: "closed: cancel · value: discard" },
            ]
        }

        function test_modalEventsLog(data) {
            const view = open("modal/events")
            const dialog = item(view, "dialog")
            mouseClick(item(view, "open"))
            verify(!Find.childNamed(dialog.panel, "okButton").visible, "custom footer hides the defaults")
            mouseClick(Find.childNamed(dialog.panel, data.button))
            verify(!dialog.open)
            const box = consoleOf(view)
            compare(box.lines[box.lines.length - 1], data.line)
        }

        function test_modalMethods() {
            const view = open("modal/methods", true)
            const dialog = item(view, "dialog")
            const readback = item(view, "readback")
            compare(readback.text, "dialog.open === false   dialog.maximized === false")
            mouseClick(item(view, "method-setCancel"))
            compare(consoleOf(view).lines.length, 0, "a close on a closed dialog logs nothing")
            mouseClick(item(view, "method-setOpen"))
            mouseClick(item(view, "method-setMaximum"))
            compare(readback.text, "dialog.open === true   dialog.maximized === true")
            // The maximised window covers the page's buttons: a click there is the window's.
            dialog.setMaximum()
            mouseClick(item(view, "method-setOk"))
            compare(consoleOf(view).lines[0], "ok")
        }

        function test_methodRoutesShowTheirButtons_data() {
            return [
                { tag: "modal/methods", shown: ["setOpen"], hidden: ["setClose", "setMaximum"] },
                { tag: "modal/methods/setMaximum", shown: ["setOpen", "setMaximum"], hidden: ["setClose", "setOk"] },
                { tag: "modeless/methods/close", shown: ["create", "setOpen", "close"], hidden: ["closeAll", "updateTitle"] },
                { tag: "modeless/methods/setRestore", shown: ["setMinimum", "setMaximum", "setRestore", "setOpen"], hidden: ["create"] },
            ]
        }

        function test_methodRoutesShowTheirButtons(data) {
            const view = open(data.tag)
            for (const name of data.shown)
                verify(item(view, "method-" + name).visible, name)
            for (const name of data.hidden)
                verify(!item(view, "method-" + name).visible, name)
        }

        function test_drawerOverviewCode() {
            const view = open("drawer/overview")
            view.story.args.maskClosable = false
            view.story.args.size = "custom"
            const text = view.codeText
            verify(text.indexOf("maskClosable: false") > 0, text)
            verify(text.indexOf("size: \"custom\"") > 0 && text.indexOf("customSize: 100") > 0, text)
            view.story.args.size = "large"
            verify(view.codeText.indexOf("customSize") < 0)
        }

        function test_drawerOverviewRefusal() {
            const view = open("drawer/overview")
            view.story.args.preventClose = true
            view.story.args.animation = "none"
            const drawer = item(view, "drawer")
            mouseClick(item(view, "open"))
            compare(consoleOf(view).lines, ["opened"])
            keyClick(Qt.Key_Escape)
            verify(drawer.open, "a refused close only nudges")
            drawer.setClose()
            compare(consoleOf(view).lines, ["opened", "closed"])
        }

        // Apply is one line under "footer: [", whatever the number of its members.
        function test_drawerSlotsCode_data() {
            const head = ["KyDrawer {", "    id: drawer", "    title: \"Filters\"", "    closable: true", "    open: true"]
            const header = "    header: KyTag { text: \"3 active\"; size: \"small\" }"
            const footer = [
                "    footer: [",
                "        KyButton { text: \"Reset\"; size: \"small\" },",
                "        KyButton { text: \"Apply\"; variant: \"primary\"; size: \"small\"; onClicked: drawer.setClose() }",
                "    ]"]
            const tail = ["    Text { text: \"Filter the rows by status and owner.\" }", "}",
                          "KyButton { text: \"Open drawer\"; onClicked: drawer.setOpen() }"]
            return [
                { tag: "page", id: "drawer/slots", unfocused: true, lines: head.concat([header], footer, tail) },
                { tag: "header route", id: "drawer/slots", unfocused: false,
                  lines: head.concat([header, "    footer: []"], tail) },
                { tag: "footer route", id: "drawer/properties/footer", unfocused: false,
                  lines: head.concat(["    header: []"], footer, tail) }
            ]
        }

        function test_drawerSlotsCode(data) {
            const view = open(data.id, data.unfocused)
            compare(codeLines(view), data.lines)
        }

        function test_drawerSlotsOpenOnLoad() {
            const view = open("drawer/slots")
            const drawer = item(view, "drawer")
            verify(drawer.open)
            verify(drawer.hasHeader)
        }

        function test_drawerMethodsReadBack() {
            const view = open("drawer/methods/setClose")
            const readback = item(view, "readback")
            compare(readback.text, "drawer.open === false   drawer.phase === \"closed\"")
            mouseClick(item(view, "method-setOpen"))
            compare(readback.text, "drawer.open === true   drawer.phase === \"open\"")
            mouseClick(item(view, "method-setClose"))
            compare(readback.text, "drawer.open === false   drawer.phase === \"closed\"")
        }

        function test_drawerEventsRoute() {
            const view = open("drawer/events")
            const drawer = item(view, "drawer")
            Theme.reducedMotion = true
            drawer.setOpen()
            drawer.setClose()
            Theme.reducedMotion = false
            compare(consoleOf(view).lines, ["opened"], "the route logs its own member only")
        }

        function test_modelessOverviewFlags() {
            const view = open("modeless/overview")
            for (const flag of ["isDraggable", "resizable", "closable", "minimizable", "maximizable", "edge"])
                verify(view.codeText.indexOf(flag + ": true") > 0, flag)
            view.story.args.edge = false
            verify(view.codeText.indexOf("edge") < 0)
        }

        function test_modelessStatusBothOn() {
            const view = open("modeless/status", true)
            const notes = item(view, "notes")
            view.story.args.minimum = true
            view.story.args.maximum = true
            compare(notes.windowStatus, "maximum")
            verify(view.codeText.indexOf("minimum: true") > 0 && view.codeText.indexOf("maximum: true") > 0)
            view.story.args.maximum = false
            view.story.args.minimum = false
            view.story.args.minimum = true
            compare(notes.windowStatus, "minimum", "the bindings survive the flags clearing each other")
        }

        function test_modelessEventsLog_data() {
            return [
                { tag: "closed route", route: "modeless/events", lines: ["closed: notes"] },
                { tag: "statusChanged route", route: "modeless/events/statusChanged",
                  lines: ["statusChanged: notes minimum", "statusChanged: notes restore"] },
            ]
        }

        function test_modelessEventsLog(data) {
            const view = open(data.route)
            const notes = item(view, "notes")
            const fold = Find.childNamed(notes, "minimizeIcon")
            mouseClick(fold)
            mouseClick(fold)
            mouseClick(Find.childNamed(notes, "closeIcon"))
            compare(consoleOf(view).lines, data.lines)
        }

        function test_modelessMethods() {
            const view = open("modeless/methods", true)
            const readback = item(view, "readback")
            compare(readback.text, "group.windows().length === 1   notes.windowStatus === \"restore\"")
            mouseClick(item(view, "method-create"))
            mouseClick(item(view, "method-create"))
            compare(readback.text, "group.windows().length === 2   notes.windowStatus === \"restore\"")
            mouseClick(item(view, "method-closeAll"))
            compare(readback.text, "group.windows().length === 0   notes.windowStatus === \"restore\"")
            mouseClick(item(view, "method-setOpen"))
            compare(readback.text, "group.windows().length === 1   notes.windowStatus === \"restore\"")
        }

        // The defaults guide builds these from their text; each must make a live object.
        function test_defaultSamplesLoad_data() {
            return ["Modal", "Drawer", "Modeless"].map(name => ({ tag: name, name: name }))
        }

        function test_defaultSamplesLoad(data) {
            const sample = DefaultExamples.samples.find(s => s.name === data.name)
            verify(sample)
            const object = Qt.createQmlObject("import QtQuick\nimport Kyrane.Core\n" + sample.qml, root)
            verify(object)
            object.destroy()
        }
    }
}
