import QtQuick
import QtTest
import Kyrane.Core.Theme

TestCase {
    name: "IconPackFormat"

    readonly property string dash: "\u2013"
    readonly property string externalReason: "External references, scripts and XML declarations are not supported."
    readonly property string viewBoxReason: "SVG requires a finite viewBox with positive width and height."

    function svgDoc(inner) {
        return "<svg viewBox=\"0 0 24 24\">" + inner + "</svg>"
    }

    // Valid artwork of exactly `length` characters, the bulk inside a comment.
    function paddedSvg(length) {
        const head = "<svg viewBox=\"0 0 24 24\"><!--"
        const tail = "--></svg>"
        return head + "x".repeat(length - head.length - tail.length) + tail
    }

    function basePack() {
        return {
            format: "kyrane.icon-pack",
            schema: 1,
            id: "acme.office-icons",
            version: "1.2.0",
            title: "Acme Office",
            publisher: "Acme",
            license: "CC-BY-4.0",
            icons: [{ key: "ribbon/paste", mode: "monochrome", svg: svgDoc("<path d=\"M0 0h24\"/>") }]
        }
    }

    function packWith(changes, removed) {
        const pack = basePack()
        for (const name in changes)
            pack[name] = changes[name]
        for (const name of removed || [])
            delete pack[name]
        return pack
    }

    function textWith(changes, removed) {
        return JSON.stringify(packWith(changes, removed))
    }

    function iconsText(records) {
        return textWith({ icons: records })
    }

    function record(key, changes) {
        const icon = { key: key, mode: "original", svg: svgDoc("") }
        for (const name in changes)
            icon[name] = changes[name]
        return icon
    }

    function repeated(value, count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(value)
        return list
    }

    function test_constants() {
        compare(IconPackFormat.format, "kyrane.icon-pack")
        compare(IconPackFormat.schema, 1)
        compare(IconPackFormat.maxBytes, 8388608)
        compare(IconPackFormat.maxIcons, 2000)
        compare(JSON.stringify(IconPackFormat.failure("invalid-id", "Bad.")),
                "{\"ok\":false,\"code\":\"invalid-id\",\"message\":\"Bad.\"}")
    }

    function test_validateFailure_data() {
        const metadata = " is required as plain text (up to 200 characters)."
        const keyMessage = "Icon keys must be family/name in kebab case."
        const iconsMessage = "A cartridge must contain 1" + dash + "2000 icons."
        const valid = textWith({})
        return [
            { tag: "not JSON", input: "{format: kyrane}", code: "invalid-json", message: "The cartridge is not valid JSON." },
            { tag: "trailing comma", input: valid.slice(0, -1) + ",}", code: "invalid-json", message: "The cartridge is not valid JSON." },
            { tag: "comment", input: "/* pack */" + valid, code: "invalid-json", message: "The cartridge is not valid JSON." },

            { tag: "array text", input: "[" + valid + "]", code: "unsupported-format" },
            { tag: "null text", input: "null", code: "unsupported-format" },
            { tag: "string text", input: "\"kyrane.icon-pack\"", code: "unsupported-format" },
            { tag: "undefined object", input: undefined, code: "unsupported-format" },
            { tag: "number object", input: 42, code: "unsupported-format" },
            { tag: "array object", input: [packWith({})], code: "unsupported-format" },
            { tag: "format other case", input: textWith({ format: "Kyrane.icon-pack" }), code: "unsupported-format",
              message: "Expected kyrane.icon-pack schema 1." },
            { tag: "schema as text", input: textWith({ schema: "1" }), code: "unsupported-format" },
            { tag: "schema 2", input: textWith({ schema: 2 }), code: "unsupported-format" },
            { tag: "schema missing", input: textWith({}, ["schema"]), code: "unsupported-format" },
            { tag: "format beats id", input: textWith({ format: "x", id: "Bad" }), code: "unsupported-format" },

            { tag: "id missing", input: textWith({}, ["id"]), code: "invalid-id",
              message: "Pack id must use lowercase letters, numbers, dots or hyphens." },
            { tag: "id number", input: textWith({ id: 7 }), code: "invalid-id" },
            { tag: "id capital", input: textWith({ id: "Acme.icons" }), code: "invalid-id" },
            { tag: "id doubled separator", input: textWith({ id: "acme.-icons" }), code: "invalid-id" },
            { tag: "id trailing dot", input: textWith({ id: "acme." }), code: "invalid-id" },
            { tag: "id underscore", input: textWith({ id: "acme_icons" }), code: "invalid-id" },
            { tag: "id 101 characters", input: textWith({ id: "a".repeat(101) }), code: "invalid-id" },
            { tag: "id beats version", input: textWith({ id: "", version: "" }), code: "invalid-id" },

            { tag: "version two runs", input: textWith({ version: "1.0" }), code: "invalid-version",
              message: "A semantic version such as 1.0.0 is required." },
            { tag: "version build part", input: textWith({ version: "1.0.0+build" }), code: "invalid-version" },
            { tag: "version capital", input: textWith({ version: "1.0.0-Beta" }), code: "invalid-version" },
            { tag: "version empty suffix", input: textWith({ version: "1.0.0-" }), code: "invalid-version" },
            { tag: "version prefix", input: textWith({ version: "v1.0.0" }), code: "invalid-version" },
            { tag: "version number", input: textWith({ version: 1 }), code: "invalid-version" },

            { tag: "title missing", input: textWith({}, ["title"]), code: "invalid-metadata", message: "title" + metadata },
            { tag: "title blank", input: textWith({ title: "  \t " }), code: "invalid-metadata", message: "title" + metadata },
            { tag: "title angle", input: textWith({ title: "Acme <b>" }), code: "invalid-metadata", message: "title" + metadata },
            { tag: "title 201 characters", input: textWith({ title: "t".repeat(201) }), code: "invalid-metadata", message: "title" + metadata },
            { tag: "publisher number", input: textWith({ publisher: 3 }), code: "invalid-metadata", message: "publisher" + metadata },
            { tag: "license closing angle", input: textWith({ license: "MIT >" }), code: "invalid-metadata", message: "license" + metadata },
            { tag: "title before publisher", input: textWith({ title: "", publisher: "" }), code: "invalid-metadata", message: "title" + metadata },
            { tag: "description null", input: textWith({ description: null }), code: "invalid-metadata",
              message: "Invalid plain-text description." },
            { tag: "description 2001 characters", input: textWith({ description: "d".repeat(2001) }), code: "invalid-metadata",
              message: "Invalid plain-text description." },
            { tag: "productId angle", input: textWith({ productId: "<x>" }), code: "invalid-metadata",
              message: "Invalid plain-text productId." },
            { tag: "productId number", input: textWith({ productId: 12 }), code: "invalid-metadata",
              message: "Invalid plain-text productId." },
            { tag: "metadata before icons", input: textWith({ license: " ", icons: [] }), code: "invalid-metadata", message: "license" + metadata },

            { tag: "icons missing", input: textWith({}, ["icons"]), code: "invalid-icons", message: iconsMessage },
            { tag: "icons object", input: textWith({ icons: { "ribbon/paste": {} } }), code: "invalid-icons", message: iconsMessage },
            { tag: "icons empty", input: iconsText([]), code: "invalid-icons", message: iconsMessage },
            { tag: "icons 2001", input: iconsText(repeated(record("a/b"), 2001)), code: "invalid-icons", message: iconsMessage },

            { tag: "record null", input: iconsText([null]), code: "invalid-key", message: keyMessage },
            { tag: "record number", input: iconsText([5]), code: "invalid-key", message: keyMessage },
            { tag: "record text", input: iconsText(["ribbon/paste"]), code: "invalid-key", message: keyMessage },
            { tag: "record array", input: iconsText([["ribbon/paste"]]), code: "invalid-key", message: keyMessage },
            { tag: "key missing", input: iconsText([{ mode: "original", svg: svgDoc("") }]), code: "invalid-key" },
            { tag: "key capital", input: iconsText([record("ribbon/Paste")]), code: "invalid-key" },
            { tag: "key trailing hyphen", input: iconsText([record("ribbon/paste-")]), code: "invalid-key" },
            { tag: "key doubled hyphen", input: iconsText([record("ribbon/paste--all")]), code: "invalid-key" },
            { tag: "key three parts", input: iconsText([record("ribbon/edit/paste")]), code: "invalid-key" },
            { tag: "key without slash", input: iconsText([record("ribbon-paste")]), code: "invalid-key" },
            { tag: "key empty family", input: iconsText([record("/paste")]), code: "invalid-key" },
            { tag: "key 151 characters", input: iconsText([record("a/" + "b".repeat(149))]), code: "invalid-key" },

            { tag: "duplicate key", input: iconsText([record("ribbon/paste"), record("ribbon/cut"), record("ribbon/paste")]),
              code: "duplicate-key", message: "Duplicate icon: ribbon/paste" },
            { tag: "mode missing", input: iconsText([record("ribbon/paste", { mode: undefined })]),
              code: "invalid-mode", message: "Declare original or monochrome for ribbon/paste" },
            { tag: "mode other case", input: iconsText([record("ribbon/paste", { mode: "Monochrome" })]),
              code: "invalid-mode", message: "Declare original or monochrome for ribbon/paste" },
            { tag: "svg missing", input: iconsText([record("ribbon/paste", { svg: undefined })]),
              code: "invalid-svg", message: "ribbon/paste: SVG must contain 1" + dash + "262144 characters." },
            { tag: "svg script", input: iconsText([record("ribbon/paste", { svg: svgDoc("<script>x()</script>") })]),
              code: "invalid-svg", message: "ribbon/paste: Unsupported SVG element: script" },
            { tag: "mode before svg", input: iconsText([record("ribbon/paste", { mode: "mono", svg: "" })]), code: "invalid-mode" },
            { tag: "group capital", input: iconsText([record("ribbon/paste", { group: "Clipboard" })]),
              code: "invalid-group", message: "Invalid icon group." },
            { tag: "group underscore", input: iconsText([record("ribbon/paste", { group: "clip_board" })]), code: "invalid-group" },
            { tag: "group 81 characters", input: iconsText([record("ribbon/paste", { group: "g".repeat(81) })]), code: "invalid-group" },
            { tag: "group null", input: iconsText([record("ribbon/paste", { group: null })]), code: "invalid-group" },
            { tag: "label angle", input: iconsText([record("ribbon/paste", { label: "<b>Paste</b>" })]),
              code: "invalid-label", message: "Invalid plain-text icon label." },
            { tag: "label 201 characters", input: iconsText([record("ribbon/paste", { label: "l".repeat(201) })]), code: "invalid-label" },
            { tag: "label number", input: iconsText([record("ribbon/paste", { label: 1 })]), code: "invalid-label" },
            { tag: "group in record 1 before key in record 2",
              input: iconsText([record("ribbon/paste", { group: "Bad" }), record("Bad key")]), code: "invalid-group" },
            { tag: "label in record 1 before duplicate in record 2",
              input: iconsText([record("ribbon/paste", { label: ">" }), record("ribbon/paste")]), code: "invalid-label" },

            { tag: "host object, icons text", input: packWith({ icons: "ribbon/paste" }), code: "invalid-icons" },
            { tag: "host object, svg object", input: packWith({ icons: [record("a/b", { svg: { length: 5 } })] }),
              code: "invalid-svg", message: "a/b: SVG must contain 1" + dash + "262144 characters." },
        ]
    }

    function test_validateFailure(data) {
        const result = IconPackFormat.validate(data.input)
        compare(result.ok, false)
        compare(result.code, data.code)
        if (data.message !== undefined)
            compare(result.message, data.message)
        compare(Object.keys(result), ["ok", "code", "message"])
    }

    function test_sizeLimits_data() {
        const max = 8388608
        const text = textWith({})
        const padded = text.slice(0, -1) + " ".repeat(max - text.length) + "}"
        const multiByte = textWith({ description: "\u00e9\u20ac\ud83d\ude00".repeat(400) })
        return [
            { tag: "text of exactly 8 MiB", input: padded, ok: true },
            { tag: "one character more", input: padded + " ", ok: false, code: "pack-too-large",
              message: "A cartridge must not exceed 8 MiB." },
            { tag: "size tested before parsing", input: "{" + "x".repeat(max), ok: false, code: "pack-too-large" },
            { tag: "multi-byte text counted in characters",
              input: multiByte.slice(0, -1) + " ".repeat(max - multiByte.length) + "}", ok: true },
            { tag: "artwork summing to exactly 8 MiB",
              input: packWith({ icons: repeated(paddedSvg(262144), 32).map((svg, i) => record("big/icon-" + i, { svg: svg })) }),
              ok: true },
            { tag: "artwork over 8 MiB",
              input: packWith({ icons: repeated(paddedSvg(262144), 33).map((svg, i) => record("big/icon-" + i, { svg: svg })) }),
              ok: false, code: "pack-too-large", message: "Combined artwork exceeds 8 MiB." },
        ]
    }

    function test_sizeLimits(data) {
        const result = IconPackFormat.validate(data.input)
        compare(result.ok, data.ok, result.message)
        if (!data.ok) {
            compare(result.code, data.code)
            if (data.message !== undefined)
                compare(result.message, data.message)
        }
    }

    function test_accepted_data() {
        const plain = svgDoc("<path d=\"M0 0h24\"/>")
        return [
            { tag: "unknown members dropped, absent members empty",
              input: JSON.stringify({
                  extra: true, icons: [{ svg: plain, mode: "monochrome", key: "ribbon/paste", color: "red" }],
                  license: "MIT", publisher: "Acme", title: "Acme Office", version: "1.2.0", id: "acme",
                  schema: 1, format: "kyrane.icon-pack" }),
              pack: { format: "kyrane.icon-pack", schema: 1, id: "acme", version: "1.2.0", title: "Acme Office",
                      publisher: "Acme", license: "MIT", description: "", productId: "",
                      icons: [{ key: "ribbon/paste", svg: plain, mode: "monochrome", group: "", label: "" }] } },
            { tag: "schema 1.0, values kept untrimmed",
              input: "{\"format\":\"kyrane.icon-pack\",\"schema\":1.0,\"id\":\"a-b.c9\",\"version\":\"01.0.12-rc.1-x\","
                     + "\"title\":\" Paste & Go \",\"publisher\":\"P\",\"license\":\"CC0\",\"description\":\"\","
                     + "\"productId\":\"sku-1\",\"icons\":[{\"key\":\"insert/table-2\",\"mode\":\"original\","
                     + "\"svg\":" + JSON.stringify(plain) + ",\"group\":\"\",\"label\":\"Table & grid\"},"
                     + "{\"key\":\"insert/chart\",\"mode\":\"monochrome\",\"svg\":" + JSON.stringify(plain)
                     + ",\"group\":\"insert\"}]}",
              pack: { format: "kyrane.icon-pack", schema: 1, id: "a-b.c9", version: "01.0.12-rc.1-x",
                      title: " Paste & Go ", publisher: "P", license: "CC0", description: "", productId: "sku-1",
                      icons: [{ key: "insert/table-2", svg: plain, mode: "original", group: "", label: "Table & grid" },
                              { key: "insert/chart", svg: plain, mode: "monochrome", group: "insert", label: "" }] } },
            { tag: "repeated member, last counts",
              input: textWith({}).replace("\"title\":\"Acme Office\"", "\"title\":\"<first>\",\"title\":\"Second\""),
              pack: { format: "kyrane.icon-pack", schema: 1, id: "acme.office-icons", version: "1.2.0", title: "Second",
                      publisher: "Acme", license: "CC-BY-4.0", description: "", productId: "",
                      icons: [{ key: "ribbon/paste", svg: plain, mode: "monochrome", group: "", label: "" }] } },
            { tag: "host object",
              input: packWith({ description: "Office glyphs", id: "acme" }),
              pack: { format: "kyrane.icon-pack", schema: 1, id: "acme", version: "1.2.0", title: "Acme Office",
                      publisher: "Acme", license: "CC-BY-4.0", description: "Office glyphs", productId: "",
                      icons: [{ key: "ribbon/paste", svg: plain, mode: "monochrome", group: "", label: "" }] } },
        ]
    }

    function test_accepted(data) {
        const result = IconPackFormat.validate(data.input)
        compare(result.ok, true, result.message)
        compare(Object.keys(result), ["ok", "pack"])
        // Compared as text so that member order counts.
        compare(JSON.stringify(result.pack), JSON.stringify(data.pack))
    }

    function test_limitsAccepted_data() {
        const keys = []
        for (let i = 0; i < 2000; ++i)
            keys.push(record("family/icon-" + i))
        return [
            { tag: "id of 100 characters", input: textWith({ id: "a".repeat(100) }) },
            { tag: "title of 200 characters", input: textWith({ title: "t".repeat(200) }) },
            { tag: "description of 2000 characters", input: textWith({ description: "d".repeat(2000) }) },
            { tag: "2000 icons", input: iconsText(keys) },
            { tag: "key of 150 characters", input: iconsText([record("a/" + "b".repeat(148))]) },
            { tag: "group of 80 characters", input: iconsText([record("a/b", { group: "g-".repeat(40) })]) },
            { tag: "label of 200 characters", input: iconsText([record("a/b", { label: "l".repeat(200) })]) },
        ]
    }

    function test_limitsAccepted(data) {
        const result = IconPackFormat.validate(data.input)
        compare(result.ok, true, result.message)
    }

    // A large text (over 256 KiB) is parsed in parts; the answers are the ones the whole text gives.
    function largeText(changes) {
        const icons = []
        for (let i = 0; i < 300; ++i)
            icons.push({ key: "set/glyph-" + i, mode: "monochrome", svg: paddedSvg(1000) })
        const text = JSON.stringify(packWith(Object.assign({ icons: icons }, changes || {})))
        verify(text.length > 262144)
        return text
    }

    function test_largeText_data() {
        const broken = function(text) { return text.replace("\"set/glyph-299\"", "set/glyph-299") }
        return [
            { tag: "valid", text: largeText(), ok: true },
            { tag: "a record that is no JSON", text: broken(largeText()), code: "invalid-json" },
            { tag: "a record that is no JSON, and a head error", text: broken(largeText({ schema: 2 })),
              code: "invalid-json" },
            { tag: "a head error", text: largeText({ schema: 2 }), code: "unsupported-format" },
            { tag: "a second icons member, the last one counting",
              text: largeText().replace(/}$/, ",\"icons\":[]}"), code: "invalid-icons" },
            { tag: "trailing text", text: largeText() + "x", code: "invalid-json" },
            { tag: "a comma after the last record", text: largeText().replace(/}]}$/, "},]}"), code: "invalid-json" },
            { tag: "a second icons member spelled with an escape, the last one counting",
              text: largeText().replace(/}$/, ",\"icon\\u0073\":[]}"), code: "invalid-icons" },
            { tag: "an icon entry that is no record", text: largeText().replace("[{", "[7,{"), code: "invalid-key" }
        ]
    }

    function test_largeText(data) {
        const result = IconPackFormat.validate(data.text)
        if (data.ok) {
            verify(result.ok)
            compare(result.pack.icons.length, 300)
            compare(result.pack.icons[299].key, "set/glyph-299")
        } else {
            compare(result.code, data.code)
        }
    }

    function test_svgError_data() {
        return [
            { tag: "self-closing path in 0 0 24 24", svg: svgDoc("<path d=\"M0 0h24v24H0z\"/>"), reason: "" },
            { tag: "comma-separated viewBox", svg: "<svg viewBox=\"0,0,24,24\"><path d=\"M0 0\"/></svg>", reason: "" },
            { tag: "negative and fractional minimum", svg: "<svg viewBox=' -1.5, -2 24  16.5 '/>", reason: "" },
            { tag: "viewBox name in other case", svg: "<svg VIEWBOX=\"0 0 8 8\"></svg>", reason: "" },
            { tag: "nested svg carries the viewBox", svg: "<svg width=\"24\"><svg viewBox=\"0 0 8 8\"/></svg>", reason: "" },
            { tag: "leading comment removed", svg: "<!-- drawn by hand\n-->\n" + svgDoc("<g/>"), reason: "" },
            { tag: "unquoted local url", svg: svgDoc("<path fill=\"url(#paper)\"/><rect fill=\"url( #a)\"/>"), reason: "" },
            { tag: "all permitted elements",
              svg: "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">\n"
                   + "  <title>Paste &amp; go</title><desc>Clipboard</desc>\n"
                   + "  <defs><linearGradient id=\"l\"><stop offset=\"0\"/></linearGradient>"
                   + "<radialGradient id=\"r\"><stop offset=\"1\" stop-color=\"#fff\"/></radialGradient>"
                   + "<clipPath id=\"c\"><rect width=\"4\" height=\"4\"/></clipPath>"
                   + "<mask id=\"m\"><circle r=\"2\"/></mask></defs>\n"
                   + "  <g clip-path=\"url(#c)\"><ellipse rx=\"1\" ry=\"2\" /><line x2 = '3'/>"
                   + "<polyline points=\"0,0 1,1\"/><polygon\n points=\"0,0 1,1 2,0\"/></g>\n</svg >\n",
              reason: "" },

            { tag: "number", svg: 24, reason: "SVG must contain 1" + dash + "262144 characters." },
            { tag: "null", svg: null, reason: "SVG must contain 1" + dash + "262144 characters." },
            { tag: "empty", svg: "", reason: "SVG must contain 1" + dash + "262144 characters." },
            { tag: "262144 characters", svg: paddedSvg(262144), reason: "" },
            { tag: "262145 characters", svg: paddedSvg(262145), reason: "SVG must contain 1" + dash + "262144 characters." },

            { tag: "XML declaration", svg: "<?xml version=\"1.0\"?>" + svgDoc(""), reason: externalReason },
            { tag: "processing instruction", svg: svgDoc("<?render fast?>"), reason: externalReason },
            { tag: "doctype in other case", svg: "<!doctype svg>" + svgDoc(""), reason: externalReason },
            { tag: "entity", svg: "<!ENTITY x \"y\">" + svgDoc(""), reason: externalReason },
            { tag: "onload", svg: "<svg viewBox=\"0 0 24 24\" onload=\"go()\"/>", reason: externalReason },
            { tag: "event handler in capitals, spaced", svg: svgDoc("<g ONCLICK =\"go()\"/>"), reason: externalReason },
            { tag: "xlink:href", svg: svgDoc("<path xlink:href=\"#a\"/>"), reason: externalReason },
            { tag: "src", svg: svgDoc("<g src = 'x.png'/>"), reason: externalReason },
            { tag: "href inside a comment", svg: "<!-- href=\"x\" -->" + svgDoc(""), reason: externalReason },
            { tag: "quoted local url", svg: svgDoc("<path fill=\"url('#x')\"/>"), reason: externalReason },
            { tag: "web url", svg: svgDoc("<path fill=\"URL( http://x/y)\"/>"), reason: externalReason },
            { tag: "import", svg: svgDoc("<title>@IMPORT x</title>"), reason: externalReason },

            { tag: "comment opener is not its own closer", svg: "<!-->" + svgDoc(""), reason: "Invalid SVG XML." },
            { tag: "CDATA", svg: svgDoc("<![CDATA[x]]>"), reason: "Invalid SVG XML." },
            { tag: "text before root", svg: "icon" + svgDoc(""), reason: "Invalid SVG XML." },
            { tag: "stray angle in text", svg: svgDoc("<title>a > b</title>"), reason: "Invalid SVG XML." },
            { tag: "tag without end", svg: svgDoc("<path d=\"M0\"<g/>"), reason: "Invalid SVG XML." },
            // No XML text holds half of a surrogate pair; an icon's source could not be made of it.
            { tag: "lone high surrogate", svg: svgDoc("<title>a\ud800b</title>"), reason: "Invalid SVG XML." },
            { tag: "lone low surrogate in a value", svg: svgDoc("<path d=\"M0\udc00\"/>"), reason: "Invalid SVG XML." },
            { tag: "high surrogate at the end", svg: svgDoc("") + "\ud800", reason: "Invalid SVG XML." },

            { tag: "text", svg: svgDoc("<text>A</text>"), reason: "Unsupported SVG element: text" },
            { tag: "style", svg: svgDoc("<style>path{}</style>"), reason: "Unsupported SVG element: style" },
            { tag: "use", svg: svgDoc("<use/>"), reason: "Unsupported SVG element: use" },
            { tag: "image", svg: svgDoc("<image/>"), reason: "Unsupported SVG element: image" },
            { tag: "script", svg: svgDoc("<script>go()</script>"), reason: "Unsupported SVG element: script" },
            { tag: "element name in other case", svg: svgDoc("<lineargradient/>"), reason: "Unsupported SVG element: lineargradient" },
            { tag: "prefixed element", svg: svgDoc("<svg:path/>"), reason: "Unsupported SVG element: svg:path" },
            { tag: "element checked before the root", svg: "<SVG viewBox=\"0 0 1 1\"/>", reason: "Unsupported SVG element: SVG" },

            { tag: "g closed by the root", svg: svgDoc("<g>"), reason: "Unbalanced SVG elements." },
            { tag: "closing with nothing open", svg: svgDoc("") + "</g>", reason: "Unbalanced SVG elements." },
            { tag: "closing tag with attribute", svg: svgDoc("<g></g id=\"a\">"), reason: "Unbalanced SVG elements." },
            { tag: "self-closing closing tag", svg: svgDoc("<g></g/>"), reason: "Unbalanced SVG elements." },

            { tag: "two roots", svg: "<svg viewBox=\"0 0 1 1\"/><svg viewBox=\"0 0 1 1\"/>", reason: "One SVG root is required." },
            { tag: "root not svg", svg: "<g></g>", reason: "One SVG root is required." },

            { tag: "unquoted attribute", svg: "<svg viewBox=\"0 0 24 24\" width=24/>", reason: "Invalid SVG attributes." },
            { tag: "attribute without value", svg: svgDoc("<path hidden/>"), reason: "Invalid SVG attributes." },
            { tag: "attributes not separated", svg: svgDoc("<path d=\"M0\"fill=\"red\"/>"), reason: "Invalid SVG attributes." },
            { tag: "unterminated value", svg: svgDoc("<path d=\"M0/>"), reason: "Invalid SVG attributes." },

            { tag: "text after root", svg: svgDoc("") + " done", reason: "Incomplete SVG." },
            { tag: "root never closed", svg: "<svg viewBox=\"0 0 24 24\"><g></g>", reason: "Incomplete SVG." },
            { tag: "no tag at all", svg: "just text", reason: "Incomplete SVG." },
            { tag: "unclosed comment kept", svg: svgDoc("") + "<!-- open", reason: "Incomplete SVG." },

            { tag: "width and height only", svg: "<svg width=\"24\" height=\"24\"><path d=\"M0\"/></svg>", reason: viewBoxReason },
            { tag: "width 0", svg: "<svg viewBox=\"0 0 0 24\"/>", reason: viewBoxReason },
            { tag: "negative height", svg: "<svg viewBox=\"0 0 24 -1\"/>", reason: viewBoxReason },
            { tag: "three numbers", svg: "<svg viewBox=\"0 0 24\"/>", reason: viewBoxReason },
            { tag: "five numbers", svg: "<svg viewBox=\"0 0 24 24 1\"/>", reason: viewBoxReason },
            { tag: "not a number", svg: "<svg viewBox=\"0 0 24px 24\"/>", reason: viewBoxReason },
            { tag: "infinite", svg: "<svg viewBox=\"0 0 Infinity 24\"/>", reason: viewBoxReason },
            { tag: "empty part from a stray comma", svg: "<svg viewBox=\",0 24 24\"/>", reason: viewBoxReason },
            { tag: "first viewBox counts", svg: "<svg viewBox=\"0 0 0 0\"><svg viewBox=\"0 0 8 8\"/></svg>", reason: viewBoxReason },
            { tag: "viewBox on g does not count", svg: "<svg><g viewBox=\"0 0 8 8\"/></svg>", reason: viewBoxReason },
            { tag: "viewBox inside another value", svg: "<svg data-x=\"viewBox='0 0 8 8'\"/>", reason: viewBoxReason },

            // Hostile shapes that would make a backtracking scanner take hours.
            { tag: "unclosed comments", svg: "<!--".repeat(65536), reason: "Incomplete SVG." },
            { tag: "open tag without end", svg: "<svg" + " a".repeat(131000), reason: "Incomplete SVG." },
            { tag: "long white space in a tag", svg: "<svg" + " ".repeat(262000) + "x>", reason: "Invalid SVG attributes." },
            { tag: "many open brackets", svg: "< ".repeat(131072), reason: "Incomplete SVG." },
        ]
    }

    function test_svgError(data) {
        compare(IconPackFormat.svgError(data.svg), data.reason)
    }

    function test_localUrl_data() {
        return [
            { tag: "drive path with backslashes and a space", value: "C:\\Packs\\My Pack.kyiconpack",
              url: "file:///C:/Packs/My%20Pack.kyiconpack" },
            { tag: "later colon stays encoded", value: " d:/a:b/c.kyiconpack ", url: "file:///d:/a%3Ab/c.kyiconpack" },
            { tag: "unix path with a space", value: "/home/me/a b.kyiconpack", url: "file:///home/me/a%20b.kyiconpack" },
            { tag: "percent, non-ASCII and kept marks", value: "/tmp/100%/\u00fc (it's)!~*.kyiconpack",
              url: "file:///tmp/100%25/%C3%BC%20(it's)!~*.kyiconpack" },
            { tag: "root", value: "/", url: "file:///" },
            { tag: "file URL untouched", value: "file:///home/me/a b.kyiconpack", url: "file:///home/me/a b.kyiconpack" },
            { tag: "qrc URL untouched", value: "qrc:/qt/qml/icons/builtin.kyiconpack", url: "qrc:/qt/qml/icons/builtin.kyiconpack" },
            { tag: "relative", value: "packs/a.kyiconpack", url: "" },
            { tag: "network path", value: "//server/share/a.kyiconpack", url: "" },
            { tag: "network path with backslashes", value: "\\\\server\\share\\a.kyiconpack", url: "" },
            { tag: "web URL", value: "http://example.com/a.kyiconpack", url: "" },
            { tag: "file URL in capitals", value: "FILE:///home/a.kyiconpack", url: "" },
            { tag: "qrc URL in capitals", value: "QRC:/a.kyiconpack", url: "" },
            { tag: "file URL with host", value: "file://host/x", url: "" },
            { tag: "null", value: null, url: "" },
            { tag: "undefined", value: undefined, url: "" },
            { tag: "empty", value: "", url: "" },
            { tag: "lone surrogate", value: "/a\ud800.kyiconpack", url: "" },
        ]
    }

    function test_localUrl(data) {
        compare(IconPackFormat.localUrl(data.value), data.url)
    }
}
