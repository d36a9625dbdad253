pragma Singleton
import QtQml
import "FeatureSnippet.js" as Script

// The focused code text under its public name; see QmlSource.qml for why the
// script is not listed itself.
QtObject {
    function focus(code, feature, values) {
        return Script.focus(code, feature, values)
    }
}
