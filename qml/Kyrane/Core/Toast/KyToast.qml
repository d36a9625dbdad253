import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Icon
import "private/ToastOptions.js" as Options

// The toast host: makes toasts from a variant and an option record, shows
// them at once and keeps the list of those still open. It draws nothing.
Item {
    id: control

    property bool latestTop: false
    property int duration: 3000
    property string animation: "none"
    property string animationSpeed: "fast"
    property var toasts: []

    signal created(var item)

    visible: false

    // A made toast carries the containers of its optional icon and footer line.
    component MadeToast: KyToastItem {
        id: made

        readonly property Item footerBox: Item {
            id: footerHolder

            implicitWidth: footerHolder.childrenRect.x + footerHolder.childrenRect.width
            implicitHeight: footerHolder.childrenRect.y + footerHolder.childrenRect.height
            width: footerHolder.implicitWidth
            height: footerHolder.implicitHeight
        }
        readonly property Item iconBox: Item {
            width: 24
            height: 24
        }

        // Also when destroyed without closing, so the host never lists a dead toast.
        signal gone()

        Component.onDestruction: made.gone()
    }

    Component {
        id: toastMaker

        MadeToast {}
    }

    Component {
        id: footerLine

        Text {
            textFormat: Text.PlainText
            color: Theme.toast.timestampTextEnabled
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }

    Component {
        id: iconMark

        KyIcon {
            anchors.centerIn: parent
            size: "xxlarge"
        }
    }

    // The record is read once into plain data (one that cannot be read gives
    // every default), and a value with no text shows as no text.
    function createToast(variant, option) {
        const read = option === undefined || option === null ? {} : OutsideData.plain(option, 1)
        const options = read !== null && typeof read === "object" ? read : {}
        const given = function(name) { return options[name] !== undefined }
        const properties = {
            variant: variant === undefined || variant === null ? "neutral" : OutsideData.text(variant, "neutral"),
            title: given("header") ? OutsideData.text(options.header, "") : "",
            message: given("body") ? OutsideData.text(options.body, "") : "",
            closable: options.closable === true,
            latestTop: control.latestTop,
            disposable: true
        }
        Options.put(properties, options, "position", "bottomRight", Options.takesText)
        Options.put(properties, options, "duration", control.duration, Options.takesInt)
        Options.put(properties, options, "animation", control.animation, Options.takesText)
        Options.put(properties, options, "animationSpeed", control.animationSpeed, Options.takesText)
        const toast = toastMaker.createObject(control, properties)
        if (given("footer")) {
            footerLine.createObject(toast.footerBox, { text: OutsideData.text(options.footer, "") })
            toast.footerBox.parent = toast.__footerSlot
        }
        if (given("icon")) {
            // A relative name is the host's, beside the document that declared the stack.
            iconMark.createObject(toast.iconBox, Options.takesUrl(options.icon)
                                  ? { source: Qt.resolvedUrl(options.icon, control) } : {})
            toast.iconBox.parent = toast.__iconSlot
        }
        control.toasts = control.toasts.concat([toast])
        const drop = function() {
            if (control.toasts.indexOf(toast) >= 0)
                control.toasts = control.toasts.filter(function(entry) { return entry !== toast })
        }
        toast.closed.connect(drop)
        toast.gone.connect(drop)
        toast.show()
        control.created(toast)
        return toast
    }

    function createNeutralToast(option) {
        return control.createToast("neutral", option)
    }

    function createSuccessToast(option) {
        return control.createToast("success", option)
    }

    function createErrorToast(option) {
        return control.createToast("error", option)
    }

    function createInfoToast(option) {
        return control.createToast("info", option)
    }

    function createWarningToast(option) {
        return control.createToast("warning", option)
    }

    // Anything without a close() is ignored, as null is.
    function closeToast(item) {
        if (item !== null && item !== undefined && typeof item.close === "function")
            item.close()
    }

    // Over a copy: toasts without motion leave the list during the loop.
    function closeAll() {
        const open = control.toasts.slice()
        for (let i = 0; i < open.length; ++i)
            open[i].close()
    }
}
