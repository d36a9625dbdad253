import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"
import "../../../qml/Kyrane/Gallery/Kit/private/GlyphCatalog.js" as GlyphCatalog

// The all-glyphs and ribbon pages: listing, filters, selection, pack preview and code text.
Item {
    id: root

    width: 1000
    height: 1400

    PageSuite {
        name: "GlyphCatalogue"
        host: root
        iconDiscovery: false
        harnessPerTest: true

        // Two ribbon glyphs with labels and one input glyph, keys deliberately out of order.
        readonly property string labelledPack: JSON.stringify({
            format: "kyrane.icon-pack", schema: 1, id: "test.labelled", version: "1.0.0",
            title: "Labelled", publisher: "Tests", license: "Test licence",
            icons: [
                { key: "ribbon/zeta", mode: "original", group: "insert", label: "Zeta label",
                  svg: "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><circle cx=\"16\" cy=\"16\" r=\"12\" fill=\"#7854c8\"/></svg>" },
                { key: "ribbon/alpha", mode: "monochrome", group: "clipboard",
                  svg: "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><rect x=\"4\" y=\"4\" width=\"24\" height=\"24\" fill=\"#333333\"/></svg>" },
                { key: "input/search", mode: "monochrome",
                  svg: "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><circle cx=\"14\" cy=\"14\" r=\"8\" fill=\"#333333\"/></svg>" }
            ]
        })
        readonly property string inputOnlyPack: JSON.stringify({
            format: "kyrane.icon-pack", schema: 1, id: "test.inputonly", version: "1.0.0",
            title: "Input only", publisher: "Tests", license: "Test licence",
            icons: [{ key: "input/clear", mode: "monochrome",
                      svg: "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><circle cx=\"16\" cy=\"16\" r=\"8\" fill=\"#333333\"/></svg>" }]
        })

        function cleanup() {
            I18n.forced = ""
            Icons.usePack("kyrane.default")
            for (const id of ["test.labelled", "test.inputonly"]) {
                if (Icons.packs.some(p => p.id === id))
                    Icons.unloadPack(id)
            }
        }

        function countText(story) {
            return findChild(story, "icon-catalog-count").text
        }

        function choose(story, name, index) {
            const select = findChild(story, name)
            verify(select, name)
            select.currentIndex = index
            select.activated(index)
        }

        function test_counts_data() {
            return [
                { tag: "all", id: "icon/all", appearance: 0, count: "164 glyphs" },
                { tag: "all colored", id: "icon/all", appearance: 1, count: "57 glyphs" },
                { tag: "all monochrome", id: "icon/all", appearance: 2, count: "107 glyphs" },
                { tag: "ribbon", id: "icon/ribbon", appearance: 0, count: "72 glyphs" },
                { tag: "ribbon colored", id: "icon/ribbon", appearance: 1, count: "57 glyphs" },
                { tag: "ribbon monochrome", id: "icon/ribbon", appearance: 2, count: "15 glyphs" }
            ]
        }

        function test_counts(data) {
            const story = openStory(data.id)
            choose(story, "icon-catalog-appearance", data.appearance)
            compare(countText(story), data.count)
            compare(findChild(story, "icon-catalog-grid").children.length - 1, story.matches.length, "one tile per match")
        }

        function test_toolbar() {
            const all = openStory("icon/all")
            verify(!findChild(all, "icon-catalog-category").visible, "no category filter on the all-glyphs page")
            compare(findChild(all, "icon-catalog-pack").model, ["Kyrane Default (164)"])
            compare(findChild(all, "icon-catalog-appearance").model, ["All styles", "Original color", "Theme monochrome"])
            compare(findChild(all, "icon-catalog-search").placeholderText, "Search glyphs — family or name…")
            const grid = findChild(all, "icon-catalog-grid")
            compare(grid.width, 920)
            compare(grid.columns, 7)
            compare(findChild(all, "icon-tile-banner-info").width, 124)

            const ribbon = openStory("icon/ribbon")
            const category = findChild(ribbon, "icon-catalog-category")
            verify(category.visible)
            compare(category.model, ["All commands", "Clipboard", "Data", "Editing", "File", "Insert", "Page layout",
                                     "Paragraph", "Review", "Text", "View"])
            compare(ribbon.groups, ["", "clipboard", "data", "editing", "file", "insert", "layout", "paragraph",
                                    "review", "text", "view"])
            I18n.forced = "ko"
            compare(category.model[0], "모든 명령")
            compare(countText(ribbon), "글리프 72개")
        }

        function test_search_data() {
            return [
                { tag: "family part", id: "icon/all", query: "ribbon/", count: 72 },
                { tag: "capitals and spaces", id: "icon/ribbon", query: "  PASTE ", count: 2,
                  names: ["paste-special", "paste"] },
                { tag: "inside the name", id: "icon/all", query: "angle-down", count: -1 },
                { tag: "no match", id: "icon/all", query: "no-such-glyph", count: 0 }
            ]
        }

        function test_search(data) {
            const story = openStory(data.id)
            const field = findChild(story, "icon-catalog-search")
            field.text = data.query
            if (data.count >= 0)
                compare(story.matches.length, data.count)
            else
                verify(story.matches.length > 1 && story.matches.every(e => e.name.indexOf("angle-down") >= 0))
            if (data.names)
                compare(story.matches.map(e => e.name), data.names)
            compare(countText(story), data.count >= 0 ? data.count + " glyphs" : story.matches.length + " glyphs")
            compare(findChild(story, "icon-catalog-empty").visible, story.matches.length === 0)
        }

        function test_filtersCombine() {
            const story = openStory("icon/ribbon")
            choose(story, "icon-catalog-category", story.groups.indexOf("clipboard"))
            compare(story.category, "clipboard")
            compare(story.matches.length, 9)
            choose(story, "icon-catalog-appearance", 1)
            verify(story.matches.every(e => e.group === "clipboard" && e.colored))
            const colored = story.matches.length
            findChild(story, "icon-catalog-search").text = "paste"
            verify(story.matches.length > 0 && story.matches.length <= colored)
            verify(story.matches.every(e => e.group === "clipboard" && e.colored && e.name.indexOf("paste") >= 0))
        }

        function test_initialCode_data() {
            return [
                { tag: "all", id: "icon/all", code: [
                    "KyIcon { source: Icons.bannerInfo }",
                    "KyIcon { source: Icons.bannerInfo; size: \"xxxxlarge\"; color: Theme.semantic.iconBrandDefault }",
                    "KyButton { text: \"Button\"; icon.source: Icons.bannerInfo }"] },
                { tag: "ribbon", id: "icon/ribbon", code: [
                    "KyIcon { source: Icons.ribbonAcceptChange }",
                    "KyIcon { source: Icons.ribbonAcceptChange; size: \"xxxxlarge\" }",
                    "KyButton { text: \"Button\"; icon.source: Icons.ribbonAcceptChange }"] }
            ]
        }

        function test_initialCode(data) {
            openStory(data.id)
            compare(harness.view.codeText, data.code.join("\n"))
        }

        function test_selectingTiles() {
            const story = openStory("icon/all")
            const tile = findChild(story, "icon-tile-tree-caret-down")
            verify(tile, "tree/caret-down has a tile")
            mouseClick(tile)
            compare(story.selected.name, "caret-down")
            verify(tile.current)
            compare(tile.color, Theme.semantic.backgroundBrandDefault)
            compare(tile.border.width, 1)
            verify(!findChild(story, "icon-tile-banner-info").current)
            compare(harness.view.codeText.split("\n")[0], "KyIcon { source: Icons.treeCaretDown }")

            // Filtering never moves the selection, even when it hides the selected glyph.
            findChild(story, "icon-catalog-search").text = "no-such-glyph"
            compare(countText(story), "0 glyphs")
            verify(findChild(story, "icon-catalog-empty").visible)
            compare(harness.view.codeText.split("\n")[0], "KyIcon { source: Icons.treeCaretDown }")
        }

        function test_keyboard() {
            const story = openStory("icon/ribbon")
            const first = findChild(story, "icon-tile-ribbon-accept-change")
            const second = findChild(story, "icon-tile-ribbon-align-center")
            first.forceActiveFocus(Qt.TabFocusReason)
            compare(first.border.width, 1)
            keyClick(Qt.Key_Tab)
            verify(second.activeFocus, "Tab moves to the next tile, not into the icon")
            compare(second.border.width, 1, "a focused tile shows the border unselected")
            verify(!second.current)
            keyClick(Qt.Key_Space)
            verify(second.current)
            compare(story.selected.name, "align-center")
            compare(harness.view.codeText.split("\n")[0], "KyIcon { source: Icons.ribbonAlignCenter }")
            compare(second.Accessible.name, "ribbon/align-center")
        }

        function test_tileLabels() {
            const all = openStory("icon/all")
            const label = tile => findChild(tile, "label").text
            compare(label(findChild(all, "icon-tile-global-header-bell")), "global-header/bell")
            const ribbon = openStory("icon/ribbon")
            compare(label(findChild(ribbon, "icon-tile-ribbon-accept-change")), "accept change")
        }

        function test_otherPack() {
            verify(Icons.registerPack(labelledPack).ok)
            const story = openStory("icon/ribbon")
            compare(findChild(story, "icon-catalog-pack").model, ["Kyrane Default (164)", "Labelled (3)"])
            choose(story, "icon-catalog-category", story.groups.indexOf("clipboard"))
            choose(story, "icon-catalog-pack", 1)
            compare(story.packId, "test.labelled")
            compare(story.category, "", "another pack: every command again")
            compare(story.glyphs.map(e => e.name), ["alpha", "zeta"], "the pack's ribbon glyphs in key order")
            compare(story.selected.name, "alpha")
            compare(countText(story), "2 glyphs")
            compare(harness.view.codeText, [
                "KyIcon { source: Icons.resolve(\"ribbon/alpha\", \"test.labelled\") }",
                "KyIcon { source: Icons.resolve(\"ribbon/alpha\", \"test.labelled\"); size: \"xxxxlarge\"; color: Theme.semantic.iconBrandDefault }",
                "KyButton { text: \"Button\"; icon.source: Icons.resolve(\"ribbon/alpha\", \"test.labelled\") }"].join("\n"))
            const zeta = findChild(story, "icon-tile-ribbon-zeta")
            compare(findChild(zeta, "label").text, "Zeta label")
            verify(Icons.activePack === "kyrane.default", "previewing applies nothing")

            verify(Icons.registerPack(inputOnlyPack).ok)
            choose(story, "icon-catalog-pack", Icons.packs.findIndex(p => p.id === "test.inputonly"))
            compare(story.glyphs.length, 0)
            compare(story.selected, null)
            compare(harness.view.codeText, "")
            verify(findChild(story, "icon-catalog-empty").visible)
        }

        function test_activePackPrintsResolve() {
            verify(Icons.registerPack(labelledPack).ok)
            verify(Icons.usePack("test.labelled").ok)
            const story = openStory("icon/all")
            compare(story.packId, "test.labelled", "the page lists the app's pack")
            compare(story.glyphs.length, 3)
            choose(story, "icon-catalog-pack", 0)
            compare(harness.view.codeText.split("\n")[0], "KyIcon { source: Icons.resolve(\"banner/info\", \"kyrane.default\") }")
            verify(Icons.usePack("kyrane.default").ok)
            compare(harness.view.codeText.split("\n")[0], "KyIcon { source: Icons.bannerInfo }")
        }

        function test_propertyNames_data() {
            return [
                { tag: "two words", family: "tree", name: "caret-down", expected: "treeCaretDown" },
                { tag: "hyphenated family", family: "global-header", name: "bell", expected: "globalHeaderBell" },
                { tag: "ribbon", family: "ribbon", name: "accept-change", expected: "ribbonAcceptChange" },
                { tag: "three-word name", family: "global-header", name: "header-tab-more", expected: "globalHeaderHeaderTabMore" }
            ]
        }

        function test_propertyNames(data) {
            compare(GlyphCatalog.propertyName(data.family, data.name), data.expected)
            verify(Icons[data.expected] !== undefined, "the registry has that property")
        }

        // Group names come from pack files: names that Object carries must still be groups.
        function test_groupsOf_data() {
            return [
                { tag: "sorted, ungrouped first", groups: ["text", "", "align", "text"], expected: ["", "align", "text"] },
                { tag: "prototype names", groups: ["constructor", "toString", "__proto__", "constructor"],
                  expected: ["", "__proto__", "constructor", "toString"] },
            ]
        }

        function test_groupsOf(data) {
            const glyphs = data.groups.map(group => ({ family: "ribbon", name: "x", group: group }))
            compare(GlyphCatalog.groupsOf(glyphs), data.expected)
        }

        function test_groupTitleFallback() {
            const translate = key => key === "case.icon.group.text" ? "Text" : key
            compare(GlyphCatalog.groupTitle("text", translate), "Text")
            compare(GlyphCatalog.groupTitle("page-setup", translate), "page setup")
        }

        // A pack's groups are outside names: "constructor" is a category like any other.
        function test_groupsOfPackNames() {
            const glyphs = [{ group: "text" }, { group: "constructor" }, { group: "" }, { group: "text" }, { group: "__proto__" }]
            compare(GlyphCatalog.groupsOf(glyphs), ["", "__proto__", "constructor", "text"])
        }
    }
}
