import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import KyraneTest.Common
import "../../../gallery"

// What every gallery page suite stands on: the product and its catalogs, the language and
// scheme each test starts in, routes and whole pages opened in a new case view (or in one
// PageHarness per test), their items, control rows and console. A suite is a PageSuite (or
// a FamilySuite) in an Item of the window's size, which it names as `host`.
TestCase {
    id: suite

    // The family's display name in the page table, and the item the views are made in.
    property string component
    property Item host
    property real viewWidth: 887

    // What the suite's pages need of the theme: motion off, `Theme.message` answered from
    // the gallery's catalogs, no scan of the icon folders.
    property bool reducedMotion: false
    property bool catalogMessages: false
    property bool iconDiscovery: true

    // How open() leaves a view: drawn once (columns place their items when polished, and
    // pointer input needs the final layout), and with its canvas at the top of the window
    // (the offscreen screen is smaller than a view).
    property bool waitsForRendering: true
    property bool canvasAtTop: false

    // One PageHarness per test in `harness`, for a suite that opens its routes in it (openStory()).
    property bool harnessPerTest: false
    property Item harness: null

    property var savedCatalogs
    property string savedScheme

    readonly property CoreProduct product: CoreProduct {}
    readonly property Component viewComponent: Component {
        CaseView {
            width: suite.viewWidth
            pack: suite.product
        }
    }
    readonly property Component harnessComponent: Component {
        PageHarness {}
    }

    when: windowShown

    function initTestCase() {
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
        savedCatalogs = I18n.productCatalogs
        savedScheme = Theme.scheme
        I18n.productCatalogs = product.catalogs
        if (suite.catalogMessages)
            Theme.messageProvider = function(key, context, fallback) { return I18n.message(key, context, fallback) }
        if (suite.reducedMotion)
            Theme.reducedMotion = true
        if (!suite.iconDiscovery) {
            Icons.autoDiscover = false
            tryVerify(() => !Icons.scanning)
        }
    }

    function cleanupTestCase() {
        I18n.productCatalogs = savedCatalogs
        I18n.forced = ""
        Theme.scheme = savedScheme
        if (suite.catalogMessages)
            Theme.messageProvider = null
        if (suite.reducedMotion)
            Theme.reducedMotion = false
    }

    function init() {
        resetLanguageAndScheme()
        if (suite.harnessPerTest)
            suite.harness = makeHarness()
    }

    function resetLanguageAndScheme() {
        I18n.forced = "en"
        Theme.scheme = "light"
    }

    function routeIds() {
        return product.pages.filter(r => r.kind === "case" && r.component === suite.component).map(r => r.id)
    }

    // The route of `id`, which one route has.
    function route(id) {
        const found = product.pages.filter(page => page.id === id)
        compare(found.length, 1, "one route " + id)
        return found[0]
    }

    // The whole page of `id`, as its first route shows it.
    function page(id) {
        const found = product.catalogPages.filter(entry => entry.id === id)
        compare(found.length, 1, "one page " + id)
        verify(found[0].feature === undefined, "page entry " + id)
        return found[0]
    }

    // A route's entry without its feature: the route shown as its whole page.
    function unfocused(id) {
        const entry = Object.assign({}, route(id))
        delete entry.feature
        return entry
    }

    // A new case view of the route `target` (its whole page with `whole`), or of an entry.
    function open(target, whole) {
        const entry = typeof target === "string" ? (whole ? page(target) : route(target)) : target
        const view = createTemporaryObject(viewComponent, suite.host, { entry: entry })
        verify(view, "a view of " + entry.id)
        compare(view.loaded, Loader.Ready, entry.id + " " + view.loadError)
        verify(view.story !== null, entry.id + " is a story")
        if (suite.waitsForRendering || suite.canvasAtTop)
            waitForRendering(view)
        if (suite.canvasAtTop) {
            tryVerify(() => !isPolishScheduled(view))
            view.y = -view.canvas.y
        }
        return view
    }

    // A new PageHarness in the host, its product's catalogs in use.
    function makeHarness() {
        const made = createTemporaryObject(harnessComponent, suite.host)
        I18n.productCatalogs = made.pack.catalogs
        return made
    }

    // The story of `id` in `harness`, drawn once.
    function openStory(id) {
        const story = suite.harness.open(id)
        verify(story, id + " loads as a story")
        waitForRendering(story)
        return story
    }

    function child(view, name) {
        const found = findChild(view.story, name)
        verify(found !== null, "item " + name)
        return found
    }

    function setRow(view, name, value) {
        const control = view.story.visibleControls.find(r => r.name === name)
        verify(control !== undefined, "control row " + name)
        view.story.setControlValue(control, value)
    }

    function codeLines(view) {
        return view.codeText.split("\n")
    }

    function consoleLines(view) {
        return child(view, "output").lines
    }

    // The page's console, found by what it does rather than by name.
    function consoleOf(view) {
        const box = Find.childWhere(view.story, (item) => item.lines !== undefined && typeof item.log === "function")
        verify(box, "console")
        return box
    }

    // A load row's route opened in its language and scheme: it has a canvas, a size and a
    // code text of the library alone, with every catalog text found.
    function loadedView(data) {
        I18n.forced = data.language
        Theme.scheme = data.scheme
        const view = open(data.id)
        verify(view.story.hasCanvas)
        verify(view.story.implicitWidth > 0 && view.story.implicitHeight > 0)
        const code = view.codeText
        verify(code.length > 0, "code text")
        verify(!/\b(sample|imports|docs)\.[A-Za-z]/.test(code), "no catalog key in the code: " + code)
        verify(code.indexOf("undefined") < 0, code)
        verify(!/featureStory|featureTarget|storyArgs|ConsoleBox|output\./.test(code), "nothing of the gallery in the code")
        return view
    }

    // With KYRANE_SNAPSHOT_DIR set, the canvas of the view of a load row is saved there as a
    // PNG, for a person to look at.
    function saveSnapshot(view, data) {
        const folder = TestFiles.env("KYRANE_SNAPSHOT_DIR")
        if (folder === "")
            return
        const name = data.id.replace(/\//g, "-") + "-" + data.language + "-" + data.scheme + ".png"
        let saved = false
        view.canvas.grabToImage(function(result) { saved = result.saveToFile(folder + "/" + name) })
        tryVerify(() => saved, 5000, name)
    }

    // The Defaults guide's sample of `name`: a live object, or the guide's notice.
    function defaultsSample(name) {
        const entry = product.catalogPages.find(e => e.id === "guide/defaults")
        const component = Qt.createComponent(product.base + entry.source)
        compare(component.status, Component.Ready, component.errorString())
        const story = createTemporaryObject(component, suite.host, { feature: {}, apiReference: {}, width: 760 })
        story.args.component = name
        compare(story.sampleError, "")
        verify(story.liveSample !== null)
        return story.liveSample
    }

    function loadRows(ids) {
        const rows = []
        for (const id of ids) {
            for (const language of ["en", "ko"]) {
                for (const scheme of ["light", "dark"])
                    rows.push({ tag: id + " " + language + " " + scheme, id: id, language: language, scheme: scheme })
            }
        }
        return rows
    }
}
