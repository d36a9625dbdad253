import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The table pages in the gallery's case view: loading in both languages and schemes, code texts,
// and what a control, a header click, a filter keystroke, a row click, a grip drag or a method
// button does to the table, the code, the console and the read-back.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesTable"
        host: root
        viewWidth: 900
        reducedMotion: true

        loadIds: [
            "table/overview", "table/merge", "table/properties/rowspan", "table/properties/colspan",
            "table/events", "table/events/filterChanged", "table/events/selectionChanged", "table/events/rowClicked",
            "table/events/columnResized", "table/methods", "table/methods/setColumnFilter", "table/methods/clearFilters",
            "table/methods/setSelectedKeys", "table/methods/clearSelection", "table/methods/setColumnWidth",
            "table/methods/setLoading", "table/methods/getSelectedRows"
        ]
        readonly property var methodButtons: [
            "method-setSort", "method-setColumnFilter", "method-clearFilters", "method-setSelectedKeys",
            "method-clearSelection", "method-setColumnWidth", "method-setLoading", "method-getSelectedRows"
        ]

        // Points on the table are found from its own geometry, as a user aims at what is drawn.
        function bodyTop(table) {
            return table.hideHeader ? 0 : table.rowHeight
        }

        function columnEnd(table, key) {
            const index = table.normalizedColumns.findIndex(column => column.key === key)
            verify(index >= 0, key)
            let end = table.selectionWidth
            for (let i = 0; i <= index; ++i)
                end += table.layout.widths[i]
            return end
        }

        // The cell records whose text is `text`: [rows covered, width] each.
        function spans(table, text) {
            return table.cells.filter(cell => String(cell.text) === text)
                .map(cell => [Math.round(cell.h / table.rowHeight), Math.round(cell.w)])
        }

        function overlayShown(table) {
            const spinners = []
            const walk = item => {
                if (String(item).startsWith("KySpinner"))
                    spinners.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(table)
            verify(spinners.length === 1, "one spinner")
            const overlay = spinners[0].parent
            return overlay.visible
        }

        // One step of a row: ["arg", name, value], ["row", index] a click on the row's name cell,
        // ["tick", index] a click on the row's selection cell, ["sort", key] a click on the label,
        // ["type", key, text] keystrokes in the column's filter field, ["drag", key, dx] a grip drag,
        // ["method", objectName], ["language", code].
        function perform(view, step) {
            const table = child(view, "subject")
            if (step[0] === "arg") {
                view.story.args[step[1]] = step[2]
            } else if (step[0] === "row") {
                mouseClick(table, table.selectionWidth + 40, bodyTop(table) + (step[1] + 0.5) * table.rowHeight)
            } else if (step[0] === "tick") {
                mouseClick(findChild(table, "table-row-selection-" + step[1]))
            } else if (step[0] === "sort") {
                mouseClick(findChild(table, "table-sort-" + step[1]))
            } else if (step[0] === "type") {
                const trigger = findChild(table, "table-filter-" + step[1])
                mouseClick(trigger)
                tryVerify(() => trigger.filterInput && trigger.filterInput.visible)
                mouseClick(trigger.filterInput)
                for (const character of step[2])
                    keyClick(character)
            } else if (step[0] === "drag") {
                // The grip straddles the column's right edge in the header row.
                const x = columnEnd(table, step[1]) - 2
                const y = table.rowHeight / 2
                mousePress(table, x, y)
                for (let i = 1; i <= 5; ++i)
                    mouseMove(table, x + step[2] * i / 5, y)
                mouseRelease(table, x + step[2], y)
            } else if (step[0] === "method") {
                mouseClick(child(view, step[1]))
            } else if (step[0] === "language") {
                I18n.forced = step[1]
            }
        }

        // Wherever the page's texts put the table, it draws on whole pixels: a clip at a
        // half pixel cut the frame's bottom edge and the header's line in a live window.
        function test_tableOnWholePixels_data() {
            const rows = []
            for (const id of ["table/overview", "table/merge", "table/events", "table/methods"]) {
                for (const language of ["en", "ko"])
                    rows.push({ tag: id + " " + language, id: id, language: language })
            }
            return rows
        }

        function test_tableOnWholePixels(data) {
            I18n.forced = data.language
            const view = open(data.id)
            const table = child(view, "subject")
            for (const name of ["table-frame", "table-header-line"]) {
                const at = findChild(table, name).mapToItem(null, 0, 0)
                compare(at.x, Math.round(at.x), name)
                compare(at.y, Math.round(at.y), name)
            }
        }

        // The whole text once, in the indented form of the columns and rows.
        function test_overviewCode() {
            const view = open("table/overview")
            compare(codeLines(view), [
                "KyTable {",
                "    width: 560",
                "    onRowClicked: (detail) => console.log(detail.row.name)",
                "    columns: [",
                "        {",
                "            key: \"name\",",
                "            label: \"Name\",",
                "            sortable: true,",
                "            filterable: true",
                "        },",
                "        {",
                "            key: \"team\",",
                "            label: \"Team\"",
                "        },",
                "        {",
                "            key: \"score\",",
                "            label: \"Score\",",
                "            align: \"right\",",
                "            sortable: true,",
                "            width: 100",
                "        }",
                "    ]",
                "    rows: [",
                "        {",
                "            id: 1,",
                "            name: \"Kwarel Ditha\",",
                "            team: \"Platform\",",
                "            score: 92",
                "        },",
                "        {",
                "            id: 2,",
                "            name: \"Osen Maru\",",
                "            team: \"Platform\",",
                "            score: 85",
                "        },",
                "        {",
                "            id: 3,",
                "            name: \"Pyeda Lorin\",",
                "            team: \"Design\",",
                "            score: 78",
                "        },",
                "        {",
                "            id: 4,",
                "            name: \"Tamsu Herin\",",
                "            team: \"Design\",",
                "            score: 96",
                "        }",
                "    ]",
                "}"
            ])
        }

        function test_eventsCode() {
            const view = open("table/events", true)
            const text = codeLines(view)
            compare(text.slice(0, 9), [
                "KyTable {",
                "    width: 560",
                "    selectionMode: \"multiple\"; resizable: true",
                "    onSortChanged: (detail) => console.log(\"sortChanged: \" + detail.key + \" \" + detail.direction)",
                "    onFilterChanged: (detail) => console.log(\"filterChanged: \" + detail.key + \" = \" + detail.value)",
                "    onSelectionChanged: (detail) => console.log(\"selectionChanged: \" + detail.selectedKeys.join(\", \"))",
                "    onRowClicked: (detail) => console.log(\"rowClicked: \" + detail.row.name)",
                "    onColumnResized: (detail) => console.log(\"columnResized: \" + detail.key + \" \" + detail.width)",
                "    columns: ["
            ])
            compare(text[text.length - 1], "}")
            const team = text.indexOf("            key: \"team\",")
            compare(text.slice(team, team + 3), ["            key: \"team\",", "            label: \"Team\",",
                                                 "            sortable: true"])
            verify(text.indexOf("    rows: [") > 0)
            verify(text.indexOf("            name: \"Pyeda Lorin\",") > 0)
            verify(view.codeText.indexOf("Tamsu Herin") < 0, "three rows")
        }

        function test_methodsCode_data() {
            return [
                { tag: "en", language: "en", lines: [
                    "",
                    "grid.setSort(\"score\", \"desc\")          // sort by score, descending",
                    "grid.setColumnFilter(\"name\", \"Kwarel\")   // keep the rows whose name has Kwarel",
                    "grid.clearFilters()                   // drop every filter",
                    "grid.setSelectedKeys([1, 3])          // select rows 1 and 3",
                    "grid.clearSelection()                 // clear the selection",
                    "grid.setColumnWidth(\"name\", 220)     // widen the name column",
                    "grid.setLoading(!grid.loading)        // toggle the loading overlay",
                    "console.log(grid.getSelectedRows().length)   // log how many rows are selected"] },
                { tag: "ko", language: "ko", lines: [
                    "",
                    "grid.setSort(\"score\", \"desc\")          // 점수 내림차순으로 정렬",
                    "grid.setColumnFilter(\"name\", \"Kwarel\")   // 이름에 Kwarel이 들어간 행만 남기기",
                    "grid.clearFilters()                   // 모든 필터 지우기",
                    "grid.setSelectedKeys([1, 3])          // 1행과 3행 선택",
                    "grid.clearSelection()                 // 선택 지우기",
                    "grid.setColumnWidth(\"name\", 220)     // 이름 열 넓히기",
                    "grid.setLoading(!grid.loading)        // 불러오기 덮개 켜고 끄기",
                    "console.log(grid.getSelectedRows().length)   // 선택한 행 수 기록"] }
            ]
        }

        function test_methodsCode(data) {
            I18n.forced = data.language
            const view = open("table/methods", true)
            const text = codeLines(view)
            const team = data.language === "en" ? "Team" : "팀"
            compare(text[0], "KyTable { id: grid; width: 560; selectionMode: \"multiple\"; columns: "
                    + "[{key:\"name\",label:\"" + (data.language === "en" ? "Name" : "이름") + "\",sortable:true},"
                    + "{key:\"team\",label:\"" + team + "\"},"
                    + "{key:\"score\",label:\"" + (data.language === "en" ? "Score" : "점수") + "\",align:\"right\",width:100}]; "
                    + "rows: [{id:1,name:\"Kwarel Ditha\",team:\"" + (data.language === "en" ? "Platform" : "플랫폼")
                    + "\",score:92},{id:2,name:\"Osen Maru\",team:\"" + (data.language === "en" ? "Platform" : "플랫폼")
                    + "\",score:85},{id:3,name:\"Pyeda Lorin\",team:\"" + (data.language === "en" ? "Design" : "디자인")
                    + "\",score:78}] }")
            compare(text.slice(1), data.lines)
        }

        // The filter text of the methods page names sample person 1 only.
        function test_filterTextIsUnique() {
            const view = open("table/methods", true)
            const names = child(view, "subject").rows.map(row => row.name.toLowerCase())
            const needle = "kwarel"
            compare(names.filter(name => name.indexOf(needle) >= 0).length, 1)
            compare(names[0].split(" ")[0], needle)
        }

        // Rows: route, steps, then what the code holds (`code` whole lines, `has` lines it contains,
        // `lacks` lines it does not), the console lines, the read-back, the selection and spans.
        function test_actions_data() {
            return [
                { tag: "overview: defaults leave variant and selection mode out", id: "table/overview",
                  steps: [["arg", "variant", "full"], ["arg", "selectionMode", "single"], ["arg", "variant", "horizontal"],
                          ["arg", "selectionMode", "none"]],
                  has: ["    width: 560", "    onRowClicked: (detail) => console.log(detail.row.name)"],
                  lacks: ["    variant: \"horizontal\"", "    selectionMode: \"none\"", "    variant: \"full\""] },
                { tag: "overview: every switch on", id: "table/overview",
                  steps: [["arg", "variant", "outline"], ["arg", "selectionMode", "multiple"], ["arg", "striped", true],
                          ["arg", "compact", true], ["arg", "hideHeader", true], ["arg", "rowHeader", true],
                          ["arg", "resizable", true], ["arg", "loading", true]],
                  head: ["KyTable {", "    width: 560", "    variant: \"outline\"", "    selectionMode: \"multiple\"",
                         "    striped: true", "    compact: true", "    hideHeader: true", "    rowHeader: true",
                         "    resizable: true", "    loading: true",
                         "    onRowClicked: (detail) => console.log(detail.row.name)", "    columns: ["],
                  overlay: true },
                { tag: "overview: row click without selection", id: "table/overview", steps: [["row", 1]],
                  console: ["Osen Maru"], selected: [] },
                { tag: "overview: row click in single mode", id: "table/overview",
                  steps: [["arg", "selectionMode", "single"], ["row", 2]], console: ["Pyeda Lorin"], selected: ["3"] },
                { tag: "overview: row click in multiple mode", id: "table/overview",
                  steps: [["arg", "selectionMode", "multiple"], ["row", 0], ["row", 3]],
                  console: ["Kwarel Ditha", "Tamsu Herin"], selected: ["1", "4"] },
                { tag: "overview: selection cell only toggles", id: "table/overview",
                  steps: [["arg", "selectionMode", "multiple"], ["tick", 0], ["tick", 1], ["tick", 0]],
                  console: [], selected: ["2"] },
                { tag: "overview: label click sorts, the console stays empty", id: "table/overview",
                  steps: [["sort", "score"], ["sort", "score"]], console: [], order: [96, 92, 85, 78] },
                { tag: "merge: teams join, the total covers Team and Name", id: "table/merge", steps: [],
                  spans: { "Platform": [[2, 120]], "Design": [[2, 120]], "Total": [[1, 460]], "351": [[1, 100]] },
                  has: ["            autoMerge: true,", "            rowspan: 1", "            colspan: 2"] },
                { tag: "merge: the rowspan control stays out of the way", id: "table/merge", steps: [["arg", "rowspan", 3]],
                  spans: { "Platform": [[2, 120]] }, has: ["            rowspan: 1"] },
                { tag: "merge: autoMerge off", id: "table/merge", steps: [["arg", "autoMerge", false]],
                  spans: { "Platform": [[1, 120], [1, 120]] }, has: ["            autoMerge: false,"] },
                { tag: "rowspan: two rows, no auto merge", id: "table/properties/rowspan", steps: [],
                  spans: { "Platform": [[2, 120]], "Design": [[1, 120], [1, 120]] },
                  has: ["            autoMerge: false,", "            rowspan: 2"] },
                { tag: "rowspan: 0 gives 1", id: "table/properties/rowspan", steps: [["arg", "rowspan", 0]],
                  spans: { "Platform": [[1, 120], [1, 120]] }, has: ["            rowspan: 1"] },
                { tag: "rowspan: 9 gives 4", id: "table/properties/rowspan", steps: [["arg", "rowspan", 9]],
                  spans: { "Platform": [[4, 120]], "Design": [] }, has: ["            rowspan: 4"] },
                { tag: "colspan: 3 covers every column", id: "table/properties/colspan", steps: [["arg", "colspan", 3]],
                  spans: { "Total": [[1, 560]], "351": [] }, has: ["            colspan: 3"] },
                { tag: "colspan: 1 merges nothing", id: "table/properties/colspan", steps: [["arg", "colspan", 1]],
                  spans: { "Total": [[1, 120]], "351": [[1, 100]] }, has: ["            colspan: 1"] },
                { tag: "events: three label clicks cycle the sort", id: "table/events",
                  steps: [["sort", "name"], ["sort", "name"], ["sort", "name"]],
                  console: ["sortChanged: name asc", "sortChanged: name desc", "sortChanged: name none"] },
                { tag: "events: only the sort logs on its route", id: "table/events",
                  steps: [["tick", 0], ["row", 1], ["type", "name", "o"], ["drag", "score", -20]], console: [] },
                { tag: "events: one line per keystroke", id: "table/events/filterChanged",
                  steps: [["type", "name", "Osa"]],
                  console: ["filterChanged: name = O", "filterChanged: name = Os", "filterChanged: name = Osa"] },
                { tag: "events: ticking row 1", id: "table/events/selectionChanged", steps: [["tick", 0], ["tick", 2]],
                  console: ["selectionChanged: 1", "selectionChanged: 1, 3"], selected: ["1", "3"] },
                { tag: "events: a row click selects silently", id: "table/events/rowClicked", steps: [["row", 0]],
                  console: ["rowClicked: Kwarel Ditha"], selected: ["1"] },
                { tag: "events: a grip drag logs once", id: "table/events/columnResized", steps: [["drag", "score", 30]],
                  console: ["columnResized: score 130"] },
                { tag: "events: a sorted table logs the clicked row", id: "table/events/rowClicked",
                  steps: [["sort", "score"], ["row", 0]], console: ["rowClicked: Pyeda Lorin"] },
                { tag: "methods: starting read-back", id: "table/methods", steps: [],
                  readback: "grid.sortKey === \"\"   grid.selectedKeys.length === 0   grid.visibleRows.length === 3" },
                { tag: "methods: sort by score keeps 92, 85, 78", id: "table/methods", steps: [["method", "method-setSort"]],
                  order: [92, 85, 78],
                  readback: "grid.sortKey === \"score\"   grid.selectedKeys.length === 0   grid.visibleRows.length === 3" },
                { tag: "methods: filter then clear", id: "table/methods/clearFilters",
                  steps: [["method", "method-setColumnFilter"]],
                  readback: "grid.sortKey === \"\"   grid.selectedKeys.length === 0   grid.visibleRows.length === 1" },
                { tag: "methods: cleared filter", id: "table/methods/clearFilters",
                  steps: [["method", "method-setColumnFilter"], ["method", "method-clearFilters"]],
                  readback: "grid.sortKey === \"\"   grid.selectedKeys.length === 0   grid.visibleRows.length === 3" },
                { tag: "methods: select 1 and 3", id: "table/methods/clearSelection",
                  steps: [["method", "method-setSelectedKeys"]], selected: ["1", "3"],
                  readback: "grid.sortKey === \"\"   grid.selectedKeys.length === 2   grid.visibleRows.length === 3" },
                { tag: "methods: cleared selection", id: "table/methods/clearSelection",
                  steps: [["method", "method-setSelectedKeys"], ["method", "method-clearSelection"]], selected: [],
                  readback: "grid.sortKey === \"\"   grid.selectedKeys.length === 0   grid.visibleRows.length === 3" },
                { tag: "methods: count before and after ticking", id: "table/methods/getSelectedRows",
                  steps: [["method", "method-getSelectedRows"], ["tick", 1], ["method", "method-getSelectedRows"]],
                  console: ["0", "1"] },
                { tag: "methods: pinned name width", id: "table/methods/setColumnWidth",
                  steps: [["method", "method-setColumnWidth"]], spans: { "Kwarel Ditha": [[1, 220]] } },
                { tag: "methods: loading once", id: "table/methods/setLoading", steps: [["method", "method-setLoading"]],
                  overlay: true },
                { tag: "methods: loading twice", id: "table/methods/setLoading",
                  steps: [["method", "method-setLoading"], ["method", "method-setLoading"]], overlay: false },
                { tag: "methods: the language follows", id: "table/methods", steps: [["language", "ko"]],
                  has: ["grid.setSort(\"score\", \"desc\")          // 점수 내림차순으로 정렬"] }
            ]
        }

        function test_actions(data) {
            const view = open(data.id)
            const table = child(view, "subject")
            for (const step of data.steps)
                perform(view, step)
            const text = codeLines(view)
            if (data.head !== undefined)
                compare(text.slice(0, data.head.length), data.head)
            for (const line of data.has || [])
                verify(text.indexOf(line) >= 0, line + " in\n" + view.codeText)
            for (const line of data.lacks || [])
                verify(text.indexOf(line) < 0, line + " not in\n" + view.codeText)
            if (data.console !== undefined)
                compare(child(view, "output").lines, data.console)
            if (data.readback !== undefined)
                compare(child(view, "readback").text, data.readback)
            if (data.selected !== undefined)
                compare(table.selectedKeys.map(String), data.selected)
            if (data.order !== undefined)
                compare(table.visibleRows.map(row => row.score), data.order)
            for (const text in data.spans || {})
                compare(spans(table, text), data.spans[text], text)
            if (data.overlay !== undefined)
                compare(overlayShown(table), data.overlay)
        }

        // A focused methods route shows the buttons of its member and its dependencies only.
        function test_methodRoutes_data() {
            return [
                { tag: "table/methods", shown: ["method-setSort"] },
                { tag: "table/methods/setColumnFilter", shown: ["method-setColumnFilter"] },
                { tag: "table/methods/clearFilters", shown: ["method-setColumnFilter", "method-clearFilters"] },
                { tag: "table/methods/setSelectedKeys", shown: ["method-setSelectedKeys"] },
                { tag: "table/methods/clearSelection", shown: ["method-setSelectedKeys", "method-clearSelection"] },
                { tag: "table/methods/setColumnWidth", shown: ["method-setColumnWidth"] },
                { tag: "table/methods/setLoading", shown: ["method-setLoading"] },
                { tag: "table/methods/getSelectedRows", shown: ["method-getSelectedRows"] }
            ]
        }

        function test_methodRoutes(data) {
            const view = open(data.tag)
            compare(methodButtons.filter(name => child(view, name).visible), data.shown)
        }

        function test_methodsUnfocused() {
            const view = open("table/methods", true)
            compare(methodButtons.filter(name => child(view, name).visible), methodButtons)
        }
    }
}
