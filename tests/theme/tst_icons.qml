import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme

TestCase {
    id: testCase
    name: "Icons"

    readonly property string square: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M2 2h20v20H2z"/></svg>'
    readonly property string qrcIcons: "qrc:/qt/qml/Kyrane/Core/Theme/icons/"

    function packText(id, icons, extra) {
        const pack = {
            format: "kyrane.icon-pack", schema: 1, id: id, version: "1.0.0",
            title: "Test " + id, publisher: "Tests", license: "CC0",
            icons: icons || [{ key: "input/search", mode: "monochrome", svg: testCase.square }]
        }
        for (const key in extra)
            pack[key] = extra[key]
        return JSON.stringify(pack)
    }

    function readText(url) {
        const xhr = new XMLHttpRequest()
        xhr.open("GET", url, false)
        xhr.send()
        return xhr.responseText
    }

    // A registry of its own for each test that registers, loads or scans, so the
    // singleton's start-up scan and other tests never interfere.
    Component {
        id: registryComponent
        IconRegistry {
            autoDiscover: false
            builtinPack: Icons.builtinPack
            builtinIcons: Icons.builtinIcons
        }
    }
    Component {
        id: discoveryComponent
        IconPackDiscovery {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function makeRegistry(properties) {
        const registry = createTemporaryObject(registryComponent, testCase, properties || {})
        verify(registry)
        return registry
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function test_builtinSet() {
        const icons = Icons.builtinIcons
        compare(icons.length, 164)
        compare(icons[0].family + "/" + icons[0].name, "banner/info")
        compare(icons[163].family + "/" + icons[163].name, "ribbon/zoom-out")
        verify(Icons.catalog("") === icons)
        verify(Icons.catalog("kyrane.default") === icons)
        compare(Icons.catalog("not.installed"), [])
        compare(icons.filter(function(e) { return e.colored }).length, 57)

        const first = Icons.packs[0]
        compare(first.id, "kyrane.default")
        compare(first.count, 164)
        compare(first.origin, "built-in")
        compare(first.builtin, true)
        compare(first.title, "Kyrane Default")
        compare(Icons.activePack, "kyrane.default")
    }

    function test_glyphProperties_data() {
        return [
            { tag: "inputSearch", url: Icons.inputSearch, key: "input/search" },
            { tag: "globalHeaderHeaderTabMore", url: Icons.globalHeaderHeaderTabMore, key: "global-header/header-tab-more" },
            { tag: "inputNumberAngleUp", url: Icons.inputNumberAngleUp, key: "input-number/angle-up" },
            { tag: "ribbonPasteSpecial", url: Icons.ribbonPasteSpecial, key: "ribbon/paste-special" },
            { tag: "bannerInfo", url: Icons.bannerInfo, key: "banner/info" },
        ]
    }

    function test_glyphProperties(data) {
        compare(String(data.url), testCase.qrcIcons + data.key + ".svg")
        compare(Icons.resolve(data.key, ""), testCase.qrcIcons + data.key + ".svg")
    }

    function test_isColored_data() {
        return [
            { tag: "coloured ribbon glyph", url: Icons.ribbonPaste, colored: true },
            { tag: "monochrome ribbon glyph", url: Icons.ribbonBold, colored: false },
            { tag: "core glyph", url: Icons.inputSearch, colored: false },
            { tag: "unknown url", url: "qrc:/nothing.svg", colored: false },
            { tag: "not a url", url: 42, colored: false },
        ]
    }

    function test_isColored(data) {
        compare(Icons.isColored(data.url), data.colored)
        compare(Icons.isColored(String(data.url)), data.colored)
    }

    // Every shipped glyph stays inside the pack format's SVG subset, and the
    // built-in set in pack form validates.
    function test_builtinArtworkIsValid() {
        for (const entry of Icons.builtinIcons) {
            const text = readText(entry.source)
            const lines = text.split("\n")
            compare(lines.length, 3, entry.source)
            verify(/^<!-- .* -->$/.test(lines[0]), entry.source)
            compare(IconPackFormat.svgError(lines[1]), "", entry.source)
            if (entry.family === "ribbon")
                verify(lines[1].indexOf('width="24" height="24" viewBox="0 0 24 24"') !== -1, entry.source)
        }
        const pack = IconPackFormat.validate(readText(testCase.qrcIcons + "default.kyiconpack"))
        verify(pack.ok, pack.message)
        compare(pack.pack.icons.length, 164)
        compare(pack.pack.icons[0].key, "banner/info")
        compare(pack.pack.id, Icons.builtinPack.id)
    }

    function test_lifecycle() {
        const registry = makeRegistry()
        const loaded = spy(registry, "packLoaded")
        const unloaded = spy(registry, "packUnloaded")
        const text = packText("test.pack", [
            { key: "input/search", mode: "monochrome", svg: testCase.square },
            { key: "custom/extra", mode: "original", svg: testCase.square, label: "Extra" },
        ])
        const result = registry.registerPack(text)
        compare(result, { ok: true, id: "test.pack", count: 2 })
        compare(loaded.count, 1)
        compare(registry.packs.length, 2)
        compare(registry.packs[1].origin, "memory:test.pack")
        compare(registry.packs[1].description, "")
        compare(registry.catalog("test.pack").map(function(e) { return e.family + "/" + e.name }),
                ["custom/extra", "input/search"])

        compare(registry.resolve("custom/extra", ""), "", "a pack key resolves only while that pack is asked for")
        verify(registry.resolve("custom/extra", "test.pack").indexOf("data:image/svg+xml,") === 0)

        compare(registry.usePack("test.pack"), { ok: true, id: "test.pack" })
        compare(registry.activePack, "test.pack")
        verify(registry.resolve("input/search").indexOf("data:image/svg+xml,") === 0)
        compare(registry.resolve("input/clear"), testCase.qrcIcons + "input/clear.svg")
        compare(registry.all.length, 165)
        verify(registry.isColored(registry.resolve("custom/extra")))
        verify(!registry.isColored(registry.resolve("input/search")))

        compare(registry.unloadPack("test.pack"), { ok: true, id: "test.pack" })
        compare(unloaded.count, 1)
        compare(unloaded.signalArguments[0][0], "test.pack")
        compare(registry.activePack, "kyrane.default")
        compare(registry.resolve("input/search"), testCase.qrcIcons + "input/search.svg")
        compare(registry.resolve("custom/extra", "test.pack"), "")
        compare(registry.lastError, null)
    }

    // The singleton's glyph properties follow pack registration and switches.
    function test_glyphPropertiesFollowThePack() {
        const result = Icons.registerPack(packText("swap.pack"))
        verify(result.ok)
        try {
            compare(String(Icons.inputSearch), testCase.qrcIcons + "input/search.svg")
            Icons.usePack("swap.pack")
            verify(String(Icons.inputSearch).indexOf("data:image/svg+xml,") === 0)
            compare(String(Icons.inputClear), testCase.qrcIcons + "input/clear.svg")
        } finally {
            Icons.unloadPack("swap.pack")
        }
        compare(Icons.activePack, "kyrane.default")
        compare(String(Icons.inputSearch), testCase.qrcIcons + "input/search.svg")
    }

    Item {
        id: urlHolder
        property url source
    }

    function test_isColoredOfDataUris() {
        const registry = makeRegistry()
        const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M2 2h20 v20H2z" fill="#ff0000"/></svg>'
        verify(registry.registerPack(packText("colour.a", [{ key: "ribbon/paste", mode: "original", svg: svg }])).ok)
        verify(registry.registerPack(packText("colour.b", [{ key: "ribbon/paste", mode: "monochrome", svg: svg }])).ok)
        const a = registry.resolve("ribbon/paste", "colour.a")
        const b = registry.resolve("ribbon/paste", "colour.b")
        verify(a !== b)
        verify(registry.isColored(a))
        verify(!registry.isColored(b))
        urlHolder.source = a
        verify(registry.isColored(urlHolder.source), "a url property's spelling of the data URI")
        urlHolder.source = b
        verify(!registry.isColored(urlHolder.source))
    }

    function test_resolveEdges() {
        const registry = makeRegistry()
        compare(registry.resolve("input/search", "not.installed"), "")
        compare(registry.resolve("no/such-key"), "")
        compare(registry.effectiveIcons("").length, 164)
        const keys = registry.all.map(function(e) { return e.family + "/" + e.name })
        const sorted = keys.slice().sort()
        compare(keys, sorted, "plain code-unit order")
        verify(keys.indexOf("input-number/angle-up") < keys.indexOf("input/clear"))
    }

    // `all` is the built-in set overlaid by the active pack only, in key order,
    // and follows registrations, switches and unloads.
    function test_allOverlaysTheActivePack_data() {
        return [
            { tag: "built-in only", register: false, use: false, unload: false, count: 164, search: "kyrane.default" },
            { tag: "pack registered, not used", register: true, use: false, unload: false, count: 164,
              search: "kyrane.default" },
            { tag: "pack used", register: true, use: true, unload: false, count: 165, search: "test.pack" },
            { tag: "pack used, then unloaded", register: true, use: true, unload: true, count: 164,
              search: "kyrane.default" },
        ]
    }

    function test_allOverlaysTheActivePack(data) {
        const registry = makeRegistry()
        if (data.register) {
            verify(registry.registerPack(packText("test.pack", [
                { key: "input/search", mode: "monochrome", svg: testCase.square },
                { key: "custom/extra", mode: "original", svg: testCase.square },
            ])).ok)
        }
        if (data.use)
            verify(registry.usePack("test.pack").ok)
        if (data.unload)
            verify(registry.unloadPack("test.pack").ok)
        const byKey = {}
        for (const entry of registry.all)
            byKey[entry.family + "/" + entry.name] = entry
        compare(registry.all.length, data.count)
        compare(byKey["input/search"].packId, data.search)
        compare(byKey["input/search"].source, registry.resolve("input/search"))
        compare(byKey["input/clear"].packId, "kyrane.default")
        compare("custom/extra" in byKey, data.count === 165)
        const keys = registry.all.map(e => e.family + "/" + e.name)
        compare(keys, keys.slice().sort())
    }

    // Keys and pack ids come from outside: the names of Object's prototype are
    // keys like any other and find nothing.
    function test_prototypeNames_data() {
        return [
            { tag: "key constructor", key: "constructor", pack: "", id: "constructor" },
            { tag: "key __proto__", key: "__proto__", pack: "", id: "__proto__" },
            { tag: "key toString in the built-in pack", key: "toString", pack: "kyrane.default", id: "toString" },
            { tag: "pack __proto__", key: "input/search", pack: "__proto__", id: "__proto__" },
            { tag: "pack constructor", key: "input/search", pack: "constructor", id: "constructor" },
            { tag: "pack hasOwnProperty", key: "input/search", pack: "hasOwnProperty", id: "hasOwnProperty" },
        ]
    }

    function test_prototypeNames(data) {
        compare(Icons.resolve(data.key, data.pack), "")
        compare(Icons.isColored(data.key), false)
        compare(Icons.catalog(data.id), [])
        compare(Icons.usePack(data.id).code, "pack-not-found")
        compare(Icons.activePack, "kyrane.default")
    }

    function test_prototypeNamesInAPack() {
        const registry = makeRegistry()
        const result = registry.registerPack(packText("constructor", [
            { key: "constructor/prototype", mode: "original", svg: testCase.square, group: "constructor" },
        ]))
        verify(result.ok, result.message)
        const url = registry.resolve("constructor/prototype", "constructor")
        verify(url.indexOf("data:image/svg+xml,") === 0)
        verify(registry.isColored(url))
        compare(registry.catalog("constructor")[0].group, "constructor")
        compare(registry.effectiveIcons("constructor").length, 165)
        verify(registry.usePack("constructor").ok)
        compare(registry.resolve("constructor/prototype", ""), url)
    }

    // The registry's own steps and state take no host's value: reached by name
    // with a list that holds itself, one 10,000 deep or a sparse one of a
    // billion, nothing crashes or hangs, and the registry registers, resolves
    // and lists its packs as before.
    function test_internalMembersTakeNoHostValue_data() {
        const rows = []
        for (const row of Hostile.walkRows()) {
            for (const step of [["_fail", 3], ["_read", 2], ["_register", 2], ["_finishRead", 3], ["_external", 0],
                                ["_entries", 1]])
                rows.push({ tag: step[0] + ", " + row.tag, name: step[0], count: step[1], value: row.value })
        }
        return rows
    }

    function test_internalMembersTakeNoHostValue(data) {
        const registry = makeRegistry()
        // The built-in glyphs are listed by the singleton alone.
        const target = data.name === "_entries" ? Icons : registry
        if (data.count > 0) {
            Hostile.reach(target, data.name, data.count, data.value)
        } else {
            try {
                target[data.name] = data.value
            } catch (error) {
                // A member a host cannot write refuses it.
            }
        }
        verify(registry.registerPack(testCase.packText("test.reach")).ok)
        compare(registry.packs.map((pack) => pack.id), [Icons.builtinPack.id, "test.reach"])
        verify(registry.resolve("input/search", "test.reach") !== "")
        verify(Icons.resolve("banner/info", "") !== "")
        compare(Icons.builtinIcons.length, registry.builtinIcons.length)
    }

    function test_failures_data() {
        return [
            { tag: "use unknown", call: function(r) { return r.usePack("not.there") },
              code: "pack-not-found", message: "The requested icon pack is not installed.", source: "not.there" },
            { tag: "unload unknown", call: function(r) { return r.unloadPack("not.there") },
              code: "pack-not-found", message: "The requested icon pack is not installed.", source: "not.there" },
            { tag: "unload built-in", call: function(r) { return r.unloadPack("kyrane.default") },
              code: "reserved-pack", message: "The built-in pack stays available.", source: "kyrane.default" },
            { tag: "register built-in id", call: function(r) { return r.registerPack(testCase.packText("kyrane.default")) },
              code: "reserved-pack", message: "The built-in pack cannot be replaced. Give the cartridge its own id.", source: "" },
            { tag: "register bad json", call: function(r) { return r.registerPack("{") },
              code: "invalid-json", message: "The cartridge is not valid JSON.", source: "" },
            { tag: "register object", call: function(r) { return r.registerPack({ format: "other" }) },
              code: "unsupported-format", message: "Expected kyrane.icon-pack schema 1.", source: "" },
            { tag: "register artwork holding half a surrogate pair", call: function(r) {
                return r.registerPack(testCase.packText("half.pair", [{ key: "input/search", mode: "monochrome",
                                                                       svg: "<svg viewBox=\"0 0 24 24\"><title>a\ud800</title></svg>" }]))
              }, code: "invalid-svg", message: "input/search: Invalid SVG XML.", source: "" },
            { tag: "load relative path", call: function(r) { return r.loadPack("packs/a.kyiconpack") },
              code: "invalid-path", message: "Choose a local .kyiconpack file, file URL or qrc URL.", source: "packs/a.kyiconpack" },
            { tag: "load web url", call: function(r) { return r.loadPack("https://example.com/a.kyiconpack") },
              code: "invalid-path", message: "Choose a local .kyiconpack file, file URL or qrc URL.", source: "https://example.com/a.kyiconpack" },
            { tag: "load nothing", call: function(r) { return r.loadPack(undefined) },
              code: "invalid-path", message: "Choose a local .kyiconpack file, file URL or qrc URL.", source: "" },
        ]
    }

    function test_failures(data) {
        const registry = makeRegistry()
        const failed = spy(registry, "packFailed")
        const result = data.call(registry)
        compare(result, { ok: false, code: data.code, message: data.message })
        compare(registry.lastError, result)
        compare(failed.count, 1)
        compare(failed.signalArguments[0][0], data.source)
        compare(failed.signalArguments[0][1], result)
        compare(registry.activePack, "kyrane.default")
        compare(registry.packs.length, 1)
    }

    // The operations promised never to throw, fed values that have no text, a
    // huge length or a throwing member: each answers with its failure record
    // (or its empty result) and the registry stays as it was.
    function test_hostileArguments_data() {
        const proxy = new Proxy({}, { get: function() { throw new Error("trap") } })
        return Hostile.rows([{ tag: "throwing proxy", value: proxy }])
    }

    function test_hostileArguments(data) {
        const registry = makeRegistry()
        const failed = spy(registry, "packFailed")
        const notFound = { ok: false, code: "pack-not-found", message: "The requested icon pack is not installed." }
        compare(registry.usePack(data.value), notFound)
        compare(registry.unloadPack(data.value), notFound)
        compare(registry.loadPack(data.value),
                { ok: false, code: "invalid-path", message: "Choose a local .kyiconpack file, file URL or qrc URL." })
        const registered = registry.registerPack(data.value)
        compare(registered.ok, false)
        // Text is read as pack text: the huge one is no JSON.
        compare(registered.code, data.tag === "huge text" ? "invalid-json" : "unsupported-format")
        compare(failed.count, 4)
        for (let i = 0; i < failed.count; ++i)
            compare(typeof failed.signalArguments[i][0], "string")
        compare(registry.resolve(data.value), "")
        compare(registry.resolve("input/search", data.value), data.tag === "NaN" ? registry.resolve("input/search") : "")
        compare(registry.isColored(data.value), false)
        compare(registry.catalog(data.value).length, data.tag === "NaN" ? 164 : 0)
        compare(registry.effectiveIcons(data.value).length, 164, "the built-in glyphs, as for a pack not installed")
        compare(registry.activePack, "kyrane.default")
        compare(registry.packs.length, 1)
    }

    // A built-in pack given with no id, or none at all, is no pack a value
    // that is no id names: undefined finds nothing, as any other value does.
    function test_builtinPackWithoutId_data() {
        return [
            { tag: "no pack", pack: ({}) },
            { tag: "a pack with no id", pack: { name: "Host glyphs" } }
        ]
    }

    function test_builtinPackWithoutId(data) {
        failOnWarning(/./)
        const registry = makeRegistry({ builtinPack: data.pack })
        compare(registry.packs[0].id, undefined)
        compare(registry.usePack(undefined),
                { ok: false, code: "pack-not-found", message: "The requested icon pack is not installed." })
        compare(registry.activePack, "kyrane.default")
    }

    // A pack handed over as an object is read once: members that throw or
    // lists that cannot be read fail as bad members, never as a throw.
    // A built-in pack or glyph list a host writes is read as data: metadata
    // that is no record (a mebi-character text, a list) and glyphs that are no
    // list of a sane length are none. Nothing crashes, hangs or warns, and the
    // registry keeps answering.
    function test_hostileBuiltinPack_data() {
        const sparse = [Icons.builtinIcons[0]]
        sparse.length = 1e9
        return Hostile.rows([{ tag: "list of glyphs", value: Icons.builtinIcons },
                             { tag: "sparse list of a billion", value: sparse }])
    }

    function test_hostileBuiltinPack(data) {
        failOnWarning(/./)
        // Timed beside the same steps with the built-in pack and glyphs on a registry of its own.
        const use = function(registry, pack, glyphs) {
            const seen = {}
            registry.builtinPack = pack
            seen.builtin = registry.packs[0].builtin
            seen.count = registry.packs[0].count
            seen.resolved = registry.resolve("input/search", "")
            registry.builtinPack = Icons.builtinPack
            registry.builtinIcons = glyphs
            seen.id = registry.packs[0].id
            seen.glyphs = registry.packs[0].count
            seen.resolvedType = typeof registry.resolve("input/search")
            return seen
        }
        const registry = makeRegistry()
        const plain = makeRegistry()
        const seen = Pace.within(testCase, "the pack", () => use(registry, data.value, data.value),
                                 () => use(plain, Hostile.baselineFor(data.value, Icons.builtinPack),
                                           Hostile.baselineFor(data.value, Icons.builtinIcons)))
        compare(seen.builtin, true)
        compare(seen.count, Icons.builtinIcons.length)
        compare(seen.resolved, "")
        compare(seen.id, Icons.builtinPack.id)
        compare(seen.glyphs, data.tag === "list of glyphs" ? Icons.builtinIcons.length : 0)
        compare(seen.resolvedType, "string")
        registry.builtinIcons = Icons.builtinIcons
        compare(registry.resolve("input/search"), Icons.resolve("input/search"))
    }

    function test_hostilePackObjects_data() {
        const valid = function() { return JSON.parse(testCase.packText("host.pack")) }
        const withMember = function(name, descriptor) {
            const pack = valid()
            delete pack[name]
            return Object.defineProperty(pack, name, Object.assign({ enumerable: true }, descriptor))
        }
        const thrower = function() { throw new Error("getter") }
        const cyclicIcons = valid()
        cyclicIcons.icons = Hostile.cyclic()
        const deepExtra = valid()
        deepExtra.extra = Hostile.nested(10000)
        const cyclicExtra = valid()
        cyclicExtra.icons[0].extra = Hostile.cyclic()
        const hugeIcons = valid()
        hugeIcons.icons = { length: 1e9, 0: hugeIcons.icons[0] }
        const bare = Object.assign(Object.create(null), valid())
        const iconGetter = valid()
        Object.defineProperty(iconGetter.icons[0], "svg", { enumerable: true, get: thrower })
        return [
            { tag: "throwing format", pack: withMember("format", { get: thrower }), code: "unsupported-format" },
            { tag: "throwing title", pack: withMember("title", { get: thrower }), code: "unsupported-format" },
            { tag: "throwing icons", pack: withMember("icons", { get: thrower }), code: "unsupported-format" },
            { tag: "throwing svg", pack: iconGetter, code: "invalid-icons" },
            { tag: "cyclic icons", pack: cyclicIcons, code: "invalid-icons" },
            { tag: "huge array-like icons", pack: hugeIcons, code: "invalid-icons" },
            { tag: "proxy that throws", pack: new Proxy(valid(), { get: thrower }), code: "unsupported-format" },
            { tag: "deep ignored member", pack: deepExtra, ok: true },
            { tag: "cyclic ignored icon member", pack: cyclicExtra, ok: true },
            { tag: "no prototype", pack: bare, ok: true }
        ]
    }

    function test_hostilePackObjects(data) {
        const registry = makeRegistry()
        const checked = IconPackFormat.validate(data.pack)
        const result = registry.registerPack(data.pack)
        if (data.ok) {
            verify(checked.ok, checked.message)
            compare(result, { ok: true, id: "host.pack", count: 1 })
        } else {
            compare(checked.code, data.code)
            compare(result.code, data.code)
            compare(registry.packs.length, 1)
        }
    }

    function test_replaceAndDuplicate() {
        const registry = makeRegistry()
        const loaded = spy(registry, "packLoaded")
        const failed = spy(registry, "packFailed")
        verify(registry.registerPack(packText("same.pack")).ok)
        verify(registry.usePack("same.pack").ok)
        verify(registry.registerPack(packText("same.pack")).ok)
        compare(loaded.count, 2)
        compare(registry.packs.length, 2)
        compare(registry.activePack, "same.pack", "a re-registration keeps the active pack")

        const dir = TestFiles.makeTempDir()
        verify(TestFiles.writeText(dir + "/same.kyiconpack", packText("same.pack")))
        const pending = registry.loadPack(dir + "/same.kyiconpack")
        compare(pending, { ok: true, pending: true, source: TestFiles.urlOf(dir + "/same.kyiconpack") })
        tryCompare(failed, "count", 1)
        compare(failed.signalArguments[0][0], pending.source)
        compare(failed.signalArguments[0][1].code, "duplicate-pack")
        compare(failed.signalArguments[0][1].message,
                "Another cartridge already uses id same.pack. Unload it before replacing it.")
        compare(registry.packs[1].origin, "memory:same.pack")
    }

    function test_loadFromFile() {
        const registry = makeRegistry()
        const loaded = spy(registry, "packLoaded")
        const dir = TestFiles.makeTempDir()
        const path = dir + "/My Pack.kyiconpack"
        verify(TestFiles.writeText(path, packText("file.pack", null, { description: "Über" })))

        const first = registry.loadPack(path)
        const second = registry.loadPack(TestFiles.urlOf(path))
        compare(first.pending, true)
        compare(second, first)
        verify(first.source.indexOf("My%20Pack.kyiconpack") !== -1)
        tryCompare(loaded, "count", 1)
        compare(Object.keys(registry.__internal.requests).length, 0, "no read left in flight")
        compare(loaded.count, 1, "one read and one registration for two calls")
        const metadata = registry.packs[1]
        compare(metadata.origin, first.source)
        compare(metadata.description, "Über", "decoded as UTF-8")

        // The stored origin reads the same file again.
        registry.loadPack(metadata.origin)
        tryCompare(loaded, "count", 2)
        compare(registry.packs.length, 2)
    }

    // A pack read from a file is registered a part per turn of the event loop:
    // 2,000 glyphs take many turns, and the pack arrives whole.
    property int turns: -1

    // Counts the turns of the event loop while `turns` is not -1.
    function countTurns() {
        if (testCase.turns < 0)
            return
        ++testCase.turns
        Qt.callLater(testCase.countTurns)
    }

    function test_fileRegisteredOverTurns() {
        const registry = makeRegistry()
        const loaded = spy(registry, "packLoaded")
        const icons = []
        for (let i = 0; i < 2000; ++i)
            icons.push({ key: "set/glyph-" + i, mode: "monochrome", svg: testCase.square })
        const dir = TestFiles.makeTempDir()
        verify(TestFiles.writeText(dir + "/large.kyiconpack", packText("large.pack", icons)))

        verify(registry.loadPack(dir + "/large.kyiconpack").pending)
        testCase.turns = 0
        testCase.countTurns()
        tryCompare(loaded, "count", 1, 30000)
        const turns = testCase.turns
        testCase.turns = -1
        verify(turns >= 10, "registered over " + turns + " turns")
        compare(registry.packs[1].count, 2000)
        compare(registry.catalog("large.pack").length, 2000)
        verify(registry.resolve("set/glyph-1999", "large.pack").indexOf("data:image/svg+xml,") === 0)
    }

    function test_unreadableFiles_data() {
        return [
            { tag: "missing file", name: "missing.kyiconpack", content: null },
            { tag: "empty file", name: "empty.kyiconpack", content: "" },
        ]
    }

    function test_unreadableFiles(data) {
        const registry = makeRegistry()
        const failed = spy(registry, "packFailed")
        const dir = TestFiles.makeTempDir()
        if (data.content !== null)
            verify(TestFiles.writeText(dir + "/" + data.name, data.content))
        const pending = registry.loadPack(dir + "/" + data.name)
        verify(pending.ok && pending.pending)
        tryCompare(failed, "count", 1)
        compare(failed.signalArguments[0][0], pending.source)
        compare(failed.signalArguments[0][1].code, "file-unreadable")
        compare(failed.signalArguments[0][1].message,
                "Cannot read the cartridge. Check the path and the host's local-file reader configuration.")

        // The entry left the map of reads in flight: a later call reads again.
        registry.loadPack(dir + "/" + data.name)
        tryCompare(failed, "count", 2)
    }

    function test_loadDefaultPackIsReserved() {
        const registry = makeRegistry()
        const failed = spy(registry, "packFailed")
        registry.loadPack(testCase.qrcIcons + "default.kyiconpack")
        tryCompare(failed, "count", 1)
        compare(failed.signalArguments[0][1].code, "reserved-pack")
    }

    function writePacks(dir, count, prefix) {
        for (let i = 0; i < count; ++i) {
            const n = (i < 10 ? "00" : i < 100 ? "0" : "") + i
            verify(TestFiles.writeText(dir + "/" + prefix + n + ".kyiconpack", packText(prefix + n)))
        }
    }

    function test_discoveryListsPackFiles() {
        const dir = TestFiles.makeTempDir()
        writePacks(dir, 3, "pack")
        verify(TestFiles.makeDir(dir + "/sub.kyiconpack"))
        verify(TestFiles.writeText(dir + "/notes.txt", "x"))
        verify(TestFiles.writeText(dir + "/pack.kyiconpack.bak", "x"))

        const discovery = createTemporaryObject(discoveryComponent, testCase)
        let calls = 0
        let files = null
        const scanned = Date.now()
        discovery.scan(TestFiles.urlOf(dir), function(list) { ++calls; files = list })
        compare(calls, 0, "never calls back before it returns")
        tryVerify(function() { return files !== null }, 3000)
        compare(files, [TestFiles.urlOf(dir + "/pack000.kyiconpack"),
                        TestFiles.urlOf(dir + "/pack001.kyiconpack"),
                        TestFiles.urlOf(dir + "/pack002.kyiconpack")])
        // The scan's fixed 1.5 s time-out has no state to wait on: sleep until it is past.
        wait(Math.max(0, scanned + 1600 - Date.now()))
        compare(calls, 1, "exactly once, also after the time-out")

        const paths = discovery.defaultPaths
        compare(paths.length, 1)
        verify(/^file:.*\/Kyrane\/icon-packs$/.test(paths[0]), paths[0])
    }

    function test_discoveryCapsAndMissingFolders() {
        const dir = TestFiles.makeTempDir()
        writePacks(dir, 200, "p")
        const discovery = createTemporaryObject(discoveryComponent, testCase)
        let many = null
        let none = null
        discovery.scan(TestFiles.urlOf(dir), function(list) { many = list })
        discovery.scan(TestFiles.urlOf(dir + "/missing"), function(list) { none = list })
        tryVerify(function() { return many !== null && none !== null }, 4000)
        compare(many.length, 128)
        compare(many[0], TestFiles.urlOf(dir + "/p000.kyiconpack"))
        compare(many[127], TestFiles.urlOf(dir + "/p127.kyiconpack"))
        compare(none, [])
    }

    // A folder that is no local folder lists nothing, once and later, as a
    // missing one does; a callback that is no function asks for nothing. All
    // rows scan at once: each waits for the scan's time-out.
    function test_discoveryTakesAnyValue() {
        const discovery = createTemporaryObject(discoveryComponent, testCase)
        const sparse = Hostile.sparse()
        const rows = Hostile.rows([{ tag: "sparse list", value: sparse }, { tag: "null", value: null },
                                   { tag: "web address", value: "http://example.com/packs" }])
        const answers = rows.map(() => [])
        rows.forEach((row, i) => {
            discovery.scan(row.value, function(list) { answers[i].push(list) })
            discovery.scan(TestFiles.urlOf(TestFiles.makeTempDir()), row.value)
        })
        tryVerify(function() { return answers.every(answer => answer.length > 0) }, 4000)
        wait(100)
        rows.forEach((row, i) => compare(JSON.stringify(answers[i]), "[[]]", row.tag))
    }

    function test_rescan() {
        const dir = TestFiles.makeTempDir()
        writePacks(dir, 2, "scan")
        verify(TestFiles.writeText(dir + "/broken.kyiconpack", "not json"))
        const registry = makeRegistry()
        const finished = spy(registry, "scanFinished")
        registry.searchPaths = ["relative/folder", dir, TestFiles.urlOf(dir)]
        registry.rescan()
        verify(registry.scanning)
        tryCompare(finished, "count", 1, 5000)
        verify(!registry.scanning)
        const report = finished.signalArguments[0][0]
        compare(report.loaded, 2, "each file once, though two folders list it")
        compare(report.failures.map(function(f) { return f.code }), ["invalid-path", "invalid-json"])
        compare(report.failures[0].message, "Icon pack search paths must be local folders.")
        compare(registry.packs.map(function(p) { return p.id }), ["kyrane.default", "scan000", "scan001"])
    }

    // A resource folder is listed by Qt as "file::/..." and scans like a local one:
    // the module's own default pack is found, read, and refused for its id.
    function test_resourceFolderScans() {
        const registry = makeRegistry()
        const finished = spy(registry, "scanFinished")
        const failed = spy(registry, "packFailed")
        registry.searchPaths = [testCase.qrcIcons.slice(0, -1)]
        registry.rescan()
        tryCompare(finished, "count", 1, 5000)
        const report = finished.signalArguments[0][0]
        compare(report.loaded, 0)
        compare(report.failures.map(function(f) { return f.code }), ["reserved-pack"])
        compare(failed.signalArguments[0][0], testCase.qrcIcons + "default.kyiconpack")
        verify(!registry.scanning)
    }

    function test_newerScanSupersedes() {
        const dir = TestFiles.makeTempDir()
        writePacks(dir, 1, "only")
        const registry = makeRegistry()
        const finished = spy(registry, "scanFinished")
        registry.searchPaths = [dir]
        const scanned = Date.now()
        registry.rescan()
        registry.rescan()
        tryCompare(finished, "count", 1, 5000)
        // The superseded scan reports back by the discovery's fixed 1.5 s time-out at
        // the latest, and no state shows it: sleep until that is past.
        wait(Math.max(0, scanned + 1600 - Date.now()))
        compare(finished.count, 1)
        compare(finished.signalArguments[0][0].loaded, 1)
        verify(!registry.scanning)
    }

    function test_emptySearchPaths() {
        const registry = makeRegistry()
        const finished = spy(registry, "scanFinished")
        registry.rescan()
        compare(finished.count, 1)
        compare(finished.signalArguments[0][0], { loaded: 0, failures: [] })
        compare(registry.__internal.discovery, null, "no discovery object for an empty list")
    }

    function test_autoDiscover() {
        const dir = TestFiles.makeTempDir()
        writePacks(dir, 1, "auto")
        const quiet = makeRegistry()
        const quietScans = spy(quiet, "scanFinished")
        quiet.searchPaths = [dir]
        tryCompare(quiet.__internal.searchPathsChangeStep, "running", false)
        verify(!quiet.scanning)
        compare(quietScans.count, 0, "no scan while autoDiscover is false")

        const eager = makeRegistry()
        const eagerScans = spy(eager, "scanFinished")
        eager.autoDiscover = true
        eager.searchPaths = [dir]
        eager.searchPaths = [dir, dir]
        tryCompare(eagerScans, "count", 1, 5000)
        verify(!eager.__internal.searchPathsChangeStep.running)
        verify(!eager.scanning)
        compare(eagerScans.count, 1, "several writes in one turn give one scan")
        compare(eager.packs.length, 2)
    }

    // A registry left to start by itself scans the default folder.
    function test_startUpScansTheDefaultFolder() {
        const probe = createTemporaryObject(discoveryComponent, testCase)
        const folder = probe.defaultPaths[0]
        const local = decodeURIComponent(folder.replace(/^file:\/\//, ""))
        verify(TestFiles.makeDir(local))
        verify(TestFiles.writeText(local + "/startup.kyiconpack", packText("startup.pack")))

        const registry = makeRegistry({ autoDiscover: true })
        const finished = spy(registry, "scanFinished")
        tryCompare(finished, "count", 1, 5000)
        compare(registry.searchPaths, [folder])
        compare(registry.packs[1].id, "startup.pack")
    }
}
