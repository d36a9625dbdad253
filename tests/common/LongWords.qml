pragma Singleton
import QtQml

// Wrapped host texts: Qt 6.4 measures a word that does not fit its line again
// for every line it fills, so a component that shows a host's text wrapped
// must lay out a mebi-character word about as fast as a text of words, and
// show a text of words as it was given.
QtObject {
    id: longWords

    // Wider than a window's tool tip: it wraps wherever it is shown.
    readonly property string words: "Short words that wrap at their spaces and nowhere else, one line after another. ".repeat(5).trim()
    readonly property string word: "x".repeat(1 << 20)
    // The baseline: a text of words as long as the word, made and laid out the
    // same way in the same run.
    readonly property string wordsOfWordLength: "Short words that wrap at their spaces. ".repeat((1 << 20) / 39 + 1).slice(0, 1 << 20)
    // Laid out in linear time the word takes one to five times as long as its
    // baseline, on an idle machine or a busy one; measured again for each line,
    // over a hundred times.
    readonly property real ratio: 20
    // Both make a component and lay out a mebi-character text: a second or two
    // on a busy core.
    readonly property int floor: 8000

    // `make(text)` makes the component with the text given at creation and
    // returns it; `given(item)` reads the text back where the host set it and
    // `drawn(item)` is the text item that shows it. `shown(item)`, where given,
    // waits until the text is on screen (a hover's tool tip after its delay);
    // it is not timed.
    function check(testCase, make, given, drawn, shown) {
        const plain = make(longWords.words)
        if (shown)
            shown(plain)
        testCase.compare(given(plain), longWords.words)
        testCase.compare(drawn(plain).text, longWords.words, "a text of words is shown as given")
        testCase.verify(drawn(plain).lineCount > 1, "and wraps at its spaces")
        const baseline = longWords.laidOut(make, drawn, shown, longWords.wordsOfWordLength)
        const made = longWords.laidOut(make, drawn, shown, longWords.word)
        testCase.verify(made.lines > 100, "the word wraps: " + made.lines + " lines")
        Pace.check(testCase, "the word", made.took, baseline.took, longWords.ratio, longWords.floor)
        // Compared by hand: a failed compare would print the mebi-character word.
        testCase.verify(given(made.item) === longWords.word, "the host's text reads back as given")
    }

    // The component made with `text`, its drawn lines and the ms it took to
    // make them, the wait of `shown` left out.
    function laidOut(make, drawn, shown, text) {
        const made = { item: null, lines: 0, took: 0 }
        made.took = Pace.time(function() { made.item = make(text) })
        if (shown)
            shown(made.item)
        made.took += Pace.time(function() { made.lines = drawn(made.item).lineCount })
        return made
    }
}
