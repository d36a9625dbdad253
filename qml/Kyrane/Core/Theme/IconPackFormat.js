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

var elements = [
    "svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
    "linearGradient", "radialGradient", "stop", "clipPath", "mask", "title", "desc"
]

var idPattern = /^[a-z0-9]+(?:[.-][a-z0-9]+)*$/
var versionPattern = /^[0-9]+\.[0-9]+\.[0-9]+(?:-[a-z0-9.-]+)?$/
var keyPattern = /^[a-z0-9]+(?:-[a-z0-9]+)*\/[a-z0-9]+(?:-[a-z0-9]+)*$/
var groupPattern = /^[a-z0-9-]*$/

// Searched in the raw text, so that a reference hidden in a comment is refused too.
var externalPatterns = [
    /<!DOCTYPE/i, /<!ENTITY/i, /<\?/, /\bon\w+\s*=/i, /\b(?:href|src)\s*=/i, /@import/i,
    /url\(\s*[^#\s]/i
]

var spaceCharacter = /\s/
var nonSpace = /\S/

var svgLengthReason = "SVG must contain 1\u2013262144 characters."
var externalReason = "External references, scripts and XML declarations are not supported."
var xmlReason = "Invalid SVG XML."
var elementReason = "Unsupported SVG element: "
var balanceReason = "Unbalanced SVG elements."
var rootReason = "One SVG root is required."
var attributeReason = "Invalid SVG attributes."
var incompleteReason = "Incomplete SVG."
var viewBoxReason = "SVG requires a finite viewBox with positive width and height."

function failure(code, message) {
    return { ok: false, code: code, message: message }
}

function isRecord(value) {
    return typeof value === "object" && value !== null && !Array.isArray(value)
}

function isBlank(text) {
    return !nonSpace.test(text)
}

function hasAngle(text) {
    return text.indexOf("<") !== -1 || text.indexOf(">") !== -1
}

function isPlainText(value, maxLength) {
    return typeof value === "string" && value.length <= maxLength && !hasAngle(value)
}

function skipSpace(text, index) {
    while (index < text.length && spaceCharacter.test(text.charAt(index)))
        ++index
    return index
}

function isLetter(code) {
    return (code >= 65 && code <= 90) || (code >= 97 && code <= 122)
}

function isWordCharacter(code) {
    return isLetter(code) || (code >= 48 && code <= 57) || code === 95
}

// Element and attribute names: word characters, ":" and "-".
function isNameCharacter(code) {
    return isWordCharacter(code) || code === 58 || code === 45
}

// The tag whose "<" is at `start`, or null when none starts there. Scanned by
// hand so that hostile input costs linear time (no regex backtracking).
function readTag(text, start) {
    var index = skipSpace(text, start + 1)
    var closing = false
    if (text.charCodeAt(index) === 47) {
        closing = true
        index = skipSpace(text, index + 1)
    }
    if (!isLetter(text.charCodeAt(index)))
        return null
    var nameStart = index
    while (index < text.length && isNameCharacter(text.charCodeAt(index)))
        ++index
    var end = index
    while (end < text.length) {
        var code = text.charCodeAt(end)
        if (code === 60 || code === 62)
            break
        ++end
    }
    if (text.charCodeAt(end) !== 62)
        return null
    var selfClosing = end > index && text.charCodeAt(end - 1) === 47
    return {
        name: text.substring(nameStart, index),
        closing: closing,
        selfClosing: selfClosing,
        attributes: text.substring(index, selfClosing ? end - 1 : end),
        end: end + 1
    }
}

// Attributes separated by white space, each name="value" or name='value';
// null when anything else is left over.
function readAttributes(text) {
    var attributes = []
    var index = 0
    while (index < text.length) {
        var nameStart = skipSpace(text, index)
        if (nameStart === text.length)
            break
        if (nameStart === index)
            return null
        var nameEnd = nameStart
        while (nameEnd < text.length && isNameCharacter(text.charCodeAt(nameEnd)))
            ++nameEnd
        if (nameEnd === nameStart)
            return null
        var cursor = skipSpace(text, nameEnd)
        if (text.charAt(cursor) !== "=")
            return null
        cursor = skipSpace(text, cursor + 1)
        var quote = text.charAt(cursor)
        if (quote !== "\"" && quote !== "'")
            return null
        var close = text.indexOf(quote, cursor + 1)
        if (close === -1)
            return null
        attributes.push({ name: text.substring(nameStart, nameEnd), value: text.substring(cursor + 1, close) })
        index = close + 1
    }
    return attributes
}

function viewBoxOf(attributes) {
    for (var i = 0; i < attributes.length; ++i) {
        if (attributes[i].name.toLowerCase() === "viewbox")
            return attributes[i].value
    }
    return null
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

function withoutComments(text) {
    var pieces = []
    var position = 0
    for (;;) {
        var start = text.indexOf("<!--", position)
        if (start === -1)
            break
        var end = text.indexOf("-->", start + 4)
        if (end === -1)
            break
        pieces.push(text.substring(position, start))
        position = end + 3
    }
    pieces.push(text.substring(position))
    return pieces.join("")
}

function svgError(svg) {
    if (typeof svg !== "string" || svg.length === 0 || svg.length > maxSvgLength)
        return svgLengthReason
    for (var i = 0; i < externalPatterns.length; ++i) {
        if (externalPatterns[i].test(svg))
            return externalReason
    }

    var text = withoutComments(svg).trim()
    var open = []
    var roots = 0
    var viewBox = null
    var previousEnd = 0
    var position = text.indexOf("<")
    while (position !== -1) {
        var tag = readTag(text, position)
        if (tag === null) {
            position = text.indexOf("<", position + 1)
            continue
        }
        var between = text.substring(previousEnd, position)
        if (hasAngle(between) || (open.length === 0 && !isBlank(between)))
            return xmlReason
        if (elements.indexOf(tag.name) === -1)
            return elementReason + tag.name
        if (tag.closing) {
            if (!isBlank(tag.attributes) || tag.selfClosing
                    || open.length === 0 || open[open.length - 1] !== tag.name)
                return balanceReason
            open.pop()
        } else {
            if (open.length === 0) {
                if (tag.name !== "svg" || roots > 0)
                    return rootReason
                ++roots
            }
            var attributes = readAttributes(tag.attributes)
            if (attributes === null)
                return attributeReason
            if (viewBox === null && tag.name === "svg")
                viewBox = viewBoxOf(attributes)
            if (!tag.selfClosing)
                open.push(tag.name)
        }
        previousEnd = tag.end
        position = text.indexOf("<", previousEnd)
    }
    if (roots !== 1 || open.length !== 0 || !isBlank(text.substring(previousEnd)))
        return incompleteReason
    if (viewBox === null || !isValidViewBox(viewBox))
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
    var pack
    if (typeof input === "string") {
        if (input.length > maxBytes)
            return failure("pack-too-large", "A cartridge must not exceed 8 MiB.")
        try {
            pack = JSON.parse(input)
        } catch (error) {
            return failure("invalid-json", "The cartridge is not valid JSON.")
        }
    } else {
        // A host's object is read once, member by member, into plain data: a
        // getter that throws or answers differently each time reads nothing.
        pack = Impl.OutsideData.plain(input, 1)
    }
    if (typeof pack !== "object" || pack === null || pack.format !== format || pack.schema !== schema)
        return failure("unsupported-format", "Expected kyrane.icon-pack schema 1.")

    var id = pack.id
    if (typeof id !== "string" || id.length > 100 || !idPattern.test(id))
        return failure("invalid-id", "Pack id must use lowercase letters, numbers, dots or hyphens.")
    var version = pack.version
    if (typeof version !== "string" || !versionPattern.test(version))
        return failure("invalid-version", "A semantic version such as 1.0.0 is required.")
    var metadataFailure = metadataError(pack)
    if (metadataFailure !== null)
        return metadataFailure

    var records = Impl.OutsideData.plain(pack.icons, 2)
    if (!Array.isArray(records) || records.length < 1 || records.length > maxIcons)
        return failure("invalid-icons", "A cartridge must contain 1\u20132000 icons.")

    var icons = []
    var seen = Object.create(null)
    var artworkLength = 0
    for (var i = 0; i < records.length; ++i) {
        var record = records[i]
        var key = isRecord(record) ? record.key : undefined
        if (typeof key !== "string" || key.length > 150 || !keyPattern.test(key))
            return failure("invalid-key", "Icon keys must be family/name in kebab case.")
        if (seen[key] === true)
            return failure("duplicate-key", "Duplicate icon: " + key)
        seen[key] = true
        var mode = record.mode
        if (mode !== "original" && mode !== "monochrome")
            return failure("invalid-mode", "Declare original or monochrome for " + key)
        var svg = record.svg
        var reason = svgError(svg)
        if (reason !== "")
            return failure("invalid-svg", key + ": " + reason)
        artworkLength += svg.length
        if (artworkLength > maxBytes)
            return failure("pack-too-large", "Combined artwork exceeds 8 MiB.")
        var group = record.group
        if (group !== undefined && (typeof group !== "string" || group.length > 80 || !groupPattern.test(group)))
            return failure("invalid-group", "Invalid icon group.")
        var label = record.label
        if (label !== undefined && !isPlainText(label, 200))
            return failure("invalid-label", "Invalid plain-text icon label.")
        icons.push({ key: key, svg: svg, mode: mode, group: group || "", label: label || "" })
    }

    return {
        ok: true,
        pack: {
            format: format,
            schema: schema,
            id: id,
            version: version,
            title: pack.title,
            publisher: pack.publisher,
            license: pack.license,
            description: pack.description === undefined ? "" : pack.description,
            productId: pack.productId === undefined ? "" : pack.productId,
            icons: icons
        }
    }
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
