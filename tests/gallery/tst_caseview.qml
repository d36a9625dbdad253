import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../gallery"

// One page in the case view: loading, geometry, import lines, focused routes, the
// addons panel and its code box.
Item {
    id: root

    width: 1000
    height: 1600

    // A pack whose page documents are this folder's fixtures.
    readonly property var pack: ({
        id: "test",
        moduleName: "Kyrane.Core",
        base: String(Qt.resolvedUrl("data/")),
        pages: [],
        categories: [],
        catalogs: ({}),
        componentModule: function(name) {
            return "Kyrane.Core." + (name === "Avatar Group" ? "Avatar" : String(name).replace(/\s+/g, ""))
        },
        referenceFor: function(component, language) {
            if (component !== "Badge")
                return {}
            return language === "ko" ? { pinned: { description: "고정합니다." } }
                                     : { pinned: { description: "Keeps the badge pinned. More text." } }
        }
    })

    Component {
        id: viewComponent

        CaseView {
            width: 887
            pack: root.pack
        }
    }

    TestCase {
        name: "CaseView"
        when: windowShown

        function entry(source, extra) {
            const e = { id: "badge/x", kind: "case", category: "data", component: "Badge", group: "",
                        titleKey: "case.overview", source: source, descriptionKey: "case.badge.overview.description" }
            return Object.assign(e, extra || {})
        }

        function initTestCase() {
            Qt.application.organization = "Kyrane"
            Qt.application.name = "Kyrane Gallery"
        }

        function init() {
            I18n.forced = "en"
        }

        function cleanup() {
            I18n.forced = ""
        }

        function test_noPage() {
            const view = createTemporaryObject(viewComponent, root)
            compare(view.loaded, Loader.Null)
            compare(view.story, null)
            compare(view.canvas.height, 0)
            compare(view.codeText, "")
        }

        // The summary comes from product catalogs: only web and mail links reach the desktop,
        // which the offscreen platform answers with a warning.
        function test_summaryLinks_data() {
            return [
                { tag: "https", link: "https://example.com/", opened: true },
                { tag: "mailto", link: "mailto:team@example.com", opened: true },
                { tag: "file", link: "file:///etc/passwd", opened: false },
                { tag: "javascript", link: "javascript:alert(1)", opened: false },
                { tag: "custom scheme", link: "kyrane-gallery://open", opened: false },
                { tag: "relative", link: "guide/theme", opened: false },
            ]
        }

        function test_summaryLinks(data) {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("PlainStory.qml") })
            const summary = findChild(view, "gallery-summary")
            verify(summary)
            if (data.opened)
                ignoreWarning(new RegExp("openUrl"))
            summary.linkActivated(data.link)
        }

        function test_overviewGeometryAndImports() {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("PlainStory.qml") })
            compare(view.loaded, Loader.Ready)
            verify(view.story !== null)
            compare(view.importLines, ["import Kyrane.Core.Badge", "import Kyrane.Core"])
            verify(view.canvas.visible)
            compare(view.canvas.width, 887)
            compare(view.canvas.height, 100 + 48)
            const viewport = findChild(view, "gallery-preview-viewport")
            verify(viewport)
            compare(view.story.width, 887 - 48)
            const origin = view.story.mapToItem(view.canvas, 0, 0)
            compare(origin.x, 24)
            compare(origin.y, 24)
            compare(findChild(view, "gallery-preview-scrollbar").policy, 1 /* AlwaysOff */)
            compare(view.codeText, "KyBadge { text: \"Hello\" }")
        }

        function test_wideStoryScrolls() {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("WideStory.qml") })
            compare(view.loaded, Loader.Ready)
            const viewport = findChild(view, "gallery-preview-viewport")
            compare(viewport.contentWidth, 2048)
            compare(findChild(view, "gallery-preview-scrollbar").policy, 2 /* AlwaysOn */)
            compare(view.canvas.height, 50 + 48 + 14)
            verify(viewport.interactive)
            viewport.contentX = 300
            view.entry = entry("WideStory.qml", { id: "badge/y" })
            compare(viewport.contentX, 0, "a new page starts at the left edge")
        }

        function test_importLines_data() {
            return [
                { tag: "overview without imports", extra: {}, source: "WideStory.qml", lines: ["import Kyrane.Core"] },
                { tag: "property page of an aliased component",
                  extra: { component: "Avatar Group", group: "properties", titleKey: undefined, title: "variant" },
                  source: "PlainStory.qml", lines: ["import Kyrane.Core.Avatar"] },
                { tag: "failed page falls back", extra: {}, source: "Missing.qml", lines: ["import Kyrane.Core"] }
            ]
        }

        function test_importLines(data) {
            const view = createTemporaryObject(viewComponent, root, { entry: entry(data.source, data.extra) })
            compare(view.importLines, data.lines)
        }

        function test_guideShowsNoImports() {
            const view = createTemporaryObject(viewComponent, root, {
                entry: { id: "guide/x", kind: "guide", title: "A guide", source: "TextOnlyStory.qml" } })
            compare(view.loaded, Loader.Ready)
            compare(view.importLines, ["import Kyrane.Core.Ignored"])
            verify(!view.isCase)
            verify(!view.canvas.visible, "text only: no canvas")
            compare(view.canvas.height, 0)
            verify(!findChild(view, "gallery-imports").visible)

            // Back on a case, the header shows again.
            view.entry = entry("PlainStory.qml")
            verify(findChild(view, "gallery-imports").visible)
        }

        // A missing or broken document prints nothing: the view shows the failure itself.
        function test_failedPage_data() {
            return [
                { tag: "missing document", source: "Missing.qml", reason: /Missing\.qml.*No such file/ },
                { tag: "unknown type", source: "BrokenStory.qml", reason: /BrokenStory\.qml.*KyNoSuchThing is not a type/ }
            ]
        }

        function test_failedPage(data) {
            const view = createTemporaryObject(viewComponent, root, { entry: entry(data.source) })
            compare(view.loaded, Loader.Error)
            compare(view.story, null)
            verify(!view.canvas.visible)
            verify(!findChild(view, "gallery-addons").visible)
            verify(data.reason.test(view.loadError), view.loadError)
            const failure = findChild(view, "gallery-load-failure")
            verify(failure.visible)
            verify(failure.height > 32)
            // The entry's own texts still show; the import box falls back to the umbrella.
            compare(view.importLines, ["import Kyrane.Core"])

            // The next page that loads clears the failure.
            view.entry = entry("PlainStory.qml")
            compare(view.loaded, Loader.Ready)
            compare(view.loadError, "")
            verify(!failure.visible)
        }

        // The page gets the reference rows of its own component, also when it follows
        // a page of another component.
        function test_referenceFollowsTheEntry_data() {
            return [
                { tag: "after another component", before: "Avatar", after: "Badge", pinned: true },
                { tag: "after the badge", before: "Badge", after: "Avatar", pinned: false }
            ]
        }

        function test_referenceFollowsTheEntry(data) {
            const view = createTemporaryObject(viewComponent, root, {
                entry: entry("PlainStory.qml", { component: data.before }) })
            compare(view.loaded, Loader.Ready)
            view.entry = entry("PlainStory.qml", { id: "x/y", component: data.after })
            compare(view.loaded, Loader.Ready)
            compare(view.story.apiReference.pinned !== undefined, data.pinned)
            compare(view.story.apiReference, view.reference)
        }

        function test_rootThatIsNotAStory() {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("NotAStory.qml") })
            compare(view.loaded, Loader.Ready)
            compare(view.story, null)
            verify(!view.canvas.visible)
        }

        function test_focusedRoute() {
            const feature = { id: "badge/properties/pinned", member: "pinned", group: "events", title: "pinned",
                              dependencies: ["label"], setup: { pinned: false, label: "Set" } }
            const view = createTemporaryObject(viewComponent, root, {
                entry: entry("PlainStory.qml", { group: "events", titleKey: undefined, title: "pinned", feature: feature }) })
            compare(view.loaded, Loader.Ready)
            compare(view.story.args.pinned, false, "setup written after loading")
            compare(view.story.args.label, "Set")
            compare(view.story.feature.member, "pinned", "feature handed over at creation")
            compare(view.summaryText, "Keeps the badge pinned. More text.")
            compare(view.descriptionText, view.summaryText)
            compare(view.importLines, ["import Kyrane.Core.Badge"])
            verify(view.featureHint.indexOf("`pinned`") >= 0)
            verify(view.featureHint.indexOf("\n\n") > 0)
            compare(view.story.apiReference.pinned.description, "Keeps the badge pinned. More text.")

            // A language switch swaps the reference rows, never the page.
            const page = view.story
            view.story.args.label = "Edited"
            I18n.forced = "ko"
            compare(view.story, page)
            compare(view.story.args.label, "Edited")
            compare(view.story.apiReference.pinned.description, "고정합니다.")
            compare(view.summaryText, "고정합니다.")
        }

        // Given what of it shows, the view makes the reference text that starts above the
        // shown bottom as it is placed, before its first frame, and the rest after that frame.
        function test_referenceTextBelowTheShownPartComesLater_data() {
            return [
                { tag: "shown", bottom: 100000, placed: true },
                { tag: "below the fold", bottom: 100, placed: false },
            ]
        }

        function test_referenceTextBelowTheShownPartComesLater(data) {
            const view = createTemporaryObject(viewComponent, root, { shownBottom: data.bottom, entry: entry("PlainStory.qml") })
            const docs = view.children[view.children.length - 1].item
            verify(docs, "the reference text")
            compare(docs.shownBottom, data.bottom - docs.parent.y)
            const slots = () => Array.prototype.filter.call(docs.children, slot => slot.content !== undefined)
            const made = () => slots().filter(slot => slot.content !== null).length
            compare(slots().length, 2)
            compare(made(), 0, "nothing before it is placed")
            view.forceLayout()
            compare(made(), data.placed ? 2 : 0, "as it is placed")
            tryVerify(() => made() === 2, 2000, "the rest after the frame")
        }

        function test_codeFollowsArgs() {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("PlainStory.qml") })
            view.story.args.label = "Bye"
            compare(view.codeText, "KyBadge { text: \"Bye\" }")
        }

        function test_codePanelToggleSurvivesPages() {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("PlainStory.qml") })
            const panel = findChild(view, "gallery-addons")
            verify(panel)
            verify(panel.codeOpen)
            const header = findChild(panel, "gallery-code-header")
            const before = panel.height
            mouseClick(header)
            verify(!panel.codeOpen)
            tryVerify(function() { return panel.height < before }, 1000, "the box is gone")
            view.entry = entry("WideStory.qml", { id: "badge/z" })
            verify(!panel.codeOpen, "the choice stays on the next page")
            compare(panel.codeText, "KyWide {}", "code text follows while closed")
            mouseClick(header)
            verify(panel.codeOpen)
        }

        // The code header is a Tab stop of the page that shows its ring; Space and Return flip it.
        function test_codeHeaderByKeys_data() {
            return [
                { tag: "space", key: Qt.Key_Space },
                { tag: "return", key: Qt.Key_Return },
                { tag: "enter", key: Qt.Key_Enter },
            ]
        }

        function test_codeHeaderByKeys(data) {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("PlainStory.qml") })
            const panel = findChild(view, "gallery-addons")
            const header = findChild(panel, "gallery-code-header")
            const ring = findChild(header, "gallery-code-ring")
            verify(ring)
            header.nextItemInFocusChain(false).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(header.activeFocus, "Tab reaches the header")
            verify(ring.visible)
            keyClick(data.key)
            verify(!panel.codeOpen)
            keyClick(data.key)
            verify(panel.codeOpen)
            header.focus = false
            verify(!ring.visible)
        }

        function test_codeBoxHeight() {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("WideStory.qml") })
            const code = findChild(view, "gallery-code-view")
            compare(code.height, 56, "one line: the minimum height")
        }

        function test_copyButtonLeavesTheCodeClear() {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("WideStory.qml") })
            const code = findChild(view, "gallery-code-view")
            const text = findChild(code, "gallery-code-text")
            const button = findChild(code, "gallery-code-copy")
            verify(button.width > 0)
            verify(text.x + text.width <= button.x, "the text column ends before the copy button")
        }

        function test_copyPutsTheWholeCodeOnTheClipboard() {
            const view = createTemporaryObject(viewComponent, root, { entry: entry("PlainStory.qml") })
            const code = findChild(view, "gallery-code-view")
            code.copy()
            const probe = createTemporaryQmlObject("import QtQuick; TextEdit {}", root)
            probe.paste()
            compare(probe.text, "KyBadge { text: \"Hello\" }")
            compare(findChild(code, "gallery-code-text").selectedText, "")
        }
    }
}
