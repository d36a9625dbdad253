import QtQuick
import QtTest
import Qt.labs.settings
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import KyraneTest.Common
import "../../gallery"

// The gallery window: layout, top bar, and the settings a restart brings back.
Item {
    id: root

    readonly property string packText: JSON.stringify({
        format: "kyrane.icon-pack", schema: 1, id: "test.line", version: "1.0.0",
        title: "Test Line", publisher: "Kyrane tests", license: "CC0-1.0",
        icons: [{ key: "input/search", mode: "monochrome",
                  svg: "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><path d=\"M2 2h20v20H2z\"/></svg>" }]
    })

    CoreProduct {
        id: core
    }

    Component {
        id: windowComponent

        Main {}
    }

    Component {
        id: requiredInput

        KyInput { required: true }
    }

    Component {
        id: storeComponent

        Settings {
            category: "gallery"
            property string product
            property var iconPackFiles
            property string iconPackId
            property string language
            property var iconPackFolders
            property bool iconPackFoldersConfigured
        }
    }

    SignalSpy {
        id: loadedSpy
        target: Icons
        signalName: "packLoaded"
    }

    TestCase {
        name: "Main"
        when: windowShown

        function initTestCase() {
            // The settings store of the gallery program.
            Qt.application.organization = "Kyrane"
            Qt.application.name = "Kyrane Gallery"
        }

        function init() {
            I18n.forced = "en"
        }

        function cleanup() {
            // A window restores the packs its store names, and a pack read from a
            // file registers over a few turns: let them land, then take them away,
            // so no test finds another's packs.
            tryVerify(function() {
                return Icons.__internal.jobs.length === 0 && Object.keys(Icons.__internal.requests).length === 0
            })
            Icons.packs.forEach(function(pack) {
                if (pack.id.indexOf("test.") === 0)
                    Icons.unloadPack(pack.id)
            })
            Theme.scheme = "light"
            I18n.forced = ""
            I18n.select("en")
        }

        // Route 0 may not be in the build yet: the window shows its failure and prints nothing.
        function openWindow() {
            const window = createTemporaryObject(windowComponent, root)
            verify(window)
            return window
        }

        // The page area is filled after the first frame.
        function caseViewOf(window) {
            tryVerify(function() { return window.caseView !== null }, 5000, "the case view is made")
            return window.caseView
        }

        // The first frame shows the shell alone; the rows and the page follow without a request.
        function test_shellFirst() {
            const window = openWindow()
            compare(window.caseView, null, "no page before the first frame")
            const sidebar = findChild(window.contentItem, "gallery-navigation").parent
            compare(sidebar.rows.length, 1, "the sidebar's rows wait for the first frame")
            const view = caseViewOf(window)
            tryVerify(function() { return view.loaded === Loader.Ready || view.loaded === Loader.Error })
            compare(view.entry, window.pack.pages[0])
            compare(view.pack, window.pack)
            verify(sidebar.rows.length > 1)
            compare(sidebar.pack, window.pack)
            compare(window.caseView, view, "made once")
        }

        // A first start shows where the open page sits: its node is open, its row in view and marked.
        function test_startShowsTheCurrentPage() {
            const window = openWindow()
            caseViewOf(window)
            const list = findChild(window.contentItem, "gallery-navigation")
            const sidebar = list.parent
            tryVerify(function() {
                const at = sidebar.rows.findIndex(function(row) {
                    return row.kind === "case" && row.index === window.currentIndex
                })
                const item = at >= 0 ? list.itemAtIndex(at) : null
                return !!item && item.selected && item.y >= list.contentY
                        && item.y + item.height <= list.contentY + list.height
            }, 3000, "the current page's row is shown and marked")
            verify(sidebar.expanded[window.current.component])
        }

        // Tab from a fresh window lands on the product chip, and the chip shows its ring.
        function test_firstTabStopShowsItsRing() {
            const window = openWindow()
            caseViewOf(window)
            window.requestActivate()
            tryVerify(function() { return window.active }, 3000)
            keyClick(Qt.Key_Tab)
            const ring = findChild(window.contentItem, "gallery-product-ring")
            verify(ring, "the chip has a focus ring")
            const chip = ring.parent.parent
            tryVerify(function() { return chip.activeFocus }, 1000, "the chip is the first Tab stop")
            verify(ring.visible)
            compare(ring.border.color, Theme.semantic.focusOutline)
            // A pointer press gives no ring.
            mouseClick(findChild(window.contentItem, "gallery-search"))
            mouseClick(chip)
            verify(!ring.visible)
            keyClick(Qt.Key_Escape)
        }

        // In the window as a user walks it: a search typed in the sidebar lists the
        // current page among its results, and Tab goes to the first result.
        function test_tabFromTypedSearch() {
            const window = openWindow()
            caseViewOf(window)
            window.requestActivate()
            tryVerify(function() { return window.active }, 3000)
            const list = findChild(window.contentItem, "gallery-navigation")
            const sidebar = list.parent
            const search = findChild(window.contentItem, "gallery-search")
            const title = sidebar.titleOf(window.current)
            mouseClick(search)
            for (const c of title)
                keyClick(c)
            const current = sidebar.selectedRow()
            const first = sidebar.rows.findIndex(function(row) { return sidebar.isSelectable(row) })
            verify(current > first, "the current page comes after the first result")
            keyClick(Qt.Key_Tab)
            const item = list.itemAtIndex(first)
            verify(item && item.box.activeFocus, "Tab reached the first result")
            compare(item.box.border.width, 1, "which shows the ring")
        }

        // The window open on `id`, active, its page made; returns the page area.
        function openOn(window, id) {
            caseViewOf(window)
            window.requestActivate()
            tryVerify(function() { return window.active }, 3000)
            window.currentIndex = window.pack.pages.findIndex(function(page) { return page.id === id })
            tryVerify(function() { return window.caseView.loaded === Loader.Ready })
            return findChild(window.contentItem, "gallery-page-area")
        }

        function shownIn(area, item) {
            const top = item.mapToItem(area, 0, 0).y
            return top >= 0 && top + item.height <= area.height
        }

        // What Tab reaches below the fold comes into view: the help names of the reference
        // text and the code header, each reached from the item before it.
        function test_tabBringsTheFocusIntoView_data() {
            return [
                { tag: "a reference table's name", name: "api-row-" },
                { tag: "the code header", name: "gallery-code-header" },
            ]
        }

        function test_tabBringsTheFocusIntoView(data) {
            const window = openWindow()
            const area = openOn(window, "datepicker/overview")
            let target = null
            tryVerify(function() {
                target = Find.childWhere(window.caseView, function(item) {
                    return item.objectName.indexOf(data.name) === 0 && !shownIn(area, item)
                })
                return target !== null
            }, 5000, "an item below the fold")
            compare(area.contentY, 0)
            target.nextItemInFocusChain(false).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(target.activeFocus)
            tryVerify(function() { return shownIn(area, target) }, 1000, "in view")
        }

        // The reader in the reference text switches the language: the page stays where it was,
        // and what shows there is made before the frame.
        function test_languageKeepsThePlaceInTheReferenceText() {
            const window = openWindow()
            const area = openOn(window, "datepicker/overview")
            const view = window.caseView
            const docs = view.children[view.children.length - 1].item
            const whole = () => docs !== null && docs.blocks.length > 0 && !docs.building
                          && Array.prototype.every.call(docs.children, slot => slot.content !== null)
            tryVerify(whole, 5000, "the reference text is whole")
            area.contentY = Math.round(docs.mapToItem(area.contentItem, 0, 0).y + 1500)
            const y = area.contentY
            waitForRendering(window.contentItem)
            I18n.forced = "ko"
            waitForRendering(window.contentItem)
            compare(area.contentY, y, "the place is kept")
            const shownBottom = y + area.height - docs.mapToItem(area.contentItem, 0, 0).y
            let top = 0
            for (const slot of Array.prototype.filter.call(docs.children, slot => slot.content !== undefined)) {
                if (top >= shownBottom)
                    break
                verify(slot.content !== null, "a block in view at " + top)
                top += slot.height
            }
            tryVerify(whole, 5000, "the rest follows")
        }

        // PageUp, PageDown, Home and End scroll the page where the focus leaves them unused; a
        // field that uses them keeps them, and so does the sidebar.
        function test_pageKeys_data() {
            return [
                { tag: "page down", keys: [Qt.Key_PageDown], at: "page" },
                { tag: "page down twice, page up", keys: [Qt.Key_PageDown, Qt.Key_PageDown, Qt.Key_PageUp], at: "page" },
                { tag: "end", keys: [Qt.Key_End], at: "end" },
                { tag: "end, home", keys: [Qt.Key_End, Qt.Key_Home], at: "top" },
                { tag: "page up at the top", keys: [Qt.Key_PageUp], at: "top" },
                { tag: "end in a field of the page", keys: [Qt.Key_End], focus: "field", at: "top" },
                { tag: "page down in the sidebar's search", keys: [Qt.Key_PageDown], focus: "search", at: "top" },
            ]
        }

        function test_pageKeys(data) {
            const window = openWindow()
            const area = openOn(window, "input/overview")
            // The reference text, its tables' rows too, is made after the first frame: its end is
            // where End goes, once the page's height holds from one look to the next.
            let seen = -1
            tryVerify(function() {
                const view = window.caseView
                const docs = view.children[view.children.length - 1].item
                const whole = docs !== null && docs.blocks.length > 0 && !docs.building && !docs.unfinished(0)
                        && Array.prototype.every.call(docs.children, function(slot) { return slot.content !== null })
                        && area.contentHeight > 2 * area.height
                const held = whole && area.contentHeight === seen
                seen = whole ? area.contentHeight : -1
                return held
            }, 5000, "the reference text is whole")
            if (data.focus === "field") {
                const field = Find.childWhere(window.caseView.story, function(item) { return item.objectName === "subject" })
                mouseClick(field)
                verify(field.hasFocus, "the field's editor has the focus")
            } else if (data.focus === "search") {
                findChild(window.contentItem, "gallery-search").forceActiveFocus(Qt.TabFocusReason)
            }
            const y = area.contentY
            for (const key of data.keys)
                keyClick(key)
            const page = area.height - 48
            const expected = data.at === "top" ? y : data.at === "end" ? area.contentHeight - area.height : y + page
            compare(area.contentY, expected)
        }

        // A press gives the focus to what it lands on, which shows already: the page stays put
        // under the pointer even where the item is partly out of view.
        function test_pressDoesNotScroll() {
            const window = openWindow()
            const area = openOn(window, "input/overview")
            const code = findChild(window.caseView, "gallery-code-text")
            const top = code.mapToItem(area.contentItem, 0, 0).y
            area.contentY = top + 10 - area.height
            const y = area.contentY
            mouseClick(code, 20, 5)
            verify(code.activeFocus)
            compare(area.contentY, y)
        }

        function test_layout() {
            const window = openWindow()
            caseViewOf(window)
            compare(window.width, 1240)
            compare(window.height, 820)
            compare(window.title, "Kyrane Design System — Core")
            compare(window.productId, "core")
            compare(window.currentIndex, 0)
            const sidebar = findChild(window.contentItem, "gallery-navigation").parent
            compare(sidebar.width, 272)
            compare(sidebar.mapToItem(window.contentItem, 0, 0).y, 52)
            const view = findChild(window.contentItem, "gallery-addons").parent
            compare(view.width, 887)
            compare(view.mapToItem(window.contentItem, 0, 0).x, 273 + 40)
            window.width = 1300
            tryCompare(view, "width", 920)
            window.width = 960
            tryCompare(view, "width", 607)
        }

        function test_schemeSwitch() {
            const window = openWindow()
            const logo = findChild(window.contentItem, "galleryBrandLogo")
            verify(String(logo.source).indexOf("kyrane-logo.svg") >= 0)
            const button = findButton(window.contentItem, "Dark mode")
            verify(button)
            mouseClick(button)
            verify(Theme.dark)
            compare(button.text, "Light mode")
            verify(String(logo.source).indexOf("kyrane-logo-dark.svg") >= 0)
            mouseClick(button)
            verify(!Theme.dark)
            I18n.forced = "ko"
            compare(button.text, "다크 모드")
            compare(window.title, "Kyrane Design System — Core")
        }

        function findButton(item, text) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text === text && typeof child.clicked === "function")
                    return child
                const inner = findButton(child, text)
                if (inner)
                    return inner
            }
            return null
        }

        function findNamed(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.Accessible.name === name && typeof child.activated === "function")
                    return child
                const inner = findNamed(child, name)
                if (inner)
                    return inner
            }
            return null
        }

        function test_languageSelect() {
            I18n.forced = ""
            I18n.select("en")
            const window = openWindow()
            const select = findNamed(window.contentItem, "Language")
            verify(select)
            compare(select.width, 120)
            compare(select.height, 24)
            compare(select.currentText, "English")
            // The window is a top level of its own: the choice is made as the popup makes it.
            select.currentIndex = 1
            select.activated(1)
            compare(I18n.language, "ko")
            compare(select.currentText, "한국어")
            verify(findButton(window.contentItem, "다크 모드"), "the scheme switch follows")

            // While a language is forced, the choice is saved but the forced one stays on show.
            I18n.forced = "en"
            compare(select.currentText, "English")
            select.currentIndex = 1
            select.activated(1)
            compare(select.currentText, "English")
            I18n.forced = ""
            compare(I18n.language, "ko")
        }

        // Errors already on show take the new language from the window's language select.
        function test_shownErrorsFollowTheLanguage() {
            I18n.forced = ""
            I18n.select("en")
            const window = openWindow()
            const field = createTemporaryObject(requiredInput, root)
            compare(field.reportValidity(), false)
            compare(field.errorText, "This field is required")
            const select = findNamed(window.contentItem, "Language")
            select.currentIndex = 1
            select.activated(1)
            compare(field.errorText, "필수 입력 항목입니다")
            compare(findChild(field, "messageLine").text, "필수 입력 항목입니다")
            select.currentIndex = 0
            select.activated(0)
            compare(field.errorText, "This field is required")
        }

        function test_pickOpensPage() {
            const window = openWindow()
            caseViewOf(window)
            const sidebar = findChild(window.contentItem, "gallery-navigation").parent
            sidebar.picked(15)
            compare(window.currentIndex, 15)
            compare(window.current, window.pack.pages[15])
            compare(sidebar.currentIndex, 15)

            // A pick of the product on show is saved and changes nothing else.
            const view = findChild(window.contentItem, "gallery-addons").parent
            compare(view.entry, window.pack.pages[15])
            const page = view.story
            window.switchProduct("core")
            compare(window.currentIndex, 15)
            compare(view.story, page)
        }

        function packText(id) {
            const pack = JSON.parse(root.packText)
            pack.id = id
            return JSON.stringify(pack)
        }

        // Sets the store as a previous run left it; the values are written when it goes.
        function seedStore(values) {
            const store = storeComponent.createObject(root)
            for (const key in values)
                store[key] = values[key]
            store.destroy()
            wait(0)
        }

        function test_sameFileTwiceKeepsOneRecord() {
            const dir = TestFiles.makeTempDir()
            verify(TestFiles.writeText(dir + "/a.kyiconpack", packText("test.a")))
            verify(TestFiles.writeText(dir + "/b.kyiconpack", packText("test.b")))
            const a = TestFiles.urlOf(dir + "/a.kyiconpack")
            const b = TestFiles.urlOf(dir + "/b.kyiconpack")
            seedStore({ iconPackFiles: [], iconPackId: "kyrane.default" })
            const window = openWindow()
            loadedSpy.clear()
            Icons.loadPack(a)
            tryCompare(loadedSpy, "count", 1)
            Icons.loadPack(b)
            tryCompare(loadedSpy, "count", 2)
            Icons.loadPack(a)
            tryCompare(loadedSpy, "count", 3)
            window.destroy()
            wait(0)
            const store = createTemporaryObject(storeComponent, root)
            const files = [].concat(store.iconPackFiles)
            compare(files.map(function(r) { return r.id }), ["test.b", "test.a"], "a reloaded pack moves to the end")
            compare(files[1].path, a)
            Icons.unloadPack("test.a")
            Icons.unloadPack("test.b")
        }

        function test_unloadingTheActivePack() {
            const dir = TestFiles.makeTempDir()
            verify(TestFiles.writeText(dir + "/c.kyiconpack", packText("test.c")))
            const c = TestFiles.urlOf(dir + "/c.kyiconpack")
            seedStore({ iconPackFiles: [], iconPackId: "kyrane.default" })
            const window = openWindow()
            loadedSpy.clear()
            Icons.loadPack(c)
            tryCompare(loadedSpy, "count", 1)
            verify(Icons.usePack("test.c").ok)
            Icons.unloadPack("test.c")
            compare(Icons.activePack, "kyrane.default")
            window.destroy()
            wait(0)
            const store = createTemporaryObject(storeComponent, root)
            compare(store.iconPackId, "kyrane.default")
            compare([].concat(store.iconPackFiles).filter(function(r) { return r && r.id === "test.c" }).length, 0)
        }

        function test_memoryPackIsNotRecordedButRestored() {
            seedStore({ iconPackFiles: [], iconPackId: "test.memory" })
            const window = openWindow()
            verify(Icons.registerPack(packText("test.memory")).ok)
            tryCompare(Icons, "activePack", "test.memory")
            window.destroy()
            wait(0)
            const store = createTemporaryObject(storeComponent, root)
            compare([].concat(store.iconPackFiles).filter(function(r) { return r && r.id === "test.memory" }).length, 0)
            Icons.unloadPack("test.memory")
        }

        function test_configuredWithoutFoldersScansNothing() {
            const discovering = Icons.autoDiscover
            seedStore({ iconPackFoldersConfigured: true, iconPackFolders: [] })
            openWindow()
            compare(Icons.autoDiscover, false)
            compare(Icons.searchPaths.length, 0)
            Icons.autoDiscover = discovering
        }

        function test_settingsSurviveARestart() {
            const dir = TestFiles.makeTempDir()
            const file = dir + "/test.kyiconpack"
            verify(TestFiles.writeText(file, root.packText))
            const url = TestFiles.urlOf(file)
            seedStore({ iconPackFiles: [], iconPackId: "kyrane.default" })

            let window = openWindow()
            window.switchProduct("core")
            Icons.loadPack(url)
            tryVerify(function() { return Icons.packs.some(function(p) { return p.id === "test.line" }) })
            verify(Icons.usePack("test.line").ok)
            window.destroy()
            wait(0)

            // The store as the next start reads it.
            const store = createTemporaryObject(storeComponent, root)
            // A one-element list comes back from the store as the element itself.
            const files = [].concat(store.iconPackFiles)
            compare(files.length, 1)
            compare(files[0].id, "test.line")
            compare(files[0].path, url)
            compare(store.iconPackId, "test.line")
            compare(store.product, "core")

            // What the next start finds: the pack is read again and made active.
            Icons.unloadPack("test.line")
            compare(Icons.activePack, "kyrane.default")
            window = openWindow()
            tryCompare(Icons, "activePack", "test.line", 3000)
            I18n.select("en")
            Icons.unloadPack("test.line")
        }
    }
}
