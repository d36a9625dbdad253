pragma Singleton
import QtQml
import "Tokenizer.js" as Script

// The tokenizer under its public name. Qt 6.4 refuses a module reached by two
// import paths when its qmldir lists a script, so the script itself is not
// listed and this singleton passes its functions on.
QtObject {
    function tokenize(code, language) {
        return Script.tokenize(code, language)
    }

    function familyOf(language) {
        return Script.familyOf(language)
    }

    function parseHighlightLines(raw, limit) {
        return Script.parseHighlightLines(raw, limit)
    }
}
