pragma Singleton
import QtQml

// Wrapped host texts: Qt 6.4 measures a word that does not fit its line again
// for every line it fills, so a component that shows a host's text wrapped
// must lay out a mebi-character word about as fast as a text of words, and
// show a text of words as it was given.
QtObject {
    // Wider than a window's tool tip: it wraps wherever it is shown.
    readonly property string words: "Short words that wrap at their spaces and nowhere else, one line after another. ".repeat(5).trim()
    readonly property string word: "x".repeat(1 << 20)
    // Laid out as a text of words it takes well under a second; measured
    // again for each line it took half a minute and more.
    readonly property int bound: 5000

    // `make(text)` makes the component with the text given at creation and
    // returns it; `given(item)` reads the text back where the host set it and
    // `drawn(item)` is the text item that shows it.
    function check(testCase, make, given, drawn) {
        const plain = make(words)
        testCase.compare(given(plain), words)
        testCase.compare(drawn(plain).text, words, "a text of words is shown as given")
        testCase.verify(drawn(plain).lineCount > 1, "and wraps at its spaces")
        const started = Date.now()
        const made = make(word)
        const lines = drawn(made).lineCount
        const took = Date.now() - started
        testCase.verify(lines > 100, "the word wraps: " + lines + " lines")
        testCase.verify(took < bound, "took " + took + " ms")
        // Compared by hand: a failed compare would print the mebi-character word.
        testCase.verify(given(made) === word, "the host's text reads back as given")
    }
}
