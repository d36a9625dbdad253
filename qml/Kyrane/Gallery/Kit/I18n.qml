pragma Singleton
import QtQuick
import Qt.labs.settings
import "i18n/Catalog.js" as KitCatalog
import "private/Messages.js" as Messages

// The gallery's messages in English or Korean, from the browsed product's
// catalog first and the kit's own catalog second.
QtObject {
    id: control

    readonly property var languages: [
        { code: "en", name: "English" },
        { code: "ko", name: "한국어" }
    ]
    property string forced: ""
    readonly property Settings settings: Settings {
        id: stored

        category: "gallery"
        property string language: "en"
    }
    readonly property string language: control.forced.length > 0 ? control.forced : stored.language
    property var productCatalogs: ({})

    // Reads language and productCatalogs on every call, so every binding that
    // calls it follows a change of either.
    function t(key) {
        return Messages.translate(key, control.language, control.productCatalogs, KitCatalog.catalogs)
    }

    // A value with no text form (no prototype, a throwing toString) is answered
    // as a missing key is: format gives the key, message the fallback.
    function format(key) {
        const filled = Messages.fillNumbered(control.t(key), Array.prototype.slice.call(arguments, 1))
        return filled === undefined ? key : filled
    }

    function message(key, context, fallback) {
        const value = control.t(key)
        if (value === key)
            return fallback
        const filled = Messages.fillNamed(value, context)
        return filled === undefined ? fallback : filled
    }

    function select(code) {
        control.settings.language = code
    }

    function lookup(table, key) {
        return Messages.lookup(table, key)
    }
}
