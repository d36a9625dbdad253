import QtQuick
import Kyrane.Core.Theme
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

// The defaults guide on a few samples, and guide and reference documents as the
// documentation renderer shows them.
SnapshotCase {
    id: testCase
    name: "Guides"
    width: 900
    height: 700

    CoreProduct { id: product }

    property var savedCatalogs
    property string savedForced

    function initTestCase() {
        // The translator keeps the language in the platform settings store, which needs these.
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
        savedCatalogs = I18n.productCatalogs
        savedForced = I18n.forced
        I18n.productCatalogs = product.catalogs
    }

    function cleanupTestCase() {
        I18n.productCatalogs = savedCatalogs
        I18n.forced = savedForced
    }

    function init() {
        I18n.forced = "en"
    }

    // The guide as the case view creates it: from the pack's base, with an empty feature.
    function guide(id) {
        const entry = product.catalogPages.find(e => e.id === id)
        const component = Qt.createComponent(product.base + entry.source)
        compare(component.status, Component.Ready, component.errorString())
        const story = createTemporaryObject(component, testCase, { feature: {}, apiReference: {}, width: 760 })
        verify(story !== null, id)
        return story
    }

    // The defaults canvas on a few samples, in both schemes.
    function test_defaults_data() {
        return [
            { tag: "button light", component: "Button", scheme: "light" },
            { tag: "button dark", component: "Button", scheme: "dark" },
            { tag: "checkbox dark", component: "Checkbox", scheme: "dark" },
            { tag: "badge light", component: "Badge", scheme: "light" },
            { tag: "tooltip light", component: "Tooltip", scheme: "light" }
        ]
    }

    function test_defaults(data) {
        Theme.scheme = data.scheme
        const frame = createTemporaryQmlObject("import QtQuick; Rectangle { width: 800; height: 240 }", testCase)
        frame.color = Theme.semantic.backgroundDefault
        const story = guide("guide/defaults")
        story.parent = frame
        story.x = 20
        story.y = 20
        story.args.component = data.component
        waitForRendering(frame)
        save(frame, "defaults-" + data.tag.replace(" ", "-") + ".png")
        Theme.scheme = "light"
    }

    // Guide and reference documents as the documentation renderer shows them.
    function test_documents_data() {
        return [
            { tag: "components en", language: "en", page: "guide/components" },
            { tag: "components ko", language: "ko", page: "guide/components" },
            { tag: "introduction en", language: "en", key: "docs.introduction" },
            { tag: "theming ko", language: "ko", key: "docs.theming" },
            { tag: "button en", language: "en", key: "docs.button.overview" },
            { tag: "input ko", language: "ko", key: "docs.input.overview" },
            { tag: "form en", language: "en", key: "docs.form.overview" }
        ]
    }

    function test_documents(data) {
        I18n.forced = data.language
        const text = data.page ? guide(data.page).docs : product.catalogs[data.language][data.key]
        const frame = createTemporaryQmlObject(
            "import QtQuick; import Kyrane.Core.Theme; import Kyrane.Gallery.Kit;"
            + "Rectangle { width: 820; height: doc.implicitHeight + 40; color: Theme.semantic.backgroundDefault;"
            + " property alias text: doc.text; Documentation { id: doc; x: 20; y: 20; width: 780 } }", testCase)
        frame.text = text
        waitForRendering(frame)
        save(frame, "docs-" + data.tag.replace(" ", "-") + ".png")
    }
}
