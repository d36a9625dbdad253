import QtQuick
import QtTest
import Kyrane.Core.Icon
import Kyrane.Core.Templates
import KyraneTest.Common

// KyIcon: size table, source resolution, rasterisation, tint against the icon
// registry, and the selectable icon's focus, keys, taps and activation.
TestCase {
    id: testCase
    name: "Icon"
    width: 320
    height: 240
    visible: true
    when: windowShown

    readonly property string wide: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 16"><rect width="32" height="16"/></svg>'
    readonly property string square: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M2 2h20v20H2z"/></svg>'

    function packText(id, mode) {
        return JSON.stringify({
            format: "kyrane.icon-pack", schema: 1, id: id, version: "1.0.0",
            title: "Test " + id, publisher: "Tests", license: "CC0",
            icons: [{ key: "input/search", mode: mode, svg: testCase.square }]
        })
    }

    // The registry source of a registered pack glyph (what Icons.inputSearch becomes once active).
    function packSource(id) {
        return Icons.resolve("input/search", id)
    }

    // A picture that cannot be loaded warns once per load.
    function expectLoadWarnings(pattern, count) {
        for (let i = 0; i < count; ++i)
            ignoreWarning(new RegExp(pattern))
    }

    function image(icon) {
        return findChild(icon, "icon-image")
    }

    function focusRing(icon) {
        return findChild(icon, "icon-focus-ring")
    }

    function hasPack(id) {
        return Icons.packs.some(function(pack) { return pack.id === id })
    }

    // No closure over the loop's variable: Qt 6.4's collector can meet the
    // block context such a loop pushes half made, and end the process.
    function cleanup() {
        Theme.scheme = "light"
        for (const id of ["test.colored", "test.mono"]) {
            if (hasPack(id))
                Icons.unloadPack(id)
        }
    }

    Component {
        id: iconComponent
        KyIcon {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A disabled or hidden parent, a mouse area underneath and a key sink above the icon.
    Component {
        id: sceneComponent
        Item {
            property alias icon: icon
            property alias holder: holder
            property alias underneath: underneath
            property int parentKeys: 0
            width: 200
            height: 100
            Keys.onPressed: function(event) { parentKeys += 1 }
            MouseArea {
                id: underneath
                property int clicks: 0
                anchors.fill: parent
                onClicked: clicks += 1
            }
            Item {
                id: holder
                x: 40
                y: 30
                width: 40
                height: 40
                KyIcon {
                    id: icon
                    x: 10
                    y: 10
                    source: Icons.inputSearch
                    selectable: true
                }
            }
        }
    }

    function makeIcon(properties) {
        const icon = createTemporaryObject(iconComponent, testCase, properties || {})
        verify(icon)
        return icon
    }

    function makeScene() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        return scene
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function test_sizes_data() {
        return [
            { tag: "xxsmall", size: "xxsmall", pixels: 10 },
            { tag: "xsmall", size: "xsmall", pixels: 12 },
            { tag: "small", size: "small", pixels: 14 },
            { tag: "medium", size: "medium", pixels: 16 },
            { tag: "large", size: "large", pixels: 18 },
            { tag: "xlarge", size: "xlarge", pixels: 20 },
            { tag: "xxlarge", size: "xxlarge", pixels: 24 },
            { tag: "xxxlarge", size: "xxxlarge", pixels: 30 },
            { tag: "xxxxlarge", size: "xxxxlarge", pixels: 40 },
            { tag: "unlisted", size: "huge", pixels: 16 },
            { tag: "empty", size: "", pixels: 16 },
            { tag: "inherited member name", size: "toString", pixels: 16 },
        ]
    }

    function test_sizes(data) {
        const icon = makeIcon({ source: Icons.inputSearch, size: data.size })
        compare(icon.pixelSize, data.pixels)
        compare(icon.implicitWidth, data.pixels)
        compare(icon.implicitHeight, data.pixels)
        compare(icon.width, data.pixels)
        compare(icon.height, data.pixels)
        const picture = image(icon)
        compare(picture.sourceSize.width, data.pixels)
        compare(picture.sourceSize.height, data.pixels)
        compare(picture.width, data.pixels)
    }

    function test_sizeTable() {
        const icon = makeIcon()
        compare(Object.keys(icon.sizes).sort(), ["large", "medium", "small", "xlarge", "xsmall",
                                                 "xxlarge", "xxsmall", "xxxlarge", "xxxxlarge"])
        compare(icon.sizes.xxxxlarge, 40)
    }

    function test_sourceResolution_data() {
        const markup = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><text>é &amp; ü</text></svg>'
        return [
            { tag: "neither", source: "", markup: "", resolved: "", value: "" },
            { tag: "source only", source: Icons.inputSearch, markup: "",
              resolved: String(Icons.inputSearch), value: String(Icons.inputSearch) },
            { tag: "markup only", source: "", markup: testCase.square,
              resolved: "data:image/svg+xml," + encodeURIComponent(testCase.square), value: testCase.square },
            { tag: "markup wins over source", source: Icons.inputSearch, markup: testCase.square,
              resolved: "data:image/svg+xml," + encodeURIComponent(testCase.square), value: testCase.square },
            { tag: "non-ASCII markup", source: "", markup: markup,
              resolved: "data:image/svg+xml," + encodeURIComponent(markup), value: markup },
        ]
    }

    function test_sourceResolution(data) {
        const icon = makeIcon({ source: data.source, svgMarkup: data.markup })
        compare(icon.value, data.value)
        // A data URL in a url property comes back partly decoded: compare decoded forms.
        compare(decodeURIComponent(String(icon.resolvedSource)), decodeURIComponent(data.resolved))
        compare(String(image(icon).source), String(icon.resolvedSource))
    }

    function test_encodingKeepsOnlyTheUnreservedMarks() {
        const marks = "-_.!~*'()"
        compare(IconGeometry.resolvedSource(marks + " <>#%&", ""), "data:image/svg+xml," + marks + "%20%3C%3E%23%25%26")
        compare(IconGeometry.resolvedSource("", "file:///a.svg"), "file:///a.svg")
    }

    function test_clearingMarkupDrawsTheSourceAgain() {
        const icon = makeIcon({ source: Icons.inputSearch, svgMarkup: testCase.square })
        const selected = spy(icon, "selected")
        icon.selectable = true
        icon.activate()
        compare(selected.signalArguments[0][0], testCase.square)
        icon.svgMarkup = ""
        compare(String(icon.resolvedSource), String(Icons.inputSearch))
        compare(icon.value, String(Icons.inputSearch))
        icon.activate()
        compare(selected.signalArguments[1][0], String(Icons.inputSearch))
        tryCompare(icon, "status", Image.Ready)
    }

    function test_status_data() {
        return [
            { tag: "nothing", source: "", markup: "", status: Image.Null },
            { tag: "glyph", source: Icons.inputSearch, markup: "", status: Image.Ready },
            { tag: "markup", source: "", markup: testCase.square, status: Image.Ready },
            { tag: "missing file", source: "qrc:/qt/qml/Kyrane/Core/Theme/icons/input/missing.svg", markup: "",
              status: Image.Error, warning: "Cannot open: qrc:.*missing\\.svg", warnings: 1 },
            { tag: "markup that is not SVG", source: "", markup: "<svg", status: Image.Error,
              warning: "Error decoding: data:image/svg", warnings: 1 },
        ]
    }

    function test_status(data) {
        if (data.warning)
            expectLoadWarnings(data.warning, data.warnings)
        const icon = makeIcon({ source: data.source, svgMarkup: data.markup })
        tryCompare(icon, "status", data.status)
        // A failed picture keeps its square box.
        compare(icon.width, 16)
        compare(icon.height, 16)
    }

    Component {
        id: referenceComponent
        Image {}
    }

    // A glyph file of the module is read by the image reader itself, not through
    // the pixmap cache: to the pixel what an Image of it draws. A clear colour
    // leaves the art as drawn.
    function test_localGlyphDrawnAsTheReaderDraws_data() {
        return [
            { tag: "search, large", key: "input/search", size: "large", pixels: 18 },
            { tag: "chevron, small", key: "select/angle-down", size: "small", pixels: 14 },
            { tag: "close, xxxxlarge", key: "modal/close", size: "xxxxlarge", pixels: 40 },
        ]
    }

    function test_localGlyphDrawnAsTheReaderDraws(data) {
        const source = Icons.resolve(data.key, "")
        const icon = makeIcon({ source: source, size: data.size, color: "transparent" })
        const reference = createTemporaryObject(referenceComponent, testCase, {
            x: 100, source: source, sourceSize: Qt.size(data.pixels, data.pixels), cache: false })
        tryCompare(icon, "status", Image.Ready)
        tryCompare(reference, "status", Image.Ready)
        compare(Qt.size(icon.width, icon.height), Qt.size(data.pixels, data.pixels))
        const drawn = grabImage(icon)
        const expected = grabImage(reference)
        let differing = 0
        for (let y = 0; y < data.pixels; ++y) {
            for (let x = 0; x < data.pixels; ++x) {
                if (!Qt.colorEqual(drawn.pixel(x, y), expected.pixel(x, y)))
                    ++differing
            }
        }
        compare(differing, 0)
    }

    function test_statusChangeIsTheLoadEvent() {
        const icon = makeIcon()
        const changes = spy(icon, "statusChanged")
        icon.source = Icons.inputSearch
        tryCompare(icon, "status", Image.Ready)
        verify(changes.count >= 1)
        const before = changes.count
        expectLoadWarnings("Cannot open: qrc:/nowhere\\.svg", 1)
        icon.source = "qrc:/nowhere.svg"
        tryCompare(icon, "status", Image.Error)
        verify(changes.count > before)
    }

    function test_naturalAspect_data() {
        return [
            // Drawn fitted into the square box: the ratio is the picture's own.
            { tag: "wide, square box", markup: testCase.wide, natural: false, size: "medium", width: 16, ratio: 2 },
            { tag: "wide, natural", markup: testCase.wide, natural: true, size: "medium", width: 32, ratio: 2 },
            { tag: "wide, natural, large", markup: testCase.wide, natural: true, size: "xxxxlarge", width: 80, ratio: 2 },
            { tag: "square, natural", markup: testCase.square, natural: true, size: "medium", width: 16, ratio: 1 },
            { tag: "broken, natural", markup: "<svg", natural: true, size: "medium", width: 16, ratio: 1,
              warnings: 1 },
        ]
    }

    function test_naturalAspect(data) {
        if (data.warnings)
            expectLoadWarnings("Error decoding: data:image/svg", data.warnings)
        const icon = makeIcon({ svgMarkup: data.markup, naturalAspect: data.natural, size: data.size })
        tryVerify(function() { return icon.status === Image.Ready || icon.status === Image.Error })
        compare(icon.naturalRatio, data.ratio)
        compare(icon.implicitWidth, data.width)
        compare(icon.implicitHeight, icon.pixelSize)
        // Only the height is fixed while the picture keeps its own ratio.
        compare(image(icon).sourceSize.width, data.natural ? 0 : icon.pixelSize)
        compare(image(icon).sourceSize.height, icon.pixelSize)
    }

    // A wide picture in the square box is fitted, centred, its ratio kept, whatever
    // it comes from: a file, markup or a pack's glyph.
    function test_widePictureInTheSquareBox_data() {
        return [
            { tag: "file", from: "file" },
            { tag: "markup", from: "markup" },
            { tag: "pack glyph", from: "pack" },
            { tag: "file, xxlarge", from: "file", size: "xxlarge" }
        ]
    }

    function test_widePictureInTheSquareBox(data) {
        const properties = { size: data.size || "medium" }
        if (data.from === "file") {
            const path = TestFiles.makeTempDir() + "/wide.svg"
            verify(TestFiles.writeText(path, testCase.wide))
            properties.source = TestFiles.urlOf(path)
        } else if (data.from === "markup") {
            properties.svgMarkup = testCase.wide
        } else {
            verify(Icons.registerPack(JSON.stringify({
                format: "kyrane.icon-pack", schema: 1, id: "test.mono", version: "1.0.0", title: "Wide",
                publisher: "Tests", license: "CC0", icons: [{ key: "input/search", mode: "monochrome", svg: testCase.wide }]
            })).ok)
            properties.source = packSource("test.mono")
        }
        const icon = makeIcon(properties)
        tryCompare(icon, "status", Image.Ready)
        const pixels = icon.pixelSize
        compare(icon.naturalRatio, 2)
        compare([icon.width, icon.height], [pixels, pixels], "the box stays square")
        const picture = image(icon)
        compare([picture.paintedWidth, picture.paintedHeight], [pixels, pixels / 2])
        waitForRendering(icon)
        const drawn = grabImage(icon)
        const background = String(drawn.pixel(0, 0))
        const ink = (x, y) => String(drawn.pixel(x, y)) !== background
        verify(ink(pixels / 2, pixels / 2), "the middle is drawn")
        verify(!ink(pixels / 2, 1) && !ink(pixels / 2, pixels - 2), "above and below it stays clear")
    }

    function test_naturalWidthRounding_data() {
        return [
            { tag: "square", pixels: 16, natural: false, ratio: 2, width: 16 },
            { tag: "twice as wide", pixels: 16, natural: true, ratio: 2, width: 32 },
            { tag: "half rounds up", pixels: 16, natural: true, ratio: 20.5 / 16, width: 21 },
            { tag: "below half rounds down", pixels: 10, natural: true, ratio: 1.24, width: 12 },
            { tag: "no picture yet", pixels: 16, natural: true, ratio: 1, width: 16 },
        ]
    }

    function test_naturalWidthRounding(data) {
        compare(IconGeometry.implicitWidth(data.pixels, data.natural, data.ratio), data.width)
    }

    // An explicit box still rasterises at pixelSize and scales that raster to fit.
    function test_explicitSizeScalesTheRaster_data() {
        return [
            { tag: "larger square box", size: "small", width: 48, height: 48, painted: 48 },
            { tag: "smaller box", size: "small", width: 8, height: 8, painted: 8 },
            { tag: "wide box fits the height", size: "medium", width: 60, height: 30, painted: 30 },
            { tag: "tall box fits the width", size: "large", width: 20, height: 50, painted: 20 },
            { tag: "only a width", size: "medium", width: 40, painted: 16 },
            { tag: "box of the natural size", size: "medium", width: 16, height: 16, painted: 16 },
        ]
    }

    function test_explicitSizeScalesTheRaster(data) {
        const properties = { source: Icons.inputSearch, size: data.size, width: data.width }
        if (data.height !== undefined)
            properties.height = data.height
        const icon = makeIcon(properties)
        tryCompare(icon, "status", Image.Ready)
        const picture = image(icon)
        compare(picture.sourceSize.width, icon.pixelSize)
        compare(picture.sourceSize.height, icon.pixelSize)
        // The drawn square, in the icon's coordinates: centred and fitted.
        const drawn = picture.mapToItem(icon, (picture.width - picture.paintedWidth) / 2,
                                        (picture.height - picture.paintedHeight) / 2,
                                        picture.paintedWidth, picture.paintedHeight)
        compare(drawn.width, data.painted)
        compare(drawn.height, data.painted)
        compare(drawn.x, (icon.width - data.painted) / 2)
        compare(drawn.y, (icon.height - data.painted) / 2)
        icon.size = "xxxxlarge"
        compare(picture.sourceSize.height, 40)
    }

    // Markup that cannot be encoded fails like broken markup: no exception, the
    // error status, and the picture shown before is gone.
    function test_unencodableMarkup_data() {
        return [
            { tag: "lone high surrogate", markup: testCase.square.replace("<path", "<title>\uD800</title><path") },
            { tag: "lone low surrogate", markup: testCase.square.replace("<path", "<title>\uDC00</title><path") },
            { tag: "reversed pair", markup: testCase.square.replace("<path", "<title>\uDE00\uD83D</title><path") },
        ]
    }

    function test_unencodableMarkup(data) {
        const icon = makeIcon({ svgMarkup: testCase.square })
        tryCompare(icon, "status", Image.Ready)
        verify(image(icon).paintedWidth > 0)
        expectLoadWarnings("Error decoding: data:image/svg", 1)
        icon.svgMarkup = data.markup
        tryCompare(icon, "status", Image.Error)
        compare(image(icon).paintedWidth, 0)
        compare(icon.value, data.markup)
        compare(icon.width, 16)
        // A well-formed pair still draws.
        icon.svgMarkup = testCase.square.replace("<path", "<title>\uD83D\uDE00</title><path")
        tryCompare(icon, "status", Image.Ready)
    }

    // The registry decides whether artwork keeps its colours; `enabled` dims only that artwork.
    function test_tint_data() {
        return [
            { tag: "monochrome glyph", source: "mono", colored: false, enabled: true },
            { tag: "monochrome glyph, disabled parent", source: "mono", colored: false, enabled: false },
            { tag: "coloured built-in glyph", source: "builtin", colored: true, enabled: true },
            { tag: "coloured built-in glyph, disabled parent", source: "builtin", colored: true, enabled: false },
            { tag: "pack glyph of mode original", source: "pack-original", colored: true, enabled: true },
            { tag: "pack glyph of mode original, disabled parent", source: "pack-original", colored: true,
              enabled: false },
            { tag: "pack glyph of mode monochrome", source: "pack-mono", colored: false, enabled: false },
            { tag: "unregistered markup", source: "markup", colored: false, enabled: false },
            { tag: "plain file", source: "file", colored: false, enabled: false },
        ]
    }

    function test_tint(data) {
        let properties = {}
        if (data.source === "mono") {
            properties.source = Icons.inputSearch
        } else if (data.source === "builtin") {
            properties.source = Icons.ribbonCopy
        } else if (data.source === "pack-original") {
            verify(Icons.registerPack(packText("test.colored", "original")).ok)
            properties.source = packSource("test.colored")
        } else if (data.source === "pack-mono") {
            verify(Icons.registerPack(packText("test.mono", "monochrome")).ok)
            properties.source = packSource("test.mono")
        } else if (data.source === "markup") {
            properties.svgMarkup = testCase.square
        } else {
            const path = TestFiles.makeTempDir() + "/plain.svg"
            verify(TestFiles.writeText(path, testCase.square))
            properties.source = TestFiles.urlOf(path)
        }
        properties.color = "#123456"
        const scene = makeScene()
        const icon = scene.icon
        for (const key in properties)
            icon[key] = properties[key]
        icon.selectable = false
        scene.holder.enabled = data.enabled
        const picture = image(icon)
        compare(Icons.isColored(icon.resolvedSource), data.colored)
        compare(String(picture.color), data.colored ? "#00000000" : "#123456")
        compare(picture.opacity, data.colored && !data.enabled ? 0.4 : 1)
    }

    function test_tintFollowsTheRegistry() {
        verify(Icons.registerPack(packText("test.colored", "original")).ok)
        const icon = makeIcon({ source: packSource("test.colored"), color: "red" })
        compare(String(image(icon).color), "#00000000")
        Icons.unloadPack("test.colored")
        compare(String(image(icon).color), "#ff0000")
    }

    function test_defaultColourFollowsTheScheme() {
        const icon = makeIcon({ source: Icons.inputSearch })
        compare(icon.color, Theme.semantic.iconDefault)
        Theme.scheme = "dark"
        compare(icon.color, Theme.darkTokens.iconDefault)
        compare(image(icon).color, Theme.darkTokens.iconDefault)
        icon.color = "#00ff00"
        Theme.scheme = "light"
        compare(String(icon.color), "#00ff00")
    }

    // Taken over by a Binding or a State and let go, the colour follows the scheme
    // again, as a Rectangle's colour bound to the same token does.
    function test_releasedColourFollowsTheScheme_data() {
        return [
            { tag: "Binding", text: "Binding { target: icon; property: 'color'; value: '#123456'; when: host.on }" },
            { tag: "State", text: "StateGroup { states: State { when: host.on; PropertyChanges { target: icon; color: '#123456' } } }" }
        ]
    }

    function test_releasedColourFollowsTheScheme(data) {
        const host = createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Icon; Item { id: host; "
                                              + "property bool on: false; property alias icon: icon; "
                                              + "property alias rectangle: rectangle; "
                                              + "KyIcon { id: icon; source: Icons.inputSearch } "
                                              + "Rectangle { id: rectangle; color: Theme.semantic.iconDefault } "
                                              + data.text + " " + data.text.replace(/icon/g, "rectangle") + " }", testCase)
        tryCompare(host.icon, "status", Image.Ready)
        host.on = true
        compare(String(host.icon.color), "#123456")
        compare(String(image(host.icon).color), "#123456")
        host.on = false
        for (const scheme of ["dark", "light", "dark"]) {
            Theme.scheme = scheme
            compare(host.icon.color, host.rectangle.color, scheme)
            compare(image(host.icon).color, host.rectangle.color, scheme + ": drawn")
        }
        compare(host.icon.color, Theme.darkTokens.iconDefault)
    }

    // A relative source names a file beside the document that declared the icon, as an
    // Image's does, whether declared or written later.
    function test_relativeSource_data() {
        return [
            { tag: "declared", declared: true },
            { tag: "written later", declared: false },
            { tag: "in a folder below", declared: true, name: "pictures/wide.svg" }
        ]
    }

    function test_relativeSource(data) {
        const folder = TestFiles.makeTempDir()
        const name = data.name || "wide.svg"
        verify(TestFiles.makeDir(folder + "/pictures"))
        verify(TestFiles.writeText(folder + "/" + name, testCase.wide))
        failOnWarning(/./)
        const icon = Qt.createQmlObject("import QtQuick; import Kyrane.Core.Icon; KyIcon { "
                                        + (data.declared ? "source: " + JSON.stringify(name) : "") + " }",
                                        testCase, TestFiles.urlOf(folder + "/Host.qml"))
        if (!data.declared)
            icon.source = name
        tryCompare(icon, "status", Image.Ready)
        compare(String(icon.source), name, "the source reads as written")
        compare(String(image(icon).source), TestFiles.urlOf(folder + "/" + name))
        compare(icon.naturalRatio, 2)
        icon.destroy()
    }

    function test_keyboard_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
            { tag: "Space", key: Qt.Key_Space },
        ]
    }

    function test_keyboard(data) {
        const scene = makeScene()
        const icon = scene.icon
        const selected = spy(icon, "selected")
        scene.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(icon.activeFocus)
        const keysBefore = scene.parentKeys
        const ring = focusRing(icon)
        verify(ring)
        verify(ring.visible)
        // The ring stands 2 px outside every edge of the box.
        compare(ring.x, -2)
        compare(ring.y, -2)
        compare(ring.width, icon.width + 4)
        compare(ring.height, icon.height + 4)
        compare(ring.radius, Foundation.borderRadiusSmall)
        compare(ring.border.color, Theme.semantic.focusOutline)
        keyClick(data.key)
        compare(selected.count, 1)
        compare(selected.signalArguments[0][0], String(Icons.inputSearch))
        compare(icon.activationSource, "keyboard")
        compare(icon.lastActivation, "keyboard")
        compare(scene.parentKeys, keysBefore)
        keyClick(data.key)
        compare(selected.count, 2)
    }

    // A selectable icon in a plain item, in a focus scope and in a loader.
    Component {
        id: plainHost
        Item {
            property alias icon: icon
            width: 100
            height: 40
            KyIcon { id: icon; source: Icons.inputSearch; selectable: true }
        }
    }

    Component {
        id: scopeHost
        FocusScope {
            property alias icon: icon
            width: 100
            height: 40
            KyIcon { id: icon; source: Icons.inputSearch; selectable: true }
        }
    }

    Component {
        id: loaderHost
        Item {
            readonly property Item icon: loader.item
            width: 100
            height: 40
            Loader {
                id: loader
                sourceComponent: KyIcon { source: Icons.inputSearch; selectable: true }
            }
        }
    }

    function test_ringMadeOnFirstFocus_data() {
        return [
            { tag: "item", host: plainHost, scheme: "light" },
            { tag: "focus scope", host: scopeHost, scheme: "dark" },
            { tag: "loader", host: loaderHost, scheme: "dark" },
        ]
    }

    // Most icons are never focused: the ring is made when focus first arrives, then kept.
    function test_ringMadeOnFirstFocus(data) {
        Theme.scheme = data.scheme
        const host = createTemporaryObject(data.host, testCase)
        verify(host)
        const icon = host.icon
        verify(icon)
        compare(focusRing(icon), null)
        host.forceActiveFocus()
        compare(focusRing(icon), null)
        keyClick(Qt.Key_Tab)
        verify(icon.activeFocus)
        const ring = focusRing(icon)
        verify(ring)
        verify(ring.visible)
        compare(icon.children[0], ring)
        compare(ring.width, icon.width + 4)
        compare(ring.border.color, Theme.semantic.focusOutline)
        icon.focus = false
        verify(!icon.activeFocus)
        verify(!ring.visible)
        host.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(icon.activeFocus)
        compare(focusRing(icon), ring)
        verify(ring.visible)
    }

    // An icon that holds focus when it becomes selectable shows the ring at once.
    function test_ringWhenFocusedIconBecomesSelectable() {
        const icon = makeIcon({ source: Icons.inputSearch })
        icon.forceActiveFocus()
        verify(icon.activeFocus)
        compare(focusRing(icon), null)
        icon.selectable = true
        verify(focusRing(icon))
        verify(focusRing(icon).visible)
    }

    function test_keysAreTakenAlsoWhenRefused() {
        const scene = makeScene()
        const icon = scene.icon
        icon.selectable = false
        const selected = spy(icon, "selected")
        icon.forceActiveFocus()
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Space)
        compare(selected.count, 0)
        compare(scene.parentKeys, 0)
        keyClick(Qt.Key_A)
        compare(scene.parentKeys, 1)
    }

    function test_tap() {
        const scene = makeScene()
        const icon = scene.icon
        const selected = spy(icon, "selected")
        mouseClick(icon)
        compare(selected.count, 1)
        compare(icon.activationSource, "pointer")
        verify(icon.activeFocus)
        // Focus from a tap shows the ring too.
        verify(focusRing(icon).visible)
        compare(scene.underneath.clicks, 0)
    }

    function test_nonSelectable() {
        const scene = makeScene()
        const icon = scene.icon
        icon.selectable = false
        const selected = spy(icon, "selected")
        mouseClick(icon)
        compare(scene.underneath.clicks, 1)
        compare(selected.count, 0)
        verify(!icon.activeFocus)
        icon.activate("keyboard")
        compare(selected.count, 0)
        compare(icon.lastActivation, "api")
        compare(icon.Accessible.role, Accessible.Graphic)
        verify(!icon.activeFocusOnTab)
        scene.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(!icon.activeFocus)
    }

    function test_activate_data() {
        return [
            { tag: "no argument", args: [], emitted: true, cause: "api" },
            { tag: "empty", args: [""], emitted: true, cause: "api" },
            { tag: "null", args: [null], emitted: true, cause: "api" },
            { tag: "keyboard", args: ["keyboard"], emitted: true, cause: "keyboard" },
            { tag: "pointer", args: ["pointer"], emitted: true, cause: "pointer" },
            { tag: "not selectable", args: ["keyboard"], selectable: false, emitted: false, cause: "api" },
            { tag: "disabled parent", args: ["keyboard"], parentEnabled: false, emitted: false, cause: "api" },
            { tag: "hidden parent", args: ["keyboard"], parentVisible: false, emitted: false, cause: "api" },
            { tag: "hidden icon", args: ["keyboard"], visible: false, emitted: false, cause: "api" },
        ]
    }

    function test_activate(data) {
        const scene = makeScene()
        const icon = scene.icon
        icon.selectable = data.selectable !== false
        icon.visible = data.visible !== false
        scene.holder.enabled = data.parentEnabled !== false
        scene.holder.visible = data.parentVisible !== false
        let cause = ""
        icon.selected.connect(function() { cause = icon.activationSource })
        const selected = spy(icon, "selected")
        icon.activate.apply(icon, data.args)
        compare(selected.count, data.emitted ? 1 : 0)
        compare(icon.lastActivation, data.cause)
        // The cause is in place before the signal.
        if (data.emitted)
            compare(cause, data.cause)
    }

    // A cause a host hands over is read safely: one with no text (a list that
    // holds itself ended the process) names no cause, as an empty one does.
    function test_activateWithHostileCause_data() {
        return Hostile.rows()
    }

    function test_activateWithHostileCause(data) {
        const icon = makeScene().icon
        const selected = spy(icon, "selected")
        icon.activate(data.value)
        compare(selected.count, 1)
        const named = !Hostile.hasNoText(data.tag) && data.tag !== "NaN"
        verify(icon.lastActivation === (named ? String(data.value) : "api"), data.tag)
    }

    function test_disabledParentRefusesFocusAndTaps() {
        const scene = makeScene()
        const icon = scene.icon
        scene.holder.enabled = false
        const selected = spy(icon, "selected")
        scene.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(!icon.activeFocus)
        compare(focusRing(icon), null)
        mouseClick(icon)
        compare(selected.count, 0)
    }

    function test_turningSelectableOff() {
        const scene = makeScene()
        const icon = scene.icon
        scene.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(icon.activeFocus)
        icon.selectable = false
        verify(!icon.activeFocus)
        verify(!icon.focus)
        verify(!focusRing(icon).visible)
        verify(!icon.activeFocusOnTab)
        compare(icon.Accessible.role, Accessible.Graphic)
        icon.selectable = true
        verify(icon.activeFocusOnTab)
        verify(!icon.activeFocus)
        scene.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(icon.activeFocus)
    }

    function test_accessibility() {
        const icon = makeIcon({ source: Icons.inputSearch, accessibleName: "Search" })
        compare(icon.Accessible.role, Accessible.Graphic)
        compare(icon.Accessible.name, "Search")
        compare(icon.Accessible.focusable, false)
        icon.selectable = true
        compare(icon.Accessible.role, Accessible.Button)
        compare(icon.Accessible.name, "Search")
        compare(icon.Accessible.focusable, true)
    }

    function test_hostWritesTheLastActivation() {
        const icon = makeIcon({ selectable: true })
        icon.lastActivation = "keyboard"
        compare(icon.activationSource, "keyboard")
        icon.activate()
        compare(icon.activationSource, "api")
    }
}
