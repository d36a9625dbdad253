import QtQuick
import QtTest
import Kyrane.Core.Templates
import KyraneTest.Common

// WrapText: a wrapped text whose long words Qt would measure again for every
// line they fill gets a break opportunity after each of their characters, so
// it wraps where it would, in linear time.
TestCase {
    id: testCase
    name: "WrapText"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property string zwsp: "\u200b"

    Component {
        id: textComponent
        Text {
            width: 300
            font.pixelSize: 12
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }

    function test_breakable_data() {
        const run = "x".repeat(1001)
        return [
            { tag: "short", text: "File is unavailable", same: true },
            { tag: "run at the bound", text: "y".repeat(1000), same: true },
            { tag: "long text of words", text: "word ".repeat(2000), same: true },
            { tag: "long run", text: run, made: run.split("").join(zwsp) },
            { tag: "long run among words", text: "Failed: " + run + " retry", made: "Failed: " + run.split("").join(zwsp) + " retry" },
            // Characters stay whole: a pair of surrogates and a letter with its mark.
            { tag: "pairs and marks", text: "\ud835\udc00".repeat(300) + "e\u0301".repeat(300),
              made: Array(300).fill("\ud835\udc00").concat(Array(300).fill("e\u0301")).join(zwsp) },
            { tag: "empty", text: "", same: true }
        ]
    }

    function test_breakable(data) {
        const made = WrapText.breakable(data.text)
        compare(made, data.same ? data.text : data.made)
        compare(made.split(zwsp).join(""), data.text, "nothing but the breaks is added")
    }

    // Laid out as the wrap lays out the word itself, a mebi-character word takes
    // about the time of a mebi-character text of words, not half a minute.
    function test_longWordWrapsLikeItself() {
        const word = "x".repeat(4000)
        const own = createTemporaryObject(textComponent, testCase, { text: word })
        const broken = createTemporaryObject(textComponent, testCase, { text: WrapText.breakable(word) })
        compare(broken.lineCount, own.lineCount)
        compare(broken.contentWidth, own.contentWidth)
        compare(broken.implicitHeight, own.implicitHeight)
        const huge = Pace.within(testCase, "the word",
            () => createTemporaryObject(textComponent, testCase, { text: WrapText.breakable(LongWords.word) }),
            () => createTemporaryObject(textComponent, testCase, { text: WrapText.breakable(LongWords.wordsOfWordLength) }),
            LongWords.ratio, LongWords.floor)
        verify(huge.lineCount > 10000)
    }
}
