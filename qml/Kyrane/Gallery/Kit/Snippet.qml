pragma Singleton
import QtQuick
import "private/SnippetText.js" as SnippetText

// Prints one component declaration with the properties a page passes; pages
// leave default values undefined, and those are not printed.
QtObject {
    function raw(expression) {
        return SnippetText.raw(expression)
    }

    function value(v) {
        return SnippetText.value(v)
    }

    function qml(type, props, children) {
        return SnippetText.qml(type, props, children)
    }
}
