pragma Singleton
import QtQuick
import "Motion.js" as MotionScript

// The token tree plus typography, motion and the two host hooks. The host writes
// `scheme` and `reducedMotion`; the theme follows no platform preference itself.
ThemeTokens {
    id: theme

    // Null, or an object with fileSize(url) -> bytes or -1.
    property var fileMetadataProvider: null

    property bool bundledFonts: true
    readonly property FontLoader robotoRegular: theme.bundledFonts ? theme._robotoRegular : theme._noFont
    readonly property FontLoader robotoMedium: theme.bundledFonts ? theme._robotoMedium : theme._noFont
    readonly property FontLoader robotoBold: theme.bundledFonts ? theme._robotoBold : theme._noFont
    readonly property FontLoader robotoBlack: theme.bundledFonts ? theme._robotoBlack : theme._noFont
    readonly property FontLoader robotoMono: theme.bundledFonts ? theme._robotoMono : theme._noFont
    // Qt 6.4's FontLoader takes a source changed to "" for a failed download and
    // warns, so the members switch to a loader that never had a source instead.
    readonly property FontLoader _robotoRegular: FontLoader { source: Qt.resolvedUrl("fonts/Roboto-Regular.ttf") }
    readonly property FontLoader _robotoMedium: FontLoader { source: Qt.resolvedUrl("fonts/Roboto-Medium.ttf") }
    readonly property FontLoader _robotoBold: FontLoader { source: Qt.resolvedUrl("fonts/Roboto-Bold.ttf") }
    readonly property FontLoader _robotoBlack: FontLoader { source: Qt.resolvedUrl("fonts/Roboto-Black.ttf") }
    readonly property FontLoader _robotoMono: FontLoader { source: Qt.resolvedUrl("fonts/Roboto-Mono.ttf") }
    readonly property FontLoader _noFont: FontLoader {}
    property string fontFamily: "Roboto"
    property string monoFontFamily: "Roboto Mono"

    property bool reducedMotion: false
    readonly property var animationNames: MotionScript.names

    function animationSupported(name) {
        return MotionScript.supported(name)
    }

    function motionFor(name, side, distance) {
        return MotionScript.closed(typeof name === "string" ? name : theme.__outsideData().text(name, ""), side,
                                   typeof distance === "number" ? distance : theme.__outsideData().number(distance))
    }

    function motionDirection(name, side) {
        return MotionScript.direction(typeof name === "string" ? name : theme.__outsideData().text(name, ""), side)
    }

    // Null, or a function (key, context, fallback) returning the text, or
    // undefined/null to keep the fallback. Its exceptions reach the caller.
    property var messageProvider: null
    // The host emits it when its provider would now answer otherwise (a
    // language switch): every shown message asks again. A new provider emits it too.
    signal messagesChanged()
    // Read by message(), so a binding that calls it follows messagesChanged().
    property int __messageTurn: 0

    onMessageProviderChanged: theme.messagesChanged()
    onMessagesChanged: theme.__messageTurn += 1

    function message(key, context, fallback) {
        void theme.__messageTurn
        if (typeof theme.messageProvider === "function") {
            const text = theme.messageProvider(key, context, fallback)
            if (text !== undefined && text !== null)
                return typeof text === "string" ? text : theme.__outsideData().text(text, fallback)
        }
        return fallback
    }

    // Leading number of a CSS length ("1px solid" -> 1); 0 when none leads.
    function px(value) {
        const plain = typeof value === "string" || typeof value === "number"
        const number = parseFloat(plain ? value : theme.__outsideData().text(value, ""))
        return isNaN(number) ? 0 : number
    }

    // The helper that turns a host's values into text and numbers safely
    // (Kyrane.Core.Templates), fetched the first time a value is no plain text
    // or number: the theme's first use loads no other module.
    property var __outside: null

    function __outsideData() {
        if (theme.__outside === null) {
            theme.__outside = Qt.createQmlObject(
                "import QtQml\nimport Kyrane.Core.Templates\nQtObject { readonly property QtObject data: OutsideData }",
                theme, "OutsideDataReader")
        }
        return theme.__outside.data
    }
}
