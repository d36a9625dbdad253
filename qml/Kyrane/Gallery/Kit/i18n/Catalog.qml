pragma Singleton
import QtQml
import "Catalog.js" as Script

// The kit catalog under its public name; see QmlSource.qml for why the script
// is not listed itself.
QtObject {
    readonly property var catalogs: Script.catalogs
}
