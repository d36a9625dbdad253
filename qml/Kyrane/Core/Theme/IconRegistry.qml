import QtQuick
import Kyrane.Core.Templates
import "IconPackFormat.js" as PackFormat

// The built-in glyphs plus any number of registered icon packs, one of them
// active. Packs are data only; every failure is a result object, never a throw.
QtObject {
    id: registry

    property var builtinPack: ({})
    property var builtinIcons: []
    property var searchPaths: []
    property bool autoDiscover: true

    // The built-in pack as read through OutsideData: a host's metadata that is
    // no record (a mebi-character text, a list) is none, and glyphs that are no
    // list of a sane length, or entries that are no record, are none.
    readonly property var __builtinPack: {
        const given = registry.builtinPack
        const record = given !== null && typeof given === "object" && !Array.isArray(given)
            ? OutsideData.plain(given, 1) : undefined
        return record !== null && typeof record === "object" ? record : ({})
    }
    readonly property string __builtinId: registry.__builtinPack.id === undefined ? ""
                                          : OutsideData.text(registry.__builtinPack.id, "")
    readonly property var __builtinIcons: {
        const list = OutsideData.list(registry.builtinIcons) || []
        return list.filter(function(entry) { return entry !== null && typeof entry === "object" && !Array.isArray(entry) })
    }

    readonly property string activePack: internal.activePack
    readonly property bool scanning: internal.scanning
    readonly property var lastError: internal.lastError
    readonly property var packs: {
        const builtin = Object.assign({}, registry.__builtinPack, {
            builtin: true,
            count: registry.__builtinIcons.length,
            origin: "built-in"
        })
        return [builtin].concat(internal.external.map(function(pack) { return pack.metadata }))
    }
    readonly property var all: registry.effectiveIcons(registry.activePack)

    signal packLoaded(string packId)
    signal packUnloaded(string packId)
    signal packFailed(string source, var error)
    signal scanFinished(var report)

    // Resolved here: a deferred call has no document to resolve against.
    readonly property url _discoveryUrl: Qt.resolvedUrl("IconPackDiscovery.qml")
    // pack id -> { key -> entry }, for resolve().
    readonly property var _index: {
        const index = Object.create(null)
        index[registry.__builtinId] = internal.byKey(registry.__builtinIcons)
        for (const pack of internal.external)
            index[pack.metadata.id] = internal.byKey(pack.icons)
        return index
    }
    // Source key -> colored, so isColored() is one lookup. A registered pack
    // brings its own such map, made over its registration's steps: its sources
    // need no decoding here, and its long keys were hashed as they were made.
    readonly property var _sourceModes: {
        const modes = Object.create(null)
        registry.__builtinIcons.forEach(function(entry) { modes[internal.sourceKey(entry.source)] = entry.colored })
        for (const pack of internal.external)
            Object.assign(modes, pack.modes)
        return modes
    }

    function catalog(packId) {
        if (!packId || packId === registry.__builtinId)
            return registry.builtinIcons
        const pack = internal.find(packId)
        return pack ? pack.icons : []
    }

    // The per-pack maps of `_index`, not walked again: `all` runs this at creation.
    function effectiveIcons(packId) {
        const index = registry._index
        const builtin = index[registry.__builtinId]
        // A lookup by the host's value would have the engine turn it into text.
        const pack = packId ? index[typeof packId === "string" ? packId : OutsideData.text(packId, "")] : undefined
        const merged = pack && pack !== builtin ? Object.assign(Object.create(null), builtin, pack) : builtin
        return Object.keys(merged).sort().map(function(key) { return merged[key] })
    }

    function resolve(key, packId) {
        const index = registry._index
        const id = packId ? OutsideData.text(packId, "") : registry.activePack
        const name = OutsideData.text(key, "")
        const pack = index[id]
        if (!pack)
            return ""
        const entry = pack[name] || index[registry.__builtinId][name]
        return entry ? entry.source : ""
    }

    function isColored(source) {
        return registry._sourceModes[internal.sourceKey(source)] === true
    }

    // A built-in pack may have no id: only text names a pack.
    function usePack(packId) {
        if (typeof packId !== "string" || !registry.packs.some(function(pack) { return pack.id === packId }))
            return internal.fail(OutsideData.text(packId, ""), "pack-not-found", "The requested icon pack is not installed.")
        internal.activePack = packId
        internal.lastError = null
        return { ok: true, id: packId }
    }

    function registerPack(input) {
        return internal.register(input, "")
    }

    function unloadPack(packId) {
        if (packId === registry.__builtinId)
            return internal.fail(packId, "reserved-pack", "The built-in pack stays available.")
        if (!internal.find(packId))
            return internal.fail(OutsideData.text(packId, ""), "pack-not-found", "The requested icon pack is not installed.")
        internal.external = internal.external.filter(function(pack) { return pack.metadata.id !== packId })
        if (internal.activePack === packId)
            internal.activePack = registry.__builtinId
        internal.lastError = null
        registry.packUnloaded(packId)
        return { ok: true, id: packId }
    }

    function loadPack(path) {
        return internal.read(path, function() {})
    }

    function rescan() {
        const epoch = internal.epoch + 1
        internal.epoch = epoch
        internal.scanning = true
        const folders = OutsideData.list(registry.searchPaths) || []
        const found = []
        const failures = []
        let loaded = 0

        const finish = function() {
            internal.scanning = false
            registry.scanFinished({ loaded: loaded, failures: failures })
        }
        if (folders.length > 0 && !internal.discoveryObject()) {
            failures.push(internal.fail("", "discovery-unavailable",
                "Folder discovery needs the host's QtCore and Qt.labs.folderlistmodel modules. "
                + "Load an explicit file or register JSON from the host instead."))
            finish()
            return
        }
        // Each step first checks that no newer scan has started.
        const nextFile = function(i) {
            if (epoch !== internal.epoch)
                return
            if (i >= found.length) {
                finish()
                return
            }
            internal.read(found[i], function(result) {
                if (result.ok)
                    ++loaded
                else
                    failures.push(result)
                nextFile(i + 1)
            })
        }
        const nextFolder = function(i) {
            if (epoch !== internal.epoch)
                return
            if (i >= folders.length) {
                nextFile(0)
                return
            }
            const folder = PackFormat.localUrl(folders[i])
            if (!folder) {
                failures.push(internal.fail("", "invalid-path", "Icon pack search paths must be local folders."))
                nextFolder(i + 1)
                return
            }
            internal.discovery.scan(folder, function(files) {
                for (const file of files) {
                    if (found.indexOf(file) === -1)
                        found.push(file)
                }
                nextFolder(i + 1)
            })
        }
        nextFolder(0)
    }

    // The registry's own state and steps, which no host writes or calls: one
    // object a host can read but not replace, its members named by no document.
    readonly property QtObject __internal: QtObject {
        id: internal

        property string activePack: "kyrane.default"
        // One { metadata, icons, modes } record per registered pack, sorted by id. Always
        // replaced, never mutated, so every dependent binding re-evaluates.
        property var external: []
        property var lastError: null
        property bool scanning: false
        property int epoch: 0
        // Maps keyed by pack ids, keys and URLs have no prototype: "constructor" or
        // "__proto__" must find nothing.
        property var requests: Object.create(null)
        property var discovery: null
        // The plug-in's file reader, made on the first read. The module's own documents
        // cannot name its C++ types, so it is made from text that imports the module.
        property var reader: null

        // Deferred to the next turn of the event loop, once however often asked for
        // within a turn (Qt.callLater, in a form the linter can check).
        property Timer startUpStep: Timer {
            interval: 0
            onTriggered: internal.startUp()
        }
        property Timer searchPathsChangeStep: Timer {
            interval: 0
            onTriggered: internal.searchPathsStep()
        }

        // Writes during construction are the initial value, which start-up scans.
        property bool completed: false

        function fail(source, code, message) {
            const error = PackFormat.failure(code, message)
            internal.lastError = error
            registry.packFailed(source, error)
            return error
        }

        function find(packId) {
            for (const pack of internal.external) {
                if (pack.metadata.id === packId)
                    return pack
            }
            return null
        }

        function byKey(entries) {
            const map = Object.create(null)
            for (const entry of entries)
                map[entry.family + "/" + entry.name] = entry
            return map
        }

        // A data: URI that went through a url property comes back partly decoded:
        // compare fully decoded forms so both spellings meet.
        function sourceKey(source) {
            const text = PackFormat.sourceText(source)
            if (text.indexOf("data:image/svg+xml,") !== 0)
                return text
            try {
                return decodeURIComponent(text)
            } catch (e) {
                return text
            }
        }

        function register(input, origin) {
            const job = internal.registration(input, origin)
            return internal.proceed(job, null)
        }

        // A registration taken in steps (validation, the icons' entries, the
        // change of the packs), so that a pack read from a file holds no turn
        // of the event loop long: proceed() works until `budget` is spent
        // (PackFormat.spend(); null for no limit) and
        // answers the result, or null when work is left for another step.
        function registration(input, origin) {
            return { origin: origin, validation: PackFormat.validation(input), pack: null, order: null, at: 0,
                     icons: [], modes: Object.create(null) }
        }

        function proceed(job, budget) {
            if (job.pack === null) {
                const checked = PackFormat.advance(job.validation, budget)
                if (checked === null)
                    return null
                if (!checked.ok)
                    return internal.fail(job.origin, checked.code, checked.message)
                job.pack = checked.pack
                const refused = internal.refusal(job.pack, job.origin)
                if (refused !== null)
                    return refused
                // In key order; each icon's source key (sourceKey() of its source) is
                // known as it is made.
                job.order = IconPackScan.localeOrder(job.pack.icons.map(function(icon) { return icon.key }))
            }
            const pack = job.pack
            while (job.at < job.order.length) {
                const icon = pack.icons[job.order[job.at++]]
                const slash = icon.key.indexOf("/")
                // The comment makes every pack/key URL distinct, even for equal artwork.
                const artwork = "<!-- " + pack.id + "/" + icon.key + " -->" + icon.svg
                // "" for a lone surrogate, which the script's own encoding refuses as it always did.
                // Its length is asked, not compared with "": that would hash the whole text.
                const encoded = IconPackScan.encoded(artwork)
                job.icons.push({
                    family: icon.key.slice(0, slash),
                    name: icon.key.slice(slash + 1),
                    source: "data:image/svg+xml," + (encoded.length > 0 ? encoded : encodeURIComponent(artwork)),
                    colored: icon.mode === "original",
                    group: icon.group,
                    label: icon.label,
                    packId: pack.id
                })
                job.modes["data:image/svg+xml," + artwork] = icon.mode === "original"
                if (PackFormat.spend(budget, icon.svg) && job.at < job.order.length)
                    return null
            }
            // Asked again: the packs may have changed between the steps.
            const refused = internal.refusal(pack, job.origin)
            if (refused !== null)
                return refused
            const metadata = {
                id: pack.id,
                title: pack.title,
                version: pack.version,
                publisher: pack.publisher,
                description: pack.description,
                license: pack.license,
                productId: pack.productId,
                count: job.icons.length,
                builtin: false,
                origin: job.origin ? job.origin : "memory:" + pack.id
            }
            const external = internal.external.filter(function(other) { return other.metadata.id !== pack.id })
            external.push({ metadata: metadata, icons: job.icons, modes: job.modes })
            external.sort(function(a, b) { return a.metadata.id.localeCompare(b.metadata.id) })
            internal.external = external
            internal.lastError = null
            registry.packLoaded(pack.id)
            return { ok: true, id: pack.id, count: job.icons.length }
        }

        // Why a valid pack cannot take its place: the built-in pack's id, or the
        // id of another cartridge; null when it can.
        function refusal(pack, origin) {
            if (pack.id === registry.__builtinId)
                return internal.fail(origin, "reserved-pack",
                    "The built-in pack cannot be replaced. Give the cartridge its own id.")
            const location = origin ? origin : "memory:" + pack.id
            const existing = internal.find(pack.id)
            if (existing && existing.metadata.origin !== location)
                return internal.fail(origin, "duplicate-pack",
                    "Another cartridge already uses id " + pack.id + ". Unload it before replacing it.")
            return null
        }

        // One read per file however many callers ask at once; each callback gets the
        // one result. A missing, empty or unreadable file ends as "file-unreadable".
        function read(path, callback) {
            const source = PackFormat.localUrl(path)
            if (!source) {
                const error = internal.fail(path === undefined || path === null ? "" : OutsideData.text(path, ""),
                    "invalid-path", "Choose a local .kyiconpack file, file URL or qrc URL.")
                callback(error)
                return error
            }
            const pending = { ok: true, pending: true, source: source }
            const inFlight = internal.requests[source]
            if (inFlight) {
                inFlight.callbacks.push(callback)
                return pending
            }
            if (!internal.reader) {
                internal.reader = Qt.createQmlObject("import Kyrane.Core.Templates\nIconPackReader {}", registry, "IconPackReader")
                internal.reader.finished.connect(internal.finishRead)
            }
            internal.requests[source] = { ticket: internal.reader.read(source), callbacks: [callback] }
            return pending
        }

        function finishRead(ticket, source, text) {
            const request = internal.requests[source]
            if (!request || request.ticket !== ticket)
                return
            delete internal.requests[source]
            if (!text) {
                const error = internal.fail(source, "file-unreadable",
                    "Cannot read the cartridge. Check the path and the host's local-file reader configuration.")
                for (const callback of request.callbacks)
                    callback(error)
                return
            }
            // Registered over a few turns, one step per turn, each a few milliseconds;
            // the text is read into a pack on a turn of its own.
            internal.jobs.push({ text: text, source: source, job: null, callbacks: request.callbacks })
            internal.registrationStep.start()
        }

        // Registrations of files read, oldest first.
        property var jobs: []
        property Timer registrationStep: Timer {
            interval: 0
            onTriggered: internal.stepJobs()
        }

        function stepJobs() {
            if (internal.jobs.length === 0)
                return
            const current = internal.jobs[0]
            if (current.job === null) {
                current.job = internal.registration(current.text, current.source)
                current.text = ""
                internal.registrationStep.start()
                return
            }
            const result = internal.proceed(current.job, PackFormat.budget())
            if (result !== null) {
                internal.jobs.shift()
                for (const callback of current.callbacks)
                    callback(result)
            }
            if (internal.jobs.length > 0)
                internal.registrationStep.start()
        }

        function discoveryObject() {
            if (internal.discovery)
                return internal.discovery
            const component = Qt.createComponent(registry._discoveryUrl)
            if (component.status !== Component.Ready)
                return null
            internal.discovery = component.createObject(registry)
            return internal.discovery
        }

        function startUp() {
            if (!registry.autoDiscover)
                return
            const paths = registry.searchPaths
            const listed = paths ? OutsideData.list(paths) : []
            if (listed !== null && listed.length === 0 && internal.discoveryObject())
                registry.searchPaths = internal.discovery.defaultPaths
            else
                registry.rescan()
        }

        function searchPathsStep() {
            if (registry.autoDiscover)
                registry.rescan()
        }
    }

    onSearchPathsChanged: if (internal.completed) internal.searchPathsChangeStep.start()
    Component.onCompleted: {
        internal.completed = true
        // The engine's Icons tells the natives that wait for it (the select's chevron).
        ThemeSingletons.made(registry, "Icons")
        internal.startUpStep.start()
    }
}
