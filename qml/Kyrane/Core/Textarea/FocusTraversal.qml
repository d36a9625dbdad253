pragma Singleton
import QtQml
import "FocusTraversal.js" as Script

// The Tab handling under its public name. Qt 6.4 refuses a module reached
// twice (directly and through the umbrella) when its qmldir lists a script, so
// the script itself is not listed and this singleton passes it on.
QtObject {
    function move(editor, forward, reason) {
        Script.move(editor, forward, reason)
    }
}
