import QtQuick
import Kyrane.Core
import "private/SnippetText.js" as SnippetText

// The event log of an example page: the last five lines its samples logged,
// each also written to the real console.
Rectangle {
    id: control

    property var lines: []
    property string placeholder: I18n.t("ui.console")
    // An empty console is gallery tooling and stays out of unattended sample captures.
    property bool renderSamples: control.hasArgument("--render-samples")

    implicitWidth: 420
    implicitHeight: Math.max(56, label.implicitHeight + 24)
    visible: !(control.renderSamples && control.lines.length === 0)
    color: Theme.semantic.backgroundBold
    radius: Foundation.borderRadiusMedium

    function hasArgument(name) {
        const args = Qt.application.arguments
        for (let i = 0; i < args.length; ++i) {
            if (args[i] === name)
                return true
        }
        return false
    }

    function log(line) {
        console.log(SnippetText.forConsole(line))
        control.lines = control.lines.slice(-4).concat([line])
    }

    Text {
        id: label

        x: 12
        y: 12
        width: control.width - 24
        // join() would print null and undefined as empty lines.
        text: control.lines.length > 0 ? control.lines.map(SnippetText.text).join("\n") : control.placeholder
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.monoFontFamily
        font.pixelSize: 12
        lineHeight: 1.4
        color: control.lines.length > 0 ? Theme.semantic.textDefault : Theme.semantic.textSubtlest
    }
}
