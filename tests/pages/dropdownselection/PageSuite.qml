import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "../../../gallery"

// The case view around one family's pages: opening routes and whole pages, finding
// their items, writing control rows, reading the console, and loading every route
// in both languages and schemes.
TestCase {
    id: suite

    // The family's display name in the page table, and the item the views are made in.
    property string component
    property Item host
    property var savedCatalogs
    property string savedScheme

    readonly property CoreProduct product: CoreProduct {}
    readonly property Component viewComponent: Component {
        CaseView {
            width: 887
            pack: suite.product
        }
    }

    when: windowShown

    function routeIds() {
        return product.pages.filter(r => r.kind === "case" && r.component === suite.component).map(r => r.id)
    }

    function open(id, whole) {
        let entry = product.pages.find(r => r.id === id)
        if (whole)
            entry = product.catalogPages.find(e => e.id === id && e.feature === undefined)
        verify(entry !== undefined, "route " + id)
        const view = createTemporaryObject(viewComponent, suite.host, { entry: entry })
        compare(view.loaded, Loader.Ready, id)
        verify(view.story !== null, id + " is a story")
        waitForRendering(view)
        return view
    }

    function item(view, name) {
        const found = findChild(view.story, name)
        verify(found !== null, "item " + name)
        return found
    }

    function setRow(view, name, value) {
        const control = view.story.visibleControls.find(r => r.name === name)
        verify(control !== undefined, "control row " + name)
        view.story.setControlValue(control, value)
    }

    function lines(view) {
        return item(view, "output").lines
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

    function initTestCase() {
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
        savedCatalogs = I18n.productCatalogs
        savedScheme = Theme.scheme
        I18n.productCatalogs = product.catalogs
        Theme.messageProvider = function(key, context, fallback) { return I18n.message(key, context, fallback) }
        Theme.reducedMotion = true
    }

    function cleanupTestCase() {
        I18n.productCatalogs = savedCatalogs
        I18n.forced = ""
        Theme.scheme = savedScheme
        Theme.messageProvider = null
        Theme.reducedMotion = false
    }

    function init() {
        I18n.forced = "en"
        Theme.scheme = "light"
    }

    function test_loads_data() {
        const rows = []
        for (const id of routeIds()) {
            for (const language of ["en", "ko"]) {
                for (const scheme of ["light", "dark"])
                    rows.push({ tag: id + " " + language + " " + scheme, id: id, language: language, scheme: scheme })
            }
        }
        return rows
    }

    function test_loads(data) {
        I18n.forced = data.language
        Theme.scheme = data.scheme
        const view = open(data.id)
        verify(view.story.hasCanvas)
        verify(view.story.implicitHeight > 0 && view.story.implicitWidth > 0)
        const code = view.codeText
        verify(code.length > 0, "code text")
        verify(!/\b(sample|imports|docs)\.[A-Za-z]/.test(code), "no catalog key in the code: " + code)
        verify(code.indexOf("undefined") < 0, code)
        verify(!/featureStory|storyArgs|ConsoleBox|output\./.test(code), "nothing of the gallery in the code")
    }
}
