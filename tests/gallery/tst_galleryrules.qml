import QtQuick
import QtTest
import "../../gallery/private/RenderRun.js" as RenderRun
import "../../gallery/private/SidebarRows.js" as SidebarRows
import "../../gallery/private/CaseText.js" as CaseText
import "../../gallery/private/ControlText.js" as ControlText
import "../../gallery/private/PageScroll.js" as PageScroll

// The gallery's pure rules: render selection and file names, sidebar rows, case texts,
// controls-panel lines, the page area's scrolling.
Item {
    TestCase {
        name: "RenderRun"

        function test_selectedEntry_data() {
            return [
                { tag: "no cases", cases: "", id: "button/overview", selected: true },
                { tag: "prefix", cases: "button/", id: "button/variant", selected: true },
                { tag: "other prefix", cases: "button/", id: "input/variant", selected: false },
                { tag: "second piece", cases: "input/,button/", id: "button/size", selected: true },
                { tag: "pieces are not trimmed", cases: "input/, button/", id: "button/size", selected: false },
                { tag: "trailing comma selects all", cases: "input/,", id: "tag/overview", selected: true },
                { tag: "double comma selects all", cases: "input/,,tag/", id: "card/overview", selected: true },
                { tag: "prefix matching nothing", cases: "nothing/", id: "button/overview", selected: false },
                { tag: "case sensitive", cases: "Button/", id: "button/overview", selected: false }
            ]
        }

        function test_selectedEntry(data) {
            compare(RenderRun.selectedEntry({ id: data.id }, data.cases), data.selected)
        }

        function test_isGolden_data() {
            return [
                { tag: "case", entry: { id: "a/b", kind: "case" }, cases: "", golden: true },
                { tag: "guide never", entry: { id: "guide/usage", kind: "guide" }, cases: "", golden: false },
                { tag: "golden false skipped", entry: { id: "spinner/delay", kind: "case", golden: false }, cases: "", golden: false },
                { tag: "golden false selected by cases", entry: { id: "spinner/delay", kind: "case", golden: false }, cases: "spinner/", golden: true },
                { tag: "window", entry: { id: "tooltip/position", kind: "case", golden: "window" }, cases: "", golden: true },
                { tag: "not selected", entry: { id: "a/b", kind: "case" }, cases: "c/", golden: false }
            ]
        }

        function test_isGolden(data) {
            compare(RenderRun.isGolden(data.entry, data.cases), data.golden)
        }

        function test_firstCase() {
            const pages = [{ id: "guide/a", kind: "guide" }, { id: "b/x", kind: "case" }, { id: "c/x", kind: "case" }]
            compare(RenderRun.firstCase(pages, ""), 1)
            compare(RenderRun.firstCase(pages, "c/"), 2)
            compare(RenderRun.firstCase(pages, "guide/"), 0)
            compare(RenderRun.firstCase(pages, "none/"), 0)
        }

        function test_imagePath_data() {
            return [
                { tag: "window image", entry: null, samples: false, path: "/out/gallery-window.png" },
                { tag: "slashes", entry: { id: "button/overview" }, samples: false, path: "/out/button-overview.png" },
                { tag: "focused route", entry: { id: "ribbon/properties/imageWidth", golden: false }, samples: false,
                  path: "/out/ribbon-properties-imageWidth.png" },
                { tag: "preview", entry: { id: "tooltip/position", golden: "window" }, samples: false,
                  path: "/out/preview-tooltip-position.png" },
                { tag: "no preview in samples", entry: { id: "tooltip/position", golden: "window" }, samples: true,
                  path: "/out/tooltip-position.png" }
            ]
        }

        function test_imagePath(data) {
            compare(RenderRun.imagePath("/out", data.entry, data.samples), data.path)
        }

        function test_target_data() {
            return [
                { tag: "first", entry: null, samples: false, cases: "", target: "root" },
                { tag: "samples take the canvas", entry: { golden: "window", feature: {} }, samples: true, cases: "x", target: "canvas" },
                { tag: "focused route with cases", entry: { feature: {} }, samples: false, cases: "x", target: "window" },
                { tag: "focused route without cases", entry: { feature: {} }, samples: false, cases: "", target: "canvas" },
                { tag: "window", entry: { golden: "window" }, samples: false, cases: "", target: "window" },
                { tag: "plain", entry: {}, samples: false, cases: "", target: "canvas" }
            ]
        }

        function test_target(data) {
            compare(RenderRun.target(data.entry, data.samples, data.cases), data.target)
        }

        function test_sampleCanvasWidth_data() {
            return [
                { tag: "narrow story", story: 20, view: 887, width: 96 },
                { tag: "fraction rounds up", story: 300.2, view: 887, width: 349 },
                { tag: "wider than the view", story: 2000, view: 887, width: 887 }
            ]
        }

        function test_sampleCanvasWidth(data) {
            compare(RenderRun.sampleCanvasWidth(data.story, data.view), data.width)
        }

        function test_side_data() {
            return [
                { tag: "zero", value: 0, side: 1240 },
                { tag: "negative", value: -4, side: 1240 },
                { tag: "given", value: 800, side: 800 },
                { tag: "largest", value: 16384, side: 16384 },
                { tag: "unbounded", value: 100000, side: 1240 }
            ]
        }

        function test_side(data) {
            compare(RenderRun.side(data.value, 1240), data.side)
        }

        // Fakes of the item trees a capture walks: images, a viewer, its view and the view's page images.
        function test_pendingDrawing_data() {
            const loading = 2
            const ready = 1
            const none = 0
            const image = status => ({ status: status, sourceSize: { width: 1, height: 1 }, children: [] })
            const viewer = (status, pages, view, page) => ({ status: status, pageCount: pages, page: page || 1, document: view, children: [view] })
            const view = (status, pictures) => ({ currentPageRenderingStatus: status, children: [{ children: pictures || [] }] })
            const picture = (frame, status, width, visible) => ({ currentFrame: frame, status: status, implicitWidth: width,
                                                                   implicitHeight: width, visible: visible !== false, children: [] })
            return [
                { tag: "nothing", tree: { children: [{ children: [] }] }, pending: false },
                { tag: "an image loading elsewhere", tree: { children: [{ children: [image(loading)] }] }, pending: false },
                { tag: "a field's status word", tree: { children: [{ status: "default", children: [] }] }, pending: false },
                { tag: "reference text still being made", tree: { children: [{ children: [{ building: true, children: [] }] }] }, pending: true },
                { tag: "reference text made", tree: { children: [{ building: false, children: [] }] }, pending: false },
                { tag: "viewer loading", tree: { children: [viewer("loading", 0, view(0))] }, pending: true },
                { tag: "viewer ready, page not drawn", tree: { children: [viewer("ready", 3, view(loading))] }, pending: true },
                { tag: "viewer ready, no page yet", tree: { children: [viewer("ready", 3, view(0))] }, pending: true },
                { tag: "viewer ready, page drawn", tree: { children: [viewer("ready", 3, view(ready))] }, pending: false },
                { tag: "hidden viewer", tree: { children: [Object.assign(viewer("ready", 3, view(loading)), { visible: false })] }, pending: false },
                { tag: "viewer failed", tree: { children: [viewer("error", 0, view(0))] }, pending: false },
                { tag: "viewer idle", tree: { children: [{ status: "idle", pageCount: 0, document: null, children: [] }] }, pending: false },
                // The view's status stays null for a page picture taken from the cache.
                { tag: "cached page picture", tree: { children: [viewer("ready", 3, view(none, [picture(0, none, 400)]))] }, pending: false },
                { tag: "page picture loaded", tree: { children: [viewer("ready", 3, view(none, [picture(0, ready, 400)]))] }, pending: false },
                { tag: "page picture not begun", tree: { children: [viewer("ready", 3, view(none, [picture(0, none, 0)]))] }, pending: true },
                { tag: "page picture loading", tree: { children: [viewer("ready", 3, view(none, [picture(0, loading, 400)]))] }, pending: true },
                { tag: "another page drawn", tree: { children: [viewer("ready", 3, view(none, [picture(0, ready, 400)]), 2)] }, pending: true },
                { tag: "current page drawn", tree: { children: [viewer("ready", 3, view(none, [picture(0, ready, 400), picture(1, none, 400)]), 2)] },
                  pending: false },
                { tag: "pooled picture", tree: { children: [viewer("ready", 3, view(none, [picture(0, ready, 400, false)]))] }, pending: true }
            ]
        }

        function test_pendingDrawing(data) {
            compare(RenderRun.pendingDrawing(data.tree, 1, 0), data.pending)
        }

        function test_asciiJson_data() {
            return [
                { tag: "plain", text: "KyButton {}", json: "\"KyButton {}\"" },
                { tag: "accent and line break", text: "caf\u00e9\n", json: "\"caf\\u00e9\\n\"" },
                { tag: "quotes and backslash", text: "a \"b\" \\", json: "\"a \\\"b\\\" \\\\\"" },
                { tag: "hangul", text: "\ud55c", json: "\"\\ud55c\"" },
                { tag: "outside the basic plane", text: "\ud83d\ude00", json: "\"\\ud83d\\ude00\"" },
                { tag: "empty", text: "", json: "\"\"" }
            ]
        }

        function test_asciiJson(data) {
            const json = RenderRun.asciiJson(data.text)
            compare(json, data.json)
            verify(/^[\x00-\x7f]*$/.test(json))
            compare(JSON.parse(json), data.text)
        }
    }

    TestCase {
        name: "SidebarRows"

        readonly property var pages: [
            { id: "ribbon/images", kind: "case", category: "navigation", component: "Ribbon", group: "properties",
              title: "imageSource", feature: { member: "imageSource" } },
            { id: "ribbon/overview", kind: "case", category: "navigation", component: "Ribbon", group: "", titleKey: "case.overview" },
            { id: "guide/usage", kind: "guide", titleKey: "guide.usage" },
            { id: "guide/theming", kind: "guide", titleKey: "guide.theming" },
            { id: "button/overview", kind: "case", category: "inputs", component: "Button", group: "", titleKey: "case.overview" },
            { id: "button/variant", kind: "case", category: "inputs", component: "Button", group: "properties", title: "variant" },
            { id: "button/disabled", kind: "case", category: "inputs", component: "Button", group: "properties", title: "disabled" },
            { id: "button/click", kind: "case", category: "inputs", component: "Button", group: "events", title: "clicked" },
            { id: "button/extra", kind: "case", category: "inputs", component: "Button", group: "", title: "Extra" },
            { id: "input-number/range", kind: "case", category: "inputs", component: "Input Number", group: "properties", title: "min · max" },
            { id: "autocomplete/overview", kind: "case", category: "inputs", component: "autocomplete", group: "", titleKey: "case.overview" }
        ]
        readonly property var texts: ({
            "ui.guides": "Guides", "ui.components": "Components", "guide.usage": "Usage", "guide.theming": "Theming",
            "case.overview": "Overview", "category.inputs": "Inputs", "category.navigation": "Navigation",
            "group.properties": "Properties", "group.events": "Events", "group.methods": "Methods"
        })

        function t(key) {
            return texts[key] !== undefined ? texts[key] : key
        }

        function labels(rows) {
            return rows.map(function(row) { return row.kind + ":" + row.label })
        }

        function build(query, expanded) {
            return SidebarRows.build(pages, ["inputs", "pickers", "navigation"], query, expanded, t)
        }

        function test_closed() {
            compare(labels(build("", {})), [
                "section:Guides", "guide:Usage", "guide:Theming", "section:Components",
                "category:Inputs", "component:autocomplete", "component:Button", "component:Input Number",
                "category:Navigation", "component:Ribbon"
            ])
        }

        function test_componentRowPointsAtOverview() {
            const rows = build("", {})
            const button = rows.filter(function(row) { return row.component === "Button" })[0]
            compare(button.index, 4)
            compare(button.open, false)
            const number = rows.filter(function(row) { return row.component === "Input Number" })[0]
            compare(number.index, 9, "no overview: its first case")
        }

        function test_openNodeOrder() {
            const rows = build("", { "Button": true })
            const from = rows.findIndex(function(row) { return row.component === "Button" })
            compare(labels(rows.slice(from, from + 7)), [
                "component:Button", "case:Overview", "case:Extra", "group:Properties", "case:disabled",
                "case:variant", "group:Events"
            ])
            compare(rows[from + 7].label, "clicked")
            compare(rows[from + 4].index, 6)
        }

        function test_searchCaseTitle() {
            compare(labels(build("  DISABLED ", {})), [
                "section:Components", "category:Inputs", "component:Button", "case:Overview",
                "group:Properties", "case:disabled"
            ])
        }

        function test_searchComponentName() {
            const rows = build("button", {})
            compare(rows.filter(function(row) { return row.kind === "case" }).length, 5)
            verify(rows.every(function(row) { return row.kind !== "guide" }))
        }

        function test_searchGuide() {
            compare(labels(build("them", {})), ["section:Guides", "guide:Theming", "section:Components"])
        }

        function test_searchMatchingNothing() {
            compare(labels(build("zzz", {})), ["section:Components"])
        }

        function test_focusedRouteUnderItsGroup() {
            const rows = build("", { "Ribbon": true })
            compare(labels(rows.slice(-4)), ["component:Ribbon", "case:Overview", "group:Properties", "case:imageSource"])
        }

        function test_noPack() {
            compare(labels(SidebarRows.build([], [], "", {}, t)), ["section:Components"])
        }

        function test_isOverview_data() {
            return [
                { tag: "title key", entry: { id: "a/b", titleKey: "case.overview" }, overview: true },
                { tag: "id", entry: { id: "a/overview", title: "x" }, overview: true },
                { tag: "other", entry: { id: "a/overviews", title: "x" }, overview: false }
            ]
        }

        function test_isOverview(data) {
            compare(SidebarRows.isOverview(data.entry), data.overview)
        }

        function test_firstCaseOfMissing() {
            compare(SidebarRows.firstCaseOf(pages, "Nothing"), -1)
        }
    }

    TestCase {
        name: "CaseText"

        readonly property var pack: ({
            moduleName: "Kyrane.Core",
            componentModule: function(name) {
                return "Kyrane.Core." + (name === "Avatar Group" ? "Avatar" : name.replace(/\s+/g, ""))
            }
        })

        function t(key) {
            const texts = {
                "case.overview": "Overview", "case.button.variant.description": "Long text.",
                "case.button.variant.summary": "Short.", "case.tag.size.description": "Only a description.",
                "ui.feature.events": "Events %1.", "ui.feature.methods": "Press %1.",
                "ui.feature.dependencies": "Uses %1."
            }
            return texts[key] !== undefined ? texts[key] : key
        }

        function format(key, value) {
            return t(key).replace("%1", value)
        }

        function test_importLines_data() {
            return [
                { tag: "overview with comments", entry: { kind: "case", component: "Badge", titleKey: "case.overview" },
                  imports: ["  import Kyrane.Core.Badge   // the badge  ", "import Kyrane.Core // theme", "   ", "// only a comment"],
                  lines: ["import Kyrane.Core.Badge", "import Kyrane.Core"] },
                { tag: "overview without imports", entry: { kind: "case", component: "Badge", titleKey: "case.overview" },
                  imports: [], lines: ["import Kyrane.Core"] },
                { tag: "property page uses the component module", entry: { kind: "case", component: "Avatar Group", title: "variant" },
                  imports: ["import Something"], lines: ["import Kyrane.Core.Avatar"] },
                { tag: "guide shows its own lines only", entry: { kind: "guide", titleKey: "guide.usage" },
                  imports: [], lines: [] },
                { tag: "no entry", entry: null, imports: ["import A"], lines: ["import A"] }
            ]
        }

        function test_importLines(data) {
            compare(CaseText.importLines(data.entry, pack, data.imports), data.lines)
        }

        function test_title_data() {
            return [
                { tag: "none", entry: null, title: "" },
                { tag: "guide", entry: { kind: "guide", titleKey: "case.overview" }, title: "Overview" },
                { tag: "overview", entry: { kind: "case", component: "Button", group: "", titleKey: "case.overview" }, title: "Button" },
                { tag: "member page", entry: { kind: "case", component: "Button", group: "methods", title: "setBlur" }, title: "Button / setBlur" }
            ]
        }

        function test_title(data) {
            compare(CaseText.title(data.entry, t), data.title)
        }

        function test_descriptionAndSummary_data() {
            const reference = { disabled: { description: "Makes it inert." } }
            return [
                { tag: "with summary", entry: { descriptionKey: "case.button.variant.description" }, reference: {},
                  description: "Long text.", summary: "Short." },
                { tag: "no summary key", entry: { descriptionKey: "case.tag.size.description" }, reference: {},
                  description: "Only a description.", summary: "Only a description." },
                { tag: "focused", entry: { descriptionKey: "case.button.variant.description", feature: { member: "disabled" } },
                  reference: reference, description: "Makes it inert.", summary: "Makes it inert." },
                { tag: "focused without reference row", entry: { feature: { member: "nothing" } }, reference: reference,
                  description: "", summary: "" },
                { tag: "no key", entry: { kind: "guide" }, reference: {}, description: "", summary: "" }
            ]
        }

        function test_descriptionAndSummary(data) {
            const description = CaseText.description(data.entry, data.reference, t)
            compare(description, data.description)
            compare(CaseText.summary(data.entry, description, t), data.summary)
        }

        function test_featureHint_data() {
            return [
                { tag: "unfocused", entry: {}, hint: "" },
                { tag: "properties without dependencies", entry: { feature: { group: "properties", member: "size", dependencies: [] } }, hint: "" },
                { tag: "properties with dependencies", entry: { feature: { group: "properties", member: "size", dependencies: ["a", "b"] } },
                  hint: "Uses `a`, `b`." },
                { tag: "events", entry: { feature: { group: "events", member: "clicked", dependencies: [] } }, hint: "Events `clicked`." },
                { tag: "methods with dependencies", entry: { feature: { group: "methods", member: "setFocus", dependencies: ["disabled"] } },
                  hint: "Press `setFocus`.\n\nUses `disabled`." }
            ]
        }

        function test_featureHint(data) {
            compare(CaseText.featureHint(data.entry, format), data.hint)
        }
    }

    TestCase {
        name: "ControlText"

        function test_description_data() {
            const text = "Makes the command inert for pointer, keyboard and trigger(). It also greys it out."
            return [
                { tag: "unfocused whole", control: { name: "a" }, info: { description: text }, focus: "", text: text },
                { tag: "focused first sentence", control: { name: "a" }, info: { description: text }, focus: "b",
                  text: "Makes the command inert for pointer, keyboard and trigger()." },
                { tag: "primary row has none", control: { name: "b" }, info: { description: text }, focus: "b", text: "" },
                { tag: "control row description", control: { name: "a", description: "From the row" }, info: {}, focus: "b",
                  text: "From the row." },
                { tag: "single sentence ending in a stop", control: { name: "a" }, info: { description: "One." }, focus: "b", text: "One." },
                { tag: "nothing", control: { name: "a" }, info: {}, focus: "", text: "" }
            ]
        }

        function test_description(data) {
            compare(ControlText.description(data.control, data.info, data.focus), data.text)
        }

        function test_typeLine_data() {
            return [
                { tag: "both", info: { type: "bool", defaultValue: "`false`" }, line: "bool · Default: `false`" },
                { tag: "type only", info: { type: "string", defaultValue: "" }, line: "string" },
                { tag: "default only", info: { defaultValue: 0 }, line: "Default: 0" },
                { tag: "none", info: {}, line: "" }
            ]
        }

        function test_typeLine(data) {
            compare(ControlText.typeLine(data.info, "Default"), data.line)
        }

        function test_numberOf_data() {
            return [
                { tag: "blank", text: "   ", value: undefined },
                { tag: "empty", text: "", value: undefined },
                { tag: "decimal", text: "12", value: 12 },
                { tag: "hexadecimal", text: "0x10", value: 16 },
                { tag: "exponent", text: " 1e3 ", value: 1000 },
                { tag: "words", text: "twelve", value: undefined },
                { tag: "partial hex", text: "0x", value: undefined }
            ]
        }

        function test_numberOf(data) {
            compare(ControlText.numberOf(data.text), data.value)
        }

        function test_editorWidth_data() {
            return [
                { tag: "text wide", kind: "text", row: 900, width: 280 },
                { tag: "number wide", kind: "number", row: 900, width: 120 },
                { tag: "narrow", kind: "select", row: 100, width: 80 },
                { tag: "between", kind: "json", row: 300, width: 164 }
            ]
        }

        function test_editorWidth(data) {
            compare(ControlText.editorWidth(data.kind, data.row), data.width)
        }

        function test_equivalent_data() {
            return [
                { tag: "hex stands for the number", kind: "number", text: "0x10", value: 16, same: true },
                { tag: "blank is not zero", kind: "number", text: " ", value: 0, same: false },
                { tag: "text", kind: "text", text: "a", value: "a", same: true },
                { tag: "json spacing", kind: "json", text: "{ \"a\": 1 }", value: { a: 1 }, same: true },
                { tag: "json differs", kind: "json", text: "[1]", value: [2], same: false }
            ]
        }

        function test_equivalent(data) {
            compare(ControlText.equivalent(data.kind, data.text, data.value), data.same)
        }
    }

    // A view 500 high over 2,000 of content; spans are given in content coordinates.
    TestCase {
        name: "PageScroll"

        function test_reveal_data() {
            return [
                { tag: "shown", at: 100, top: 200, bottom: 240, y: 100 },
                { tag: "below", at: 0, top: 900, bottom: 940, y: 464 },
                { tag: "above", at: 800, top: 300, bottom: 340, y: 276 },
                { tag: "partly below", at: 0, top: 480, bottom: 520, y: 44 },
                { tag: "taller than the view shows its top", at: 0, top: 900, bottom: 1600, y: 876 },
                { tag: "near the end stops at the end", at: 0, top: 1950, bottom: 1990, y: 1500 },
                { tag: "near the top stops at the top", at: 600, top: 10, bottom: 50, y: 0 },
            ]
        }

        function test_reveal(data) {
            compare(PageScroll.reveal(data.at, 500, 2000, data.top, data.bottom, 24), data.y)
        }

        function test_paged_data() {
            return [
                { tag: "page down", key: Qt.Key_PageDown, at: 100, y: 552 },
                { tag: "page down at the end", key: Qt.Key_PageDown, at: 1400, y: 1500 },
                { tag: "page up", key: Qt.Key_PageUp, at: 1000, y: 548 },
                { tag: "page up near the top", key: Qt.Key_PageUp, at: 100, y: 0 },
                { tag: "home", key: Qt.Key_Home, at: 700, y: 0 },
                { tag: "end", key: Qt.Key_End, at: 700, y: 1500 },
                { tag: "another key", key: Qt.Key_Down, at: 700, y: null },
                { tag: "short content", key: Qt.Key_End, at: 0, y: 0, content: 300 },
            ]
        }

        function test_paged(data) {
            compare(PageScroll.paged(data.key, data.at, 500, data.content || 2000), data.y)
        }
    }
}
