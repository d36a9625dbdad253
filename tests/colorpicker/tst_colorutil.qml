import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Colorpicker
import Kyrane.Core.Templates

// ColorUtil: the texts it reads and rejects, the notations it writes, the
// hue tie rule and the rounding of halves; and the native reading the picker
// binds to (ColorText), held to the same rules.
TestCase {
    name: "ColorUtil"

    function test_parse_data() {
        return [
            { tag: "hex upper case", input: "#1E90FF", expected: [30, 144, 255] },
            { tag: "bare hex in white space", input: "  1e90ff \n", expected: [30, 144, 255] },
            { tag: "three digits doubled", input: "#abc", expected: [170, 187, 204] },
            { tag: "four digits", input: "#abcd", expected: null },
            { tag: "eight digits", input: "#1e90ffcc", expected: null },
            { tag: "two hashes", input: "##abc", expected: null },
            { tag: "colour name", input: "red", expected: null },
            { tag: "rgb in capitals", input: "RGB(10,20,30)", expected: [10, 20, 30] },
            { tag: "rgba with alpha", input: "rgba(10, 20, 30, 0.5)", expected: [10, 20, 30] },
            { tag: "rgb unclosed", input: "rgb(10, 20, 30", expected: [10, 20, 30] },
            { tag: "rgb clamped", input: "rgb(300, 20, 30)", expected: [255, 20, 30] },
            { tag: "rgb negative", input: "rgb(-1, 20, 30)", expected: null },
            { tag: "rgb decimal", input: "rgb(1.5, 20, 30)", expected: null },
            { tag: "rgb space before parenthesis", input: "rgb (10, 20, 30)", expected: null },
            { tag: "hsb bare numbers", input: "hsb(210, 88, 100)", expected: [31, 143, 255] },
            { tag: "hsb with percents", input: "HSB( 210 , 88% , 100% )", expected: [31, 143, 255] },
            { tag: "hsb clamped", input: "hsb(400, 150%, 50%)", expected: [128, 0, 2] },
            { tag: "hsb unclosed", input: "hsb(210, 88%, 100%", expected: null },
            { tag: "hsl", input: "hsl(210, 88%, 100%)", expected: null },
            { tag: "null", input: null, expected: null },
            { tag: "undefined", input: undefined, expected: null },
            { tag: "empty", input: "", expected: null },
            { tag: "object without a prototype", input: Object.create(null), expected: null },
            { tag: "throwing toString", input: { toString() { throw new Error("no text") } }, expected: null },
            { tag: "object with a colour text", input: { toString() { return "#abc" } }, expected: [170, 187, 204] }
        ]
    }

    function test_parse(data) {
        compare(ColorUtil.parse(data.input), data.expected)
        // hexToRgb reads the same values without throwing.
        const hex = ColorUtil.hexToRgb(data.input)
        verify(hex === null || hex.length === 3)
    }

    // Every public function fed values that have no text or number, lists that
    // hold themselves and huge array-likes: no colour, NaN or its text, never a
    // throw or a crash.
    function test_hostileArguments_data() {
        return Hostile.rows()
    }

    function test_hostileArguments(data) {
        const v = data.value
        compare(ColorUtil.parse(v), null)
        compare(ColorUtil.hexToRgb(v), null)
        verify(isNaN(ColorUtil.clamp(v, 0, 255)) || data.tag === "Infinity")
        const lowered = ColorUtil.clamp(20, v, 255)
        verify(data.tag === "Infinity" ? lowered === 255 : isNaN(lowered), String(lowered))
        compare(typeof ColorUtil.pad(v), "string")
        compare(typeof ColorUtil.rgbToHex(v, v, v), "string")
        compare(ColorUtil.rgbToHsb(v, 0, 0).length, 3)
        compare(ColorUtil.hsbToRgb(v, v, v).length, 3)
        compare(typeof ColorUtil.format(v, "rgb"), "string")
        compare(typeof ColorUtil.format([v, v, v], "hsb"), "string")
        compare(typeof ColorUtil.cssColor([v, 1, 2], v), "string")
        compare(ColorUtil.format([30, 144, 255], v), "#1e90ff")
    }

    function test_format_data() {
        return [
            { tag: "rgb", rgb: [30, 144, 255], fmt: "rgb", expected: "rgb(30, 144, 255)" },
            { tag: "hsb", rgb: [30, 144, 255], fmt: "hsb", expected: "hsb(210, 88%, 100%)" },
            { tag: "hex", rgb: [30, 144, 255], fmt: "hex", expected: "#1e90ff" },
            // Names are compared exactly: anything else writes hex.
            { tag: "HEX", rgb: [30, 144, 255], fmt: "HEX", expected: "#1e90ff" },
            { tag: "RGB", rgb: [30, 144, 255], fmt: "RGB", expected: "#1e90ff" },
            { tag: "empty name", rgb: [30, 144, 255], fmt: "", expected: "#1e90ff" },
            { tag: "hue rounds up to 360", rgb: [255, 0, 1], fmt: "hsb", expected: "hsb(360, 100%, 100%)" },
            { tag: "default colour in hsb", rgb: [90, 42, 130], fmt: "hsb", expected: "hsb(273, 68%, 51%)" },
            { tag: "default colour in hex", rgb: [90, 42, 130], fmt: "hex", expected: "#5a2a82" },
            { tag: "black", rgb: [0, 0, 0], fmt: "hex", expected: "#000000" }
        ]
    }

    function test_format(data) {
        compare(ColorUtil.format(data.rgb, data.fmt), data.expected)
    }

    function test_hueRoundTrip() {
        // hsb(360, ...) is read back with its hue clamped to 359.
        compare(ColorUtil.parse(ColorUtil.format([255, 0, 1], "hsb")), [255, 0, 4])
        // An HSB text does not keep the channels exactly.
        compare(ColorUtil.parse(ColorUtil.format([30, 144, 255], "hsb")), [31, 143, 255])
    }

    function test_rgbToHsb_data() {
        return [
            { tag: "red and green tie", rgb: [255, 255, 0], hsb: [60, 100, 100] },
            { tag: "green and blue tie", rgb: [0, 255, 255], hsb: [180, 100, 100] },
            { tag: "magenta", rgb: [255, 0, 255], hsb: [300, 100, 100] },
            { tag: "grey", rgb: [128, 128, 128], hsb: [0, 0, 50.19607843137255] },
            { tag: "black", rgb: [0, 0, 0], hsb: [0, 0, 0] },
            { tag: "red wraps below zero", rgb: [255, 0, 1], hsb: [359.7647058823529, 100, 100] }
        ]
    }

    function test_rgbToHsb(data) {
        const hsb = ColorUtil.rgbToHsb(data.rgb[0], data.rgb[1], data.rgb[2])
        for (let i = 0; i < 3; ++i)
            fuzzyCompare(hsb[i], data.hsb[i], 1e-9, "component " + i)
    }

    function test_hsbToRgb_data() {
        return [
            { tag: "half goes up", hsb: [0, 0, 50], rgb: [128, 128, 128] },
            { tag: "sector 60-120", hsb: [90, 100, 100], rgb: [128, 255, 0] },
            { tag: "sector 120-180", hsb: [150, 100, 100], rgb: [0, 255, 128] },
            { tag: "sector 180-240", hsb: [210, 88, 100], rgb: [31, 143, 255] },
            { tag: "sector 240-300", hsb: [270, 100, 100], rgb: [128, 0, 255] },
            { tag: "sector 300-360", hsb: [330, 100, 100], rgb: [255, 0, 128] },
            { tag: "white", hsb: [123, 0, 100], rgb: [255, 255, 255] }
        ]
    }

    function test_hsbToRgb(data) {
        compare(ColorUtil.hsbToRgb(data.hsb[0], data.hsb[1], data.hsb[2]), data.rgb)
    }

    function test_smallParts() {
        compare(ColorUtil.pad(10), "0a")
        compare(ColorUtil.pad(254.6), "ff")
        compare(ColorUtil.rgbToHex(0, 128, 255), "#0080ff")
        compare(ColorUtil.hexToRgb("ABC"), [170, 187, 204])
        compare(ColorUtil.hexToRgb(null), null)
        compare(ColorUtil.clamp(-3, 0, 10), 0)
        compare(ColorUtil.clamp(13, 0, 10), 10)
        verify(isNaN(ColorUtil.clamp(NaN, 0, 10)))
        compare(ColorUtil.cssColor([30, 144, 255], 1), "rgba(30,144,255,1)")
        compare(ColorUtil.cssColor([30, 144, 255], 0.5), "rgba(30,144,255,0.5)")
    }

    // Texts the picker may hold: the native reading must give what the script gives.
    function test_nativeReading_data() {
        return [
            { tag: "hex", input: "#1E90FF", expected: [30, 144, 255] },
            { tag: "bare hex", input: "1e90ff", expected: [30, 144, 255] },
            { tag: "three digits", input: "#AbC", expected: [170, 187, 204] },
            { tag: "bare three digits", input: "abc", expected: [170, 187, 204] },
            { tag: "default colour", input: "#5A2A82", expected: [90, 42, 130] },
            { tag: "white space around", input: " \t#1e90ff\n ", expected: [30, 144, 255] },
            { tag: "no-break and line separators around", input: "\u00a0\u2028#abc\ufeff\u3000", expected: [170, 187, 204] },
            { tag: "next-line control trimmed", input: "\u0085#abc\u0085", expected: [170, 187, 204] },
            { tag: "next-line control inside rgb", input: "rgb(\u008510, 20, 30)", expected: null },
            { tag: "four digits", input: "#abcd", expected: null },
            { tag: "eight digits with alpha", input: "#1e90ffcc", expected: null },
            { tag: "five digits", input: "#1e90f", expected: null },
            { tag: "two hashes", input: "##abc", expected: null },
            { tag: "hash alone", input: "#", expected: null },
            { tag: "not hex digits", input: "#ggg", expected: null },
            { tag: "full-width digits", input: "\uff11\uff12\uff13", expected: null },
            { tag: "name", input: "red", expected: null },
            { tag: "name that looks like hex", input: "bad", expected: [187, 170, 221] },
            { tag: "empty", input: "", expected: null },
            { tag: "blank", input: "   ", expected: null },
            { tag: "rgb", input: "rgb(10, 20, 30)", expected: [10, 20, 30] },
            { tag: "rgb in capitals", input: "RGB(10,20,30)", expected: [10, 20, 30] },
            { tag: "rgba in mixed case", input: "RgBa( 10 ,20 , 30 , 0.5)", expected: [10, 20, 30] },
            { tag: "rgba with alpha", input: "rgba(10, 20, 30, 0.5)", expected: [10, 20, 30] },
            { tag: "rgb with anything after", input: "rgb(10,20,30 trailing", expected: [10, 20, 30] },
            { tag: "rgb unclosed", input: "rgb(10, 20, 30", expected: [10, 20, 30] },
            { tag: "rgb clamped", input: "rgb(300, 256, 1000)", expected: [255, 255, 255] },
            { tag: "rgb leading zeros", input: "rgb(007, 0020, 000030)", expected: [7, 20, 30] },
            { tag: "rgb huge number", input: "rgb(99999999999999999999999, 0, 0)", expected: [255, 0, 0] },
            { tag: "rgb negative", input: "rgb(-1, 20, 30)", expected: null },
            { tag: "rgb decimal", input: "rgb(1.5, 20, 30)", expected: null },
            { tag: "rgb percent", input: "rgb(10%, 20%, 30%)", expected: null },
            { tag: "rgb two numbers", input: "rgb(10, 20)", expected: null },
            { tag: "rgb space before parenthesis", input: "rgb (10, 20, 30)", expected: null },
            { tag: "rgbaa", input: "rgbaa(10, 20, 30)", expected: null },
            { tag: "rgb with a no-break space", input: "rgb(\u00a010,\u200920,30)", expected: [10, 20, 30] },
            { tag: "hsb", input: "hsb(210, 88, 100)", expected: [31, 143, 255] },
            { tag: "hsb with percents", input: "HSB( 210 , 88% , 100% )", expected: [31, 143, 255] },
            { tag: "hsb with text after", input: "hsb(210, 88%, 100%) and more", expected: [31, 143, 255] },
            { tag: "hsb clamped", input: "hsb(400, 150%, 50%)", expected: [128, 0, 2] },
            { tag: "hsb grey half up", input: "hsb(0, 0, 50)", expected: [128, 128, 128] },
            { tag: "hsb percent on hue", input: "hsb(210%, 88, 100)", expected: null },
            { tag: "hsb unclosed", input: "hsb(210, 88%, 100%", expected: null },
            { tag: "hsba", input: "hsba(210, 88, 100, 0.5)", expected: null },
            { tag: "hsl", input: "hsl(210, 88%, 50%)", expected: null },
            { tag: "hsv", input: "hsv(210, 88%, 100%)", expected: null }
        ]
    }

    function test_nativeReading(data) {
        const script = ColorUtil.parse(data.input)
        compare(script, data.expected, "the script's reading")
        compare(ColorText.holdsColor(data.input), script !== null)
        const channels = script ?? [0, 0, 0]
        compare(ColorText.channels(data.input), channels)
        compare(ColorText.opaque(data.input), Qt.rgba(channels[0] / 255, channels[1] / 255, channels[2] / 255, 1))
        for (const fmt of ["hex", "rgb", "hsb", "HSB", "", "hsl"])
            compare(ColorText.written(data.input, fmt), ColorUtil.format(channels, fmt), fmt)
    }

    // Every UTF-16 unit around a colour and inside rgb(): the script's trim() and \s differ (U+0085).
    function test_nativeWhiteSpace() {
        let mismatches = []
        for (let u = 0; u < 0x10000; ++u) {
            const c = String.fromCharCode(u)
            for (const text of [c + "#abc" + c, "rgb(" + c + "1," + c + "2 ,3)"]) {
                if (ColorText.holdsColor(text) !== (ColorUtil.parse(text) !== null))
                    mismatches.push(u.toString(16))
            }
        }
        compare(mismatches, [])
    }

    // A grid of hsb texts and of channels through both, so rounding and sector edges agree.
    function test_nativeSweep() {
        let mismatches = []
        for (let h = 0; h < 360; h += 3) {
            for (let s = 0; s <= 100; s += 9) {
                for (let b = 0; b <= 100; b += 11) {
                    const text = "hsb(" + h + ", " + s + "%, " + b + "%)"
                    const rgb = ColorUtil.parse(text)
                    const hex = ColorUtil.rgbToHex(rgb[0], rgb[1], rgb[2])
                    if (String(ColorText.channels(text)) !== String(rgb)
                            || ColorText.written(hex, "hsb") !== ColorUtil.format(rgb, "hsb")
                            || ColorText.written(text, "hex") !== hex)
                        mismatches.push(text)
                }
            }
        }
        for (let r = 0; r < 256; r += 15) {
            for (let g = 0; g < 256; g += 15) {
                for (let b = 0; b < 256; b += 15) {
                    const text = "rgb(" + r + "," + g + "," + b + ")"
                    if (ColorText.written(text, "hsb") !== ColorUtil.format([r, g, b], "hsb"))
                        mismatches.push(text)
                }
            }
        }
        compare(mismatches, [])
    }
}
