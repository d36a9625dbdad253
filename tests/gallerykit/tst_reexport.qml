import QtQuick
import QtTest

// The kit reached twice in one document, directly and through a module that
// passes it on: every public name must still resolve.
TestCase {
    id: testCase
    name: "Reexport"

    function test_kitReachedTwice() {
        if (TestFiles.env("QML2_IMPORT_PATH") === "")
            skip("the re-exporting module is found through QML2_IMPORT_PATH, which ctest sets")
        const object = Qt.createQmlObject(
            "import QtQuick\nimport KyraneTest.KitReexport\nimport Kyrane.Gallery.Kit\n"
            + "QtObject {\n"
            + "    property var blocks: DocMarkdown.parse('# a')\n"
            + "    property var objects: QmlSource.objects('Item { a: 1 }')\n"
            + "    property string focused: FeatureSnippet.focus(' x ', ({}), ({}))\n"
            + "    property string copy: Catalog.catalogs.ko['ui.copy']\n"
            + "    property string printed: Snippet.qml('A', { b: 1 })\n"
            + "    property string text: I18n.t('ui.code')\n"
            + "}", testCase, "reexport")
        compare(object.blocks.length, 1)
        compare(object.objects[0].bindings[0].name, "a")
        compare(object.focused, " x ")
        compare(object.copy, "복사")
        compare(object.printed, "A { b: 1 }")
        compare(object.text, "Code")
        object.destroy()
    }
}
