import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The menu pages in the gallery's case view: loading in both languages and schemes, code
// texts, focused routes, the popup from its button, console lines and read-backs.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesMenu"
        host: root
        viewWidth: 900

        loadIds: [
            "menu/overview", "menu/popup", "menu/properties/position", "menu/items", "menu/properties/checkable",
            "menu/properties/disabled", "menu/properties/loading", "menu/events", "menu/events/itemSelected",
            "menu/events/itemChecked", "menu/methods", "menu/methods/setClose", "menu/methods/toggle",
            "menu/methods/setSelectableAllItems", "menu/methods/clearSelectedItem"
        ]

        // A popup row lives in the overlay: it is found through the menu.
        function row(menu, name) {
            let found = null
            menu.__list.eachRow(function(r) { if (r.objectName === name) found = r })
            verify(found, name)
            return found
        }

        function test_defaultCode_data() {
            I18n.forced = "en"
            return [
                { tag: "menu/overview", lines: [
                    "KyDropdown {", "    title: \"Actions\"", "    KyMenu {",
                    "        onItemSelected: (detail) => console.log(detail.value)",
                    "        KyMenuItem { text: \"Edit\"; value: \"edit\" }",
                    "        KyMenuItem { text: \"Duplicate\"; value: \"duplicate\" }",
                    "        KyMenuGroup {", "            title: \"Share\"",
                    "            KyMenuItem { text: \"Copy link\"; value: \"link\" }",
                    "            KyMenuSub {", "                title: \"Export\"",
                    "                KyMenuItem { text: \"PDF\"; value: \"pdf\" }",
                    "                KyMenuItem { text: \"CSV\"; value: \"csv\" }",
                    "            }", "        }",
                    "        KyMenuItem { text: \"Remove\"; value: \"remove\"; disabled: true }",
                    "    }", "}"] },
                { tag: "menu/popup", lines: [
                    "KyButton {", "    text: \"Open menu\"", "    KyMenu {",
                    "        KyMenuItem { text: \"Edit\"; value: \"edit\" }",
                    "        KyMenuItem { text: \"Duplicate\"; value: \"duplicate\" }",
                    "        KyMenuItem { text: \"Remove\"; value: \"remove\" }", "    }", "}"] },
                { tag: "menu/items", lines: [
                    "KyMenu {",
                    "    KyMenuItem { text: \"Selectable\"; value: \"a\"; selectable: true; select: true }",
                    "    KyMenuItem { text: \"Checkable\"; value: \"b\"; checkable: true; checked: true }",
                    "    KyMenuItem { text: \"Disabled\"; value: \"c\"; disabled: true }",
                    "    KyMenuItem { text: \"Loading\"; value: \"d\"; loading: true }", "}"] },
                { tag: "menu/events", lines: [
                    "KyButton {", "    text: \"Open menu\"", "    KyMenu {", "        trigger: \"click\"",
                    "        onOpened: (state) => console.log(\"opened: \" + state)",
                    "        onItemSelected: (detail) => console.log(\"itemSelected: \" + detail.value)",
                    "        onItemChecked: (detail) => console.log(\"itemChecked: \" + detail.value + \" \" + detail.checked)",
                    "        KyMenuItem { text: \"Edit\"; value: \"edit\" }",
                    "        KyMenuItem { text: \"Bold\"; value: \"bold\"; checkable: true }", "    }", "}"] },
                { tag: "menu/methods", lines: [
                    "KyButton { text: \"Open menu\"; KyMenu { id: menu; trigger: \"click\"; "
                    + "KyMenuItem { text: \"Edit\"; value: \"edit\" } KyMenuItem { text: \"Duplicate\"; value: \"duplicate\" } } }",
                    "",
                    "menu.setOpen()                 // open the menu",
                    "menu.setClose()                // close it",
                    "menu.toggle()                  // toggle it",
                    "menu.setSelectableAllItems()   // make every item selectable",
                    "menu.clearSelectedItem()       // drop the highlight"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        function test_koreanCode() {
            const view = open("menu/methods", true)
            I18n.forced = "ko"
            const text = codeLines(view)
            verify(text[0].indexOf(JSON.stringify(I18n.t("sample.menu.openMenu"))) > 0, text[0])
            compare(text[text.length - 1], "menu.clearSelectedItem()       // " + I18n.t("sample.menu.clear"))
        }

        // The overview's menu sits on a real dropdown's surface.
        function overviewMenu(view) {
            const dropdown = child(view, "dropdown")
            const menu = findChild(dropdown.__content, "menu")
            verify(menu, "menu")
            return menu
        }

        // The overview's controls reach the menu and the code; a pick logs the
        // value and closes the dropdown; the disabled row cannot be picked.
        function test_overview() {
            const view = open("menu/overview")
            // Room on the left, as the gallery's sidebar gives it.
            view.x = 200
            const dropdown = child(view, "dropdown")
            const menu = overviewMenu(view)
            compare(menu.__mode, "dropdown")
            const start = view.codeText
            view.story.args.direction = "left"
            view.story.args.checkable = true
            compare(menu.direction, "left")
            verify(view.codeText.indexOf("direction: \"left\"") >= 0, view.codeText)
            verify(view.codeText.indexOf("checkable: true") >= 0, view.codeText)
            view.story.args.checkable = false
            compare(dropdown.isOpen, false)
            mouseClick(dropdown)
            tryCompare(dropdown, "isOpen", true)
            const sub = row(menu, "export")
            waitForRendering(sub)
            mouseMove(sub)
            tryVerify(() => sub.subPopup !== null && sub.subPopup.opened)
            const rowX = sub.mapToItem(null, 0, 0).x
            const list = sub.subPopup.contentItem.parent
            verify(list.mapToItem(null, 0, 0).x + list.width <= rowX, "Export opens to the left")
            mouseClick(row(menu, "remove"))
            compare(dropdown.isOpen, true)
            mouseClick(row(menu, "link"))
            compare(consoleOf(view).lines, ["link"])
            tryCompare(dropdown, "isOpen", false)
            view.story.args.direction = "right"
            compare(view.codeText, start)
        }

        function test_popupTrigger() {
            const view = open("menu/popup")
            const button = child(view, "anchor")
            const menu = child(view, "menu")
            view.story.args.trigger = "contextmenu"
            compare(button.text, "Right-click me")
            verify(view.codeText.indexOf("text: \"Right-click me\"") >= 0, view.codeText)
            verify(view.codeText.indexOf("trigger: \"contextmenu\"") >= 0, view.codeText)
            mouseClick(button, button.width / 2, button.height / 2, Qt.RightButton)
            tryCompare(menu, "open", true)
            mouseClick(button, button.width / 2, button.height / 2, Qt.RightButton)
            tryCompare(menu, "open", false)
        }

        function test_popupRoutes_data() {
            return [
                { tag: "trigger route", id: "menu/popup", trigger: "click", position: "bottomLeft" },
                { tag: "position route", id: "menu/properties/position", trigger: "hover", position: "topRight" }
            ]
        }

        // The other registered member stays at its documented default.
        function test_popupRoutes(data) {
            const view = open(data.id)
            const menu = child(view, "menu")
            view.story.args.trigger = "click"
            view.story.args.position = "topRight"
            compare(menu.trigger, data.trigger)
            compare(menu.position, data.position)
        }

        function test_itemsRoutes_data() {
            return [
                { tag: "selectable", id: "menu/items", on: "selectable" },
                { tag: "checkable", id: "menu/properties/checkable", on: "checkable" },
                { tag: "disabled", id: "menu/properties/disabled", on: "disabled" },
                { tag: "loading", id: "menu/properties/loading", on: "loading" }
            ]
        }

        function test_itemsRoutes(data) {
            const view = open(data.id)
            for (const name of ["selectable", "checkable", "disabled", "loading"]) {
                const target = child(view, name)
                verify(target.visible, name + " stays visible")
                compare(target[name], name === data.on, name)
                verify(view.codeText.indexOf(name + ": " + (name === data.on)) >= 0, view.codeText)
            }
            compare(child(view, "selectable").select, true)
            verify(view.codeText.indexOf("select: true") >= 0)
        }

        function test_events_data() {
            return [
                { tag: "all", id: "menu/events", unfocused: true,
                  log: ["opened: true", "itemChecked: bold true", "itemSelected: edit", "opened: false"] },
                { tag: "opened", id: "menu/events", log: ["opened: true", "opened: false"] },
                { tag: "itemSelected", id: "menu/events/itemSelected", log: ["itemSelected: edit"] },
                { tag: "itemChecked", id: "menu/events/itemChecked", log: ["itemChecked: bold true"] }
            ]
        }

        // Bold toggles and stays open; Edit selects and closes.
        function test_events(data) {
            const view = open(data.id, data.unfocused)
            const button = child(view, "anchor")
            const menu = child(view, "menu")
            mouseClick(button)
            tryCompare(menu, "open", true)
            const bold = row(menu, "bold")
            tryVerify(() => bold.width > 0)
            mouseClick(bold)
            compare(menu.open, true)
            mouseClick(row(menu, "edit"))
            tryCompare(menu, "open", false)
            compare(consoleOf(view).lines, data.log)
        }

        function test_methods() {
            const view = open("menu/methods", true)
            const menu = child(view, "menu")
            const readback = child(view, "readback")
            compare(readback.text, "menu.open === false")
            mouseClick(child(view, "method-setOpen"))
            tryCompare(readback, "text", "menu.open === true")
            mouseClick(child(view, "method-toggle"))
            tryCompare(readback, "text", "menu.open === false")
            mouseClick(child(view, "method-setSelectableAllItems"))
            menu.setOpen()
            tryCompare(menu, "open", true)
            const edit = row(menu, "edit")
            tryVerify(() => edit.width > 0)
            mouseClick(edit)
            tryCompare(menu, "open", false)
            compare(edit.select, true)
            mouseClick(child(view, "method-clearSelectedItem"))
            compare(edit.select, false)
        }

        function test_methodRoutes_data() {
            return [
                { tag: "setOpen", id: "menu/methods", shown: ["setOpen"] },
                { tag: "setClose", id: "menu/methods/setClose", shown: ["setOpen", "setClose"] },
                { tag: "toggle", id: "menu/methods/toggle", shown: ["toggle"] },
                { tag: "clearSelectedItem", id: "menu/methods/clearSelectedItem",
                  shown: ["setSelectableAllItems", "clearSelectedItem"] }
            ]
        }

        function test_methodRoutes(data) {
            const view = open(data.id)
            for (const name of ["setOpen", "setClose", "toggle", "setSelectableAllItems", "clearSelectedItem"]) {
                const shown = data.shown.indexOf(name) >= 0
                compare(child(view, "method-" + name).visible, shown, name)
                compare(view.codeText.indexOf("menu." + name + "()") >= 0, shown, view.codeText)
            }
        }
    }
}
