pragma Singleton
import QtQml
import "QmlSource.js" as Script

// The QML source scanner under its public name. Qt 6.4 refuses a module
// brought into one document twice when its qmldir lists a script, so the
// script itself is not listed and this singleton passes its functions on.
QtObject {
    function tokens(source) {
        return Script.tokens(source)
    }

    function objects(source) {
        return Script.objects(source)
    }

    function applyEdits(source, edits) {
        return Script.applyEdits(source, edits)
    }
}
