import QtQuick
import QtTest
import Kyrane.Core.Colorpicker

// ColorUtil: the texts it reads and rejects, the notations it writes, the
// hue tie rule and the rounding of halves.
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
}
