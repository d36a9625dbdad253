.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// The single definition of a valid icon pack (".kyiconpack"): one JSON object
// with metadata and SVG artwork per icon key. Pure functions, no state; bad
// input never throws but yields a failure record or a reason text.

var format = "kyrane.icon-pack"
var schema = 1
var maxBytes = 8 * 1024 * 1024
var maxIcons = 2000

var maxSvgLength = 262144

var idPattern = /^[a-z0-9]+(?:[.-][a-z0-9]+)*$/
var versionPattern = /^[0-9]+\.[0-9]+\.[0-9]+(?:-[a-z0-9.-]+)?$/
var keyPattern = /^[a-z0-9]+(?:-[a-z0-9]+)*\/[a-z0-9]+(?:-[a-z0-9]+)*$/
var groupPattern = /^[a-z0-9-]*$/

var svgLengthReason = "SVG must contain 1\u2013262144 characters."
var viewBoxReason = "SVG requires a finite viewBox with positive width and height."

function failure(code, message) {
    return { ok: false, code: code, message: message }
}

function isRecord(value) {
    return typeof value === "object" && value !== null && !Array.isArray(value)
}

function hasAngle(text) {
    return text.indexOf("<") !== -1 || text.indexOf(">") !== -1
}

function isPlainText(value, maxLength) {
    return typeof value === "string" && value.length <= maxLength && !hasAngle(value)
}

function isValidViewBox(value) {
    var parts = value.trim().split(/[\s,]+/)
    if (parts.length !== 4)
        return false
    var numbers = []
    for (var i = 0; i < parts.length; ++i) {
        // Number("") is 0, but an empty part left by a stray comma is no coordinate.
        var number = parts[i] === "" ? NaN : Number(parts[i])
        if (!isFinite(number))
            return false
        numbers.push(number)
    }
    return numbers[2] > 0 && numbers[3] > 0
}

// The permitted elements, the external references refused and the grammar of
// tags and attributes are IconPackScan's (one native pass over the characters,
// with their reasons); the viewBox it finds is read here, as numbers by the
// script's own rules.
var scanner = Impl.IconPackScan

function svgError(svg) {
    if (typeof svg !== "string" || svg.length === 0 || svg.length > maxSvgLength)
        return svgLengthReason
    var scanned = scanner.scan(svg)
    if (scanned.reason !== "")
        return scanned.reason
    if (scanned.viewBox === null || !isValidViewBox(scanned.viewBox))
        return viewBoxReason
    return ""
}

function metadataError(pack) {
    var required = ["title", "publisher", "license"]
    for (var i = 0; i < required.length; ++i) {
        var value = pack[required[i]]
        if (typeof value !== "string" || value.trim() === "" || !isPlainText(value, 200))
            return failure("invalid-metadata", required[i] + " is required as plain text (up to 200 characters).")
    }
    var optional = ["description", "productId"]
    for (var j = 0; j < optional.length; ++j) {
        var text = pack[optional[j]]
        if (text !== undefined && !isPlainText(text, 2000))
            return failure("invalid-metadata", "Invalid plain-text " + optional[j] + ".")
    }
    return null
}

function validate(input) {
    return advance(validation(input), null)
}

// The work one step of a registration may do: glyphs, each costing its
// artwork's length and at least `glyphCost` characters, up to `stepCost`.
var glyphCost = 1024
var stepCost = 262144

function budget() {
    return { left: stepCost }
}

// Charges one glyph to `budget` (none: no limit); true when the budget is spent.
function spend(budget, svg) {
    if (budget === null)
        return false
    budget.left -= Math.max(glyphCost, svg.length)
    return budget.left <= 0
}

// A validation taken in steps, so that a large pack read at start-up holds no
// turn of the event loop long: validation() reads the pack and its metadata,
// advance() checks icons until `budget` is spent (see spend(); null for no
// limit) and answers the result, or null when icons are left for another step.
function validation(input) {
    var state = { result: null, pack: null, records: null, at: 0, icons: [], seen: Object.create(null), artworkLength: 0,
                  head: null, text: null, bounds: null, parsed: null }
    var pack
    if (typeof input === "string") {
        if (input.length > maxBytes) {
            state.result = failure("pack-too-large", "A cartridge must not exceed 8 MiB.")
            return state
        }
        // A large text is parsed in parts, its icons over the steps of advance().
        var parts = input.length > splitFrom ? Impl.IconPackScan.split(input) : null
        try {
            pack = JSON.parse(parts !== null ? parts.head : input)
        } catch (error) {
            state.result = failure("invalid-json", "The cartridge is not valid JSON.")
            return state
        }
        if (parts !== null) {
            // Each icon's text is taken from the whole as it is parsed.
            state.head = pack
            state.text = input
            state.bounds = parts.bounds
            state.parsed = []
            return state
        }
    } else {
        // A host's object is read once, member by member, into plain data: a
        // getter that throws or answers differently each time reads nothing.
        pack = Impl.OutsideData.plain(input, 1)
    }
    return begin(state, pack)
}

// The size from which a pack's text is parsed in parts.
var splitFrom = 262144

// The pack's own members checked and its icons taken as records.
function begin(state, pack) {
    state.result = headError(pack)
    if (state.result !== null)
        return state
    var records = Impl.OutsideData.plain(pack.icons, 2)
    if (!Array.isArray(records) || records.length < 1 || records.length > maxIcons) {
        state.result = failure("invalid-icons", "A cartridge must contain 1\u20132000 icons.")
        return state
    }
    state.pack = pack
    state.records = records
    return state
}

function headError(pack) {
    if (typeof pack !== "object" || pack === null || pack.format !== format || pack.schema !== schema)
        return failure("unsupported-format", "Expected kyrane.icon-pack schema 1.")
    var id = pack.id
    if (typeof id !== "string" || id.length > 100 || !idPattern.test(id))
        return failure("invalid-id", "Pack id must use lowercase letters, numbers, dots or hyphens.")
    var version = pack.version
    if (typeof version !== "string" || !versionPattern.test(version))
        return failure("invalid-version", "A semantic version such as 1.0.0 is required.")
    return metadataError(pack)
}

function advance(state, budget) {
    if (state.result !== null)
        return state.result
    if (state.bounds) {
        var count = state.bounds.length / 2
        while (state.parsed.length < count) {
            var at = 2 * state.parsed.length
            var text = state.text.substring(state.bounds[at], state.bounds[at + 1])
            try {
                state.parsed.push(JSON.parse(text))
            } catch (error) {
                return (state.result = failure("invalid-json", "The cartridge is not valid JSON."))
            }
            if (spend(budget, text) && state.parsed.length < count)
                return null
        }
        var head = state.head
        head.icons = state.parsed
        state.head = state.text = state.bounds = state.parsed = null
        begin(state, head)
        if (state.result !== null)
            return state.result
        // The icons are checked from the next step on.
        if (budget !== null)
            return null
    }
    var records = state.records
    while (state.at < records.length) {
        var record = records[state.at++]
        var key = isRecord(record) ? record.key : undefined
        if (typeof key !== "string" || key.length > 150 || !keyPattern.test(key))
            return (state.result = failure("invalid-key", "Icon keys must be family/name in kebab case."))
        if (state.seen[key] === true)
            return (state.result = failure("duplicate-key", "Duplicate icon: " + key))
        state.seen[key] = true
        var mode = record.mode
        if (mode !== "original" && mode !== "monochrome")
            return (state.result = failure("invalid-mode", "Declare original or monochrome for " + key))
        var svg = record.svg
        var reason = svgError(svg)
        if (reason !== "")
            return (state.result = failure("invalid-svg", key + ": " + reason))
        state.artworkLength += svg.length
        if (state.artworkLength > maxBytes)
            return (state.result = failure("pack-too-large", "Combined artwork exceeds 8 MiB."))
        var group = record.group
        if (group !== undefined && (typeof group !== "string" || group.length > 80 || !groupPattern.test(group)))
            return (state.result = failure("invalid-group", "Invalid icon group."))
        var label = record.label
        if (label !== undefined && !isPlainText(label, 200))
            return (state.result = failure("invalid-label", "Invalid plain-text icon label."))
        state.icons.push({ key: key, svg: svg, mode: mode, group: group || "", label: label || "" })
        if (spend(budget, svg) && state.at < records.length)
            return null
    }
    var pack = state.pack
    state.result = {
        ok: true,
        pack: {
            format: format,
            schema: schema,
            id: pack.id,
            version: pack.version,
            title: pack.title,
            publisher: pack.publisher,
            license: pack.license,
            description: pack.description === undefined ? "" : pack.description,
            productId: pack.productId === undefined ? "" : pack.productId,
            icons: state.icons
        }
    }
    return state.result
}

var urlPrototype = Object.getPrototypeOf(Qt.resolvedUrl("."))

// The text of an icon source: a url or a text as it stands, which every icon
// asks about (so no native call), anything else through OutsideData ("" where
// it has none).
function sourceText(value) {
    if (typeof value === "string")
        return value
    try {
        if (typeof value === "object" && value !== null && !Array.isArray(value)
                && Object.getPrototypeOf(value) === urlPrototype)
            return value.toString()
    } catch (error) {
        return ""
    }
    return Impl.OutsideData.text(value, "")
}

function encodedSegments(path) {
    return path.split("/").map(encodeURIComponent).join("/")
}

function localUrl(value) {
    var text
    try {
        text = value === undefined || value === null ? "" : Impl.OutsideData.text(value, "")
        text = text.trim().split("\\").join("/")
        if (/^[A-Za-z]:\//.test(text))
            return "file:///" + encodedSegments(text).replace("%3A", ":")
        if (/^\/(?!\/)/.test(text))
            return "file://" + encodedSegments(text)
    } catch (error) {
        // A value without a text form, or a lone surrogate that has no UTF-8 encoding.
        return ""
    }
    if (text.indexOf("file:///") === 0 || text.indexOf("qrc:/") === 0)
        return text
    return ""
}
