import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The pagination pages in the gallery's case view: loading in both languages and schemes, code
// texts, and what a control, a click, a size pick or a method button does to the preview, the
// code, the console and the read-back.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesPagination"
        host: root
        viewWidth: 900
        reducedMotion: true

        loadIds: [
            "pagination/overview", "pagination/extras", "pagination/properties/jumper", "pagination/properties/total",
            "pagination/events", "pagination/events/pageSizeChanged", "pagination/methods"
        ]

        function cell(pager, page) {
            const row = findChild(pager, "cells")
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].visible && row.children[i].page === page)
                    return row.children[i]
            }
            fail("no cell for page " + page)
        }

        function pickSize(select, index) {
            select.setFocus()
            keyClick(Qt.Key_Space)
            verify(select.__open)
            keyClick(Qt.Key_Home)
            for (let i = 0; i < index; ++i)
                keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(select, "__open", false)
        }

        // One step of a row: ["arg", name, value], ["page", n] a cell click,
        // ["size", row] a pick in the size select, ["method", objectName].
        function perform(view, step) {
            const pager = child(view, "subject")
            if (step[0] === "arg")
                view.story.args[step[1]] = step[2]
            else if (step[0] === "page")
                mouseClick(cell(pager, step[1]))
            else if (step[0] === "size")
                pickSize(pager.sizeSelect, step[1])
            else if (step[0] === "method")
                mouseClick(child(view, step[1]))
        }

        function test_defaultCode_data() {
            return [
                { tag: "pagination/overview", lines: ["KyPagination { totalItems: 100; onPageChanged: (page) => console.log(page) }"] },
                { tag: "pagination/extras", lines: ["KyPagination {", "    totalItems: 250", "    pageSizeOptions: \"10,20,50\"",
                                                    "    jumper: true", "    total: true", "}"] },
                { tag: "pagination/events", lines: ["KyPagination {", "    id: pager", "    totalItems: 120",
                    "    pageSizeOptions: \"10,20,50\"", "    onPageChanged: (page) => console.log(\"pageChanged: \" + page)",
                    "    onPageSizeChanged: console.log(\"pageSizeChanged: \" + pager.pageSize)", "}"] },
                { tag: "pagination/methods", lines: [
                    "KyPagination { id: pager; totalItems: 100; onPageChanged: (page) => console.log(page) }", "",
                    "pager.goTo(1)                 // the first page", "pager.goTo(5)                 // page 5",
                    "pager.goTo(pager.totalPages)  // the last page"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        // Rows: route, steps, then what the code text holds, the console shows and the pagination reads.
        function test_actions_data() {
            return [
                { tag: "overview: totalItems 0 still printed", id: "pagination/overview", steps: [["arg", "totalItems", 0]],
                  code: "KyPagination { totalItems: 0; onPageChanged: (page) => console.log(page) }", console: [] },
                { tag: "overview: default size and page never printed", id: "pagination/overview",
                  steps: [["arg", "pageSize", 20], ["arg", "pageSize", 10], ["arg", "activePage", 2], ["arg", "activePage", 1]],
                  code: "KyPagination { totalItems: 100; onPageChanged: (page) => console.log(page) }", console: [], page: 1 },
                { tag: "overview: jumper and total make a block", id: "pagination/overview",
                  steps: [["arg", "jumper", true], ["arg", "total", true]],
                  code: "KyPagination {\n    totalItems: 100\n    jumper: true\n    total: true\n    onPageChanged: (page) => console.log(page)\n}",
                  console: [] },
                { tag: "overview: typed options show the select", id: "pagination/overview",
                  steps: [["arg", "pageSizeOptions", "10,20,50"]], select: true,
                  code: "KyPagination { totalItems: 100; pageSizeOptions: \"10,20,50\"; onPageChanged: (page) => console.log(page) }",
                  console: [] },
                { tag: "overview: a click logs, the control keeps its value", id: "pagination/overview",
                  steps: [["page", 3]], console: ["3"], page: 3, arg: ["activePage", 1] },
                { tag: "overview: the control moves silently", id: "pagination/overview",
                  steps: [["page", 3], ["arg", "activePage", 2]], console: ["3"], page: 2 },
                { tag: "overview: fewer items fall back to the last page", id: "pagination/overview",
                  steps: [["page", 10], ["arg", "totalItems", 45]], console: ["10", "5"], page: 5 },
                { tag: "overview: hideonSingle with one page", id: "pagination/overview",
                  steps: [["arg", "hideonSingle", true], ["arg", "totalItems", 10]], console: [], shown: false },
                { tag: "extras: no options, no select, one line", id: "pagination/extras", unfocused: true,
                  steps: [["arg", "pageSizeOptions", ""]], select: false,
                  code: "KyPagination { totalItems: 250; jumper: true; total: true }" },
                { tag: "events: size pick on its route", id: "pagination/events/pageSizeChanged", steps: [["size", 1]],
                  console: ["pageSizeChanged: 20"] },
                { tag: "events: size pick not on the page route", id: "pagination/events", steps: [["size", 1]], console: [] },
                { tag: "events: picking the shown size", id: "pagination/events/pageSizeChanged", steps: [["size", 0]],
                  console: [] },
                { tag: "events: 50 per page pulls back to 3", id: "pagination/events", steps: [["page", 12], ["size", 2]],
                  console: ["pageChanged: 12", "pageChanged: 3"], page: 3 },
                { tag: "methods: goTo(1) at start", id: "pagination/methods", steps: [["method", "method-first"]],
                  console: [], readback: "pager.activePage === 1   pager.totalPages === 10" },
                { tag: "methods: goTo(5)", id: "pagination/methods", steps: [["method", "method-five"]],
                  console: ["5"], readback: "pager.activePage === 5   pager.totalPages === 10" },
                { tag: "methods: last page twice", id: "pagination/methods",
                  steps: [["method", "method-last"], ["method", "method-last"]],
                  console: ["10"], readback: "pager.activePage === 10   pager.totalPages === 10" },
            ]
        }

        function test_actions(data) {
            const view = open(data.id, data.unfocused)
            const pager = child(view, "subject")
            for (const step of data.steps)
                perform(view, step)
            if (data.code !== undefined)
                compare(view.codeText, data.code)
            if (data.console !== undefined)
                compare(child(view, "output").lines, data.console)
            if (data.page !== undefined)
                compare(pager.activePage, data.page)
            if (data.arg !== undefined)
                compare(view.story.args[data.arg[0]], data.arg[1])
            if (data.select !== undefined)
                compare(pager.sizeSelect.visible, data.select)
            if (data.shown !== undefined)
                compare(pager.visible, data.shown)
            if (data.readback !== undefined)
                compare(child(view, "readback").text, data.readback)
        }

        // Each focused route shows only its member's control; the others fall back to their defaults.
        function test_extrasRoutes_data() {
            return [
                { tag: "pagination/extras", select: true, jumper: false, total: false },
                { tag: "pagination/properties/jumper", select: false, jumper: true, total: false },
                { tag: "pagination/properties/total", select: false, jumper: false, total: true }
            ]
        }

        function test_extrasRoutes(data) {
            const view = open(data.tag)
            const pager = child(view, "subject")
            compare([pager.sizeSelect.visible, pager.jumper, pager.total], [data.select, data.jumper, data.total])
            compare(view.story.visibleControls.length, 1)
        }
    }
}
