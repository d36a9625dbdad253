import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Select

// The first select of an engine, made before anything has read the icon
// registry (a file of its own: every file has a fresh engine). Its chevron is
// the built-in glyph, also while a registry the host declares uses a pack of
// its own; a pack the engine's registry takes up later, even in the same turn,
// reaches the chevron. Nothing here may read `Icons` before the select exists.
TestCase {
    id: testCase
    name: "SelectFirstGlyph"
    width: 300
    height: 200
    visible: true
    when: windowShown

    readonly property string squareGlyph: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M0 0h24v24H0z"/></svg>'

    function squarePack(id) {
        return JSON.stringify({
            format: "kyrane.icon-pack", schema: 1, id: id, version: "1.0.0", title: "Square chevron",
            publisher: "Tests", license: "CC0",
            icons: [{ key: "select/angle-down", mode: "monochrome", svg: testCase.squareGlyph }]
        })
    }

    // A registry of the host's own, not the engine's `Icons`.
    IconRegistry {
        id: hostRegistry

        autoDiscover: false
    }

    Component {
        id: selectComponent

        KySelect {
            width: 120
            size: "small"

            KyOption { value: "a"; label: "A" }
        }
    }

    function test_firstChevron() {
        verify(hostRegistry.registerPack(testCase.squarePack("host.square")).ok)
        verify(hostRegistry.usePack("host.square").ok)


        const select = createTemporaryObject(selectComponent, testCase)
        const picture = findChild(select.__arrow, "chevron-image")
        const first = picture.source.toString()
        compare(first, "qrc:/qt/qml/Kyrane/Core/Theme/icons/select/angle-down.svg", "the built-in glyph")

        // Made now, and a pack taken up in the same turn: the chevron follows.
        compare(Icons.selectAngleDown.toString(), first, "what the engine's registry gives without a pack")
        verify(Icons.registerPack(testCase.squarePack("engine.square")).ok)
        verify(Icons.usePack("engine.square").ok)
        tryCompare(picture, "source", Icons.selectAngleDown)
        verify(picture.source.toString().startsWith("data:"))
        tryCompare(picture, "status", Image.Ready)

        verify(Icons.unloadPack("engine.square").ok)
        compare(picture.source.toString(), first, "back to the built-in glyph")
    }
}
