import QtQuick
import Kyrane.Core

// A framed code block of the documentation: language name, coloured code and
// a copy button that confirms the copy for a moment.
Rectangle {
    id: control

    property string code: ""
    property string language: "qml"
    property real maximumCodeHeight: 0
    property bool didCopy: false
    readonly property alias codeView: codeView
    readonly property alias copyButton: copyButton

    signal copied(string text)

    implicitHeight: codeView.implicitHeight + 36
    color: Theme.editor.codeScriptSourceBg
    border.width: 1
    border.color: Theme.semantic.borderSubtle
    radius: 6

    onCodeChanged: {
        copiedTimer.stop()
        control.didCopy = false
    }

    Text {
        x: 16
        y: 12
        text: control.language.toUpperCase()
        textFormat: Text.PlainText
        font.family: Theme.monoFontFamily
        font.pixelSize: 11
        color: Theme.semantic.textSubtle
    }

    KyButton {
        id: copyButton

        objectName: "documentation-copy"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        size: "small"
        variant: "borderless"
        text: control.didCopy ? I18n.t("ui.copied") : I18n.t("ui.copy")
        onClicked: codeView.copy()
    }

    KyCodeScript {
        id: codeView

        x: 1
        y: 35
        width: control.width - 2
        code: control.code
        language: control.language
        showCopyButton: false
        showLineNumbers: false
        wrap: true
        scriptHeight: control.maximumCodeHeight

        onCopied: function (detail) {
            control.didCopy = true
            copiedTimer.restart()
            control.copied(detail.code)
        }
    }

    Timer {
        id: copiedTimer

        interval: 1500
        onTriggered: control.didCopy = false
    }
}
