import QtQuick
import QtTest
import Kyrane.Gallery.Core

TestCase {
    id: testCase
    name: "CoreProduct"

    CoreProduct { id: product }

    function countBy(list, field) {
        const counts = {}
        for (const item of list) {
            const key = item[field] === undefined ? "(none)" : String(item[field])
            counts[key] = (counts[key] || 0) + 1
        }
        return counts
    }

    function routeIndex(id) {
        return product.pages.findIndex(route => route.id === id)
    }

    function test_members() {
        compare(product.id, "core")
        compare(product.moduleName, "Kyrane.Core")
        compare(product.categories, ["inputs", "pickers", "navigation", "layout", "feedback", "data", "overlays"])
        verify(product.catalogs === Catalog.catalogs, "the pack exposes the catalog itself")
        verify(product.base.endsWith("/Kyrane/Gallery/Core/cases/"), product.base)
        compare(product.base + "icons/IconPacks.qml", String(Qt.resolvedUrl(product.base + "icons/IconPacks.qml")))
    }

    function test_sizes() {
        compare(product.catalogPages.length, 298)
        compare(product.pages.length, 650)
        const routeIds = new Set(product.pages.map(route => route.id))
        compare(routeIds.size, 650, "route ids are unique")
        const entryIds = new Set(product.catalogPages.map(entry => entry.id))
        compare(entryIds.size, 298, "entry ids are unique")
        const components = new Set(product.catalogPages.filter(e => e.kind === "case").map(e => e.component))
        compare(components.size, 56)
    }

    function test_entryShape() {
        const groups = countBy(product.catalogPages.filter(e => e.kind === "case"), "group")
        compare(groups[""], 59)
        compare(groups.properties, 147)
        compare(groups.events, 46)
        compare(groups.methods, 39)
        compare(product.catalogPages.filter(e => "title" in e).length, 222)
        compare(product.catalogPages.filter(e => "titleKey" in e).length, 76)
        for (const entry of product.catalogPages) {
            verify(("title" in entry) !== ("titleKey" in entry), entry.id + " has exactly one title")
            verify(!("feature" in entry), entry.id + " carries no feature")
            if (entry.kind === "guide") {
                compare(Object.keys(entry).sort(), ["id", "kind", "source", "titleKey"], entry.id)
                verify(entry.source.startsWith("docs/"), entry.id)
            } else {
                verify(entry.descriptionKey.startsWith("case.") && entry.descriptionKey.endsWith(".description"), entry.id)
                verify(product.categories.indexOf(entry.category) >= 0, entry.id)
            }
        }
        compare(product.catalogPages.filter(e => "golden" in e).length, 8)
    }

    function test_entriesPerCategory_data() {
        return [
            { tag: "inputs", category: "inputs", entries: 97, routes: 215 },
            { tag: "pickers", category: "pickers", entries: 14, routes: 32 },
            { tag: "navigation", category: "navigation", entries: 30, routes: 57 },
            { tag: "layout", category: "layout", entries: 18, routes: 52 },
            { tag: "feedback", category: "feedback", entries: 36, routes: 48 },
            { tag: "data", category: "data", entries: 59, routes: 153 },
            { tag: "overlays", category: "overlays", entries: 37, routes: 86 },
            { tag: "guides", category: undefined, entries: 7, routes: 7 }
        ]
    }

    function test_entriesPerCategory(data) {
        compare(product.catalogPages.filter(e => e.category === data.category).length, data.entries)
        compare(product.pages.filter(r => r.category === data.category).length, data.routes)
    }

    function test_routeOrder_data() {
        return [
            { tag: "0", index: 0, id: "ribbon/images" },
            { tag: "1", index: 1, id: "ribbon/properties/imageWidth" },
            { tag: "2", index: 2, id: "ribbon/properties/imageHeight" },
            { tag: "3", index: 3, id: "ribbon/properties/imageFillMode" },
            { tag: "4", index: 4, id: "ribbon/properties/disabled" },
            { tag: "5", index: 5, id: "ribbon/overview" },
            { tag: "6", index: 6, id: "ribbon/columns" },
            { tag: "7", index: 7, id: "ribbon/integration" },
            { tag: "8", index: 8, id: "guide/introduction" },
            { tag: "9", index: 9, id: "guide/installation" },
            { tag: "10", index: 10, id: "guide/usage" },
            { tag: "11", index: 11, id: "guide/defaults" },
            { tag: "12", index: 12, id: "guide/use-cases" },
            { tag: "13", index: 13, id: "guide/theming" },
            { tag: "14", index: 14, id: "guide/components" },
            { tag: "15", index: 15, id: "button/overview" },
            { tag: "last", index: 649, id: "tag/methods" }
        ]
    }

    function test_routeOrder(data) {
        compare(product.pages[data.index].id, data.id)
    }

    function test_firstRoute() {
        const route = product.pages[0]
        compare(route.feature.member, "imageSource")
        compare(route.golden, false)
        verify("titleKey" in route)
        compare(route.titleKey, undefined)
        compare(route.title, "imageSource")
        compare(route.source, "ribbon/RibbonImages.qml")
    }

    function test_golden() {
        const windows = product.pages.filter(r => r.golden === "window")
        compare(windows.length, 1)
        compare(windows[0].id, "tooltip/position")
        compare(product.pages[routeIndex("spinner/delay")].golden, false)
        for (const route of product.pages) {
            if (route.feature)
                compare(route.golden, false, route.id)
        }
        const captured = product.pages.filter(r => r.kind === "case" && r.golden !== false)
        compare(captured.length, 164)
        const marked = countBy(product.catalogPages.filter(e => "golden" in e), "golden")
        compare(marked.window, 6)
        compare(marked["false"], 2)
    }

    function test_tellingRows_data() {
        return [
            { tag: "ribbon/images", entry: { id: "ribbon/images", kind: "case", category: "navigation", component: "Ribbon", group: "properties", titleKey: "case.ribbon.images.title", source: "ribbon/RibbonImages.qml", descriptionKey: "case.ribbon.images.description" } },
            { tag: "ribbon/overview", entry: { id: "ribbon/overview", kind: "case", category: "navigation", component: "Ribbon", group: "", titleKey: "case.overview", source: "ribbon/RibbonOverview.qml", descriptionKey: "case.ribbon.overview.description" } },
            { tag: "guide/usage", entry: { id: "guide/usage", kind: "guide", titleKey: "guide.usage", source: "docs/Usage.qml" } },
            { tag: "button/variant", entry: { id: "button/variant", kind: "case", category: "inputs", component: "Button", group: "properties", title: "variant", source: "button/ButtonVariant.qml", descriptionKey: "case.button.variant.description" } },
            { tag: "button/slot", entry: { id: "button/slot", kind: "case", category: "inputs", component: "Button", group: "properties", title: "icon.source", source: "button/ButtonSlot.qml", descriptionKey: "case.button.icon.description" } },
            { tag: "button/content", entry: { id: "button/content", kind: "case", category: "inputs", component: "Button", group: "properties", titleKey: "case.button.slot.title", source: "button/ButtonContent.qml", descriptionKey: "case.button.slot.description" } },
            { tag: "button/methods", entry: { id: "button/methods", kind: "case", category: "inputs", component: "Button", group: "methods", title: "setFocus · setBlur · setClick", source: "button/ButtonMethods.qml", descriptionKey: "case.button.methods.description" } },
            { tag: "radio/buttons", entry: { id: "radio/buttons", kind: "case", category: "inputs", component: "Radio", group: "properties", title: "KyRadioButton", source: "radio/RadioButtons.qml", descriptionKey: "case.radio.buttons.description" } },
            { tag: "tooltip/position", entry: { id: "tooltip/position", kind: "case", category: "overlays", component: "Tooltip", group: "properties", title: "position", source: "tooltip/TooltipPosition.qml", descriptionKey: "case.tooltip.position.description", golden: "window" } },
            { tag: "sparkline-chart/overview", entry: { id: "sparkline-chart/overview", kind: "case", category: "data", component: "Sparkline Chart", group: "", titleKey: "case.overview", source: "sparkline-chart/SparklineOverview.qml", descriptionKey: "case.sparklineChart.overview.description" } },
            { tag: "spinner/delay", entry: { id: "spinner/delay", kind: "case", category: "feedback", component: "Spinner", group: "properties", title: "delay", source: "spinner/SpinnerDelay.qml", descriptionKey: "case.spinner.delay.description", golden: false } },
            { tag: "progress-bar/overview", entry: { id: "progress-bar/overview", kind: "case", category: "feedback", component: "Progress Bar", group: "", titleKey: "case.overview", source: "progress/ProgressBarOverview.qml", descriptionKey: "case.progressBar.overview.description" } },
            { tag: "icon/packs", entry: { id: "icon/packs", kind: "case", category: "data", component: "Icon", group: "", titleKey: "case.icon.packs.title", source: "icons/IconPacks.qml", descriptionKey: "case.icon.packs.description" } },
            { tag: "code-viewer/script", entry: { id: "code-viewer/script", kind: "case", category: "data", component: "Code Viewer", group: "properties", title: "KyCodeScript · language", source: "code-viewer/CodeScript.qml", descriptionKey: "case.codeViewer.script.description" } },
            { tag: "pdf-viewer/events", entry: { id: "pdf-viewer/events", kind: "case", category: "data", component: "PDF Viewer", group: "events", title: "loaded · failed · pageChanged · zoomChanged · fullscreenChanged · printRequested · downloadRequested", source: "pdf-viewer/PdfViewerEvents.qml", descriptionKey: "case.pdfViewer.events.description" } },
            { tag: "avatar-group/variant", entry: { id: "avatar-group/variant", kind: "case", category: "data", component: "Avatar Group", group: "properties", title: "variant", source: "avatar/AvatarGroupVariant.qml", descriptionKey: "case.avatarGroup.variant.description" } },
            { tag: "icon/all", entry: { id: "icon/all", kind: "case", category: "data", component: "Icon", group: "", titleKey: "case.icon.all.title", source: "icons/IconsAll.qml", descriptionKey: "case.icon.all.description" } },
            { tag: "input-number/range", entry: { id: "input-number/range", kind: "case", category: "inputs", component: "Input Number", group: "properties", title: "min · max · step", source: "input-number/InputNumberRange.qml", descriptionKey: "case.inputNumber.range.description" } }
        ]
    }

    function test_tellingRows(data) {
        const entry = product.catalogPages.find(e => e.id === data.entry.id)
        verify(entry !== undefined, data.entry.id)
        compare(Object.keys(entry).sort(), Object.keys(data.entry).sort())
        for (const key in data.entry)
            compare(entry[key], data.entry[key], key)
    }

    // One component's entries stand together: overview first (the ribbon's image page aside),
    // then general pages, then properties, events and methods.
    function test_componentBlocks() {
        const seen = {}
        const rank = { "": 0, "properties": 1, "events": 2, "methods": 3 }
        let previous = null
        let lastRank = -1
        for (const entry of product.catalogPages) {
            if (entry.kind !== "case") {
                previous = null
                continue
            }
            if (entry.component !== previous) {
                verify(!seen[entry.component], entry.component + " appears in one block")
                seen[entry.component] = { category: entry.category, overviews: 0 }
                previous = entry.component
                lastRank = -1
            }
            compare(entry.category, seen[entry.component].category, entry.id)
            if (entry.component !== "Ribbon") {
                verify(rank[entry.group] >= lastRank, entry.id + " keeps the group order")
                lastRank = rank[entry.group]
            }
            if (entry.id.endsWith("/overview")) {
                seen[entry.component].overviews += 1
                compare(entry.group, "")
                compare(entry.titleKey, "case.overview")
            }
        }
        for (const name in seen)
            compare(seen[name].overviews, 1, name)
    }

    function test_routeShape() {
        const components = {}
        for (const route of product.pages) {
            verify(route.id && route.kind && route.source, String(route.id))
            verify(route.title !== undefined || route.titleKey !== undefined, route.id + " has a title")
            if (route.kind !== "case")
                continue
            verify(route.category && route.component && route.group !== undefined && route.descriptionKey, route.id)
            if (components[route.component] === undefined)
                components[route.component] = route.category
            compare(route.category, components[route.component], route.id)
        }
    }

    function test_sparklineOverview() {
        const index = routeIndex("sparkline-chart/overview")
        verify(index > 0)
        verify(product.pages[index].feature === undefined)
        compare(product.pages[index + 1].id, "sparkline-chart/properties/values")
        compare(product.pages[index + 20].id, "sparkline-chart/properties/showTooltip")
        compare(product.pages[index + 21].id, "sparkline-chart/types")
    }

    function test_summaryKey() {
        const entry = product.catalogPages.find(e => e.id === "spinner/description")
        compare(entry.descriptionKey, "case.spinner.description.description")
        compare(entry.descriptionKey.replace(/\.description$/, ".summary"), "case.spinner.description.summary")
    }

    function test_componentModule_data() {
        return [
            { tag: "Avatar Group", name: "Avatar Group", module: "Kyrane.Core.Avatar" },
            { tag: "PDF Viewer", name: "PDF Viewer", module: "Kyrane.Core.PdfViewer" },
            { tag: "Tree Select", name: "Tree Select", module: "Kyrane.Core.TreeSelect" },
            { tag: "Icon", name: "Icon", module: "Kyrane.Core.Icon" },
            { tag: "Input Number", name: "Input Number", module: "Kyrane.Core.InputNumber" },
            { tag: "Sparkline Chart", name: "Sparkline Chart", module: "Kyrane.Core.SparklineChart" },
            { tag: "Progress Bar", name: "Progress Bar", module: "Kyrane.Core.ProgressBar" },
            { tag: "runs of blanks", name: "Button  \tGroup", module: "Kyrane.Core.ButtonGroup" }
        ]
    }

    function test_componentModule(data) {
        compare(product.componentModule(data.name), data.module)
    }

    function test_referenceFor_data() {
        return [
            { tag: "unknown component en", component: "Nothing", language: "en" },
            { tag: "unknown component ko", component: "Nothing", language: "ko" },
            { tag: "prototype name", component: "constructor", language: "en" },
            { tag: "empty name", component: "", language: "fr" }
        ]
    }

    function test_referenceFor(data) {
        compare(Object.keys(product.referenceFor(data.component, data.language)).length, 0)
    }

    function test_referenceForButton() {
        const english = product.referenceFor("Button", "en")
        verify(english.variant !== undefined)
        // The pack forwards the catalog's shared table unchanged.
        verify(product.referenceFor("Button", "fr") === english)
        verify(product.referenceFor("Button", "ko") !== english)
    }
}
