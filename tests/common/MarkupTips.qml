pragma Singleton
import QtQuick

// Host text in Qt's shared tool tip is never markup: a component's tip draws it
// as plain text (no bold, no image fetched), while a host's own tip on another
// item keeps Qt's format detection.
QtObject {
    readonly property string markup: "<b>Bold</b> <img src=\"http://127.0.0.1:9/tip.png\"> tip"

    // `show(text)` shows the component's tip with `text` and returns Qt's shared
    // tip once it is open; `hide()` takes it away again.
    function check(testCase, show, hide) {
        const tip = show(markup)
        testCase.compare(tip.contentItem.text, markup)
        testCase.compare(tip.contentItem.textFormat, Text.PlainText, "host text draws plain")
        hide()
        testCase.tryCompare(tip, "visible", false)
        // The tip moves to the host's item before it takes the host's text: the
        // text it held must not turn markup (and fetch its image) on the way.
        const formats = []
        const note = () => formats.push(tip.contentItem.textFormat === Text.PlainText ? "plain" : tip.contentItem.text)
        tip.contentItem.textFormatChanged.connect(note)
        const own = Qt.createQmlObject("import QtQuick; import QtQuick.Controls; Item { property bool shown: true; "
                                       + "ToolTip.text: \"<b>Own</b>\"; ToolTip.visible: shown }", testCase)
        testCase.tryCompare(tip, "visible", true)
        tip.contentItem.textFormatChanged.disconnect(note)
        testCase.compare(formats, ["<b>Own</b>"], "the format follows the host's text, not the one before")
        testCase.compare(tip.contentItem.textFormat, Text.AutoText, "a host's own tip keeps Qt's detection")
        own.shown = false
        testCase.tryCompare(tip, "visible", false)
        own.destroy()
    }
}
