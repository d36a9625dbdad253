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
    readonly property FontLoader robotoRegular: FontLoader {
        source: theme.bundledFonts ? Qt.resolvedUrl("fonts/Roboto-Regular.ttf") : ""
    }
    readonly property FontLoader robotoMedium: FontLoader {
        source: theme.bundledFonts ? Qt.resolvedUrl("fonts/Roboto-Medium.ttf") : ""
    }
    readonly property FontLoader robotoBold: FontLoader {
        source: theme.bundledFonts ? Qt.resolvedUrl("fonts/Roboto-Bold.ttf") : ""
    }
    readonly property FontLoader robotoBlack: FontLoader {
        source: theme.bundledFonts ? Qt.resolvedUrl("fonts/Roboto-Black.ttf") : ""
    }
    readonly property FontLoader robotoMono: FontLoader {
        source: theme.bundledFonts ? Qt.resolvedUrl("fonts/Roboto-Mono.ttf") : ""
    }
    property string fontFamily: "Roboto"
    property string monoFontFamily: "Roboto Mono"

    property bool reducedMotion: false
    readonly property var animationNames: MotionScript.names

    function animationSupported(name) {
        return MotionScript.supported(name)
    }

    function motionFor(name, side, distance) {
        return MotionScript.closed(name, side, distance)
    }

    function motionDirection(name, side) {
        return MotionScript.direction(name, side)
    }

    // Null, or a function (key, context, fallback) returning the text, or
    // undefined/null to keep the fallback. Its exceptions reach the caller.
    property var messageProvider: null

    function message(key, context, fallback) {
        if (typeof theme.messageProvider === "function") {
            const text = theme.messageProvider(key, context, fallback)
            if (text !== undefined && text !== null)
                return String(text)
        }
        return fallback
    }

    // Leading number of a CSS length ("1px solid" -> 1); 0 when none leads.
    function px(value) {
        const number = parseFloat(value)
        return isNaN(number) ? 0 : number
    }
}
