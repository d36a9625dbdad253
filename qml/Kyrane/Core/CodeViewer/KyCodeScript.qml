pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button
// For CodeClipboard: the plug-in's C++ types are not part of this folder's implicit import.
import Kyrane.Core.CodeViewer
import "Tokenizer.js" as TokenizerScript
import "private/CodeMarkup.js" as CodeMarkup

Item {
    id: control

    readonly property bool codeScript: true
    property string code: ""
    property string language: ""
    // Only `undefined` inherits from the owner; any other value, null included, is the panel's own.
    property var showLineNumbers: undefined
    property var showCopyButton: undefined
    property var wrap: undefined
    property var scriptHeight: undefined
    property var highlightLines: undefined
    // Any object with the members read below can be an owner.
    property var owner: null

    readonly property string resolvedCode: control.code.length > 0 ? control.code
        : control.owner && control.owner.renderSource !== undefined ? String(control.owner.renderSource)
        : ""
    readonly property string resolvedLanguage: control.language.length > 0 ? control.language
        : control.owner && control.owner.language !== undefined ? String(control.owner.language)
        : "plaintext"
    readonly property bool lineNumbers: control.showLineNumbers !== undefined ? control.showLineNumbers === true
        : !!control.owner && control.owner.showLineNumbers === true
    readonly property bool copyButton: control.showCopyButton !== undefined ? control.showCopyButton === true
        : !control.owner || control.owner.showCopyButton !== false
    readonly property bool wraps: control.wrap !== undefined ? control.wrap === true
        : !!control.owner && control.owner.wrap === true
    readonly property real maxHeight: control.scriptHeight !== undefined ? Number(control.scriptHeight)
        : control.owner ? Number(control.owner.scriptHeight)
        : 0
    readonly property string highlightSpec: control.highlightLines !== undefined ? String(control.highlightLines)
        : control.owner && control.owner.highlightLines !== undefined ? String(control.owner.highlightLines)
        : ""
    // Scanned as rows ask for them: only the rows in view are made.
    readonly property var lines: TokenizerScript.tokenizeLazily(control.resolvedCode, control.resolvedLanguage)
    readonly property int lineCount: control.lines.length
    readonly property var highlighted: TokenizerScript.parseHighlightLines(control.highlightSpec, control.lineCount)
    readonly property real lineHeight: Math.round(13 * 1.6)
    readonly property real gutterWidth: control.lineNumbers
        ? Math.max(28, String(control.lineCount).length * 9 + 16) : 0

    signal copied(var detail)
    signal lineClick(var detail)

    function colorFor(type) {
        switch (type) {
        case "keyword": return Theme.editor.codeScriptTokenKeyword
        case "function": return Theme.editor.codeScriptTokenFunction
        case "type": return Theme.editor.codeScriptTokenType
        case "variable": return Theme.editor.codeScriptTokenVariable
        case "property": return Theme.editor.codeScriptTokenProperty
        case "tag": return Theme.editor.codeScriptTokenTag
        case "attribute": return Theme.editor.codeScriptTokenAttribute
        case "string": return Theme.editor.codeScriptTokenString
        case "number": return Theme.editor.codeScriptTokenNumber
        case "comment": return Theme.editor.codeScriptTokenComment
        case "regexp": return Theme.editor.codeScriptTokenRegexp
        default: return Theme.editor.codeScriptFg
        }
    }

    function escapeMarkup(text) {
        return CodeMarkup.escapeMarkup(text)
    }

    function markup(tokens) {
        return CodeMarkup.markupLine(tokens, internal.palette)
    }

    // An empty text leaves whatever the clipboard held; `copied` is reported either way.
    function copy() {
        const text = control.resolvedCode
        if (text.length > 0)
            CodeClipboard.setText(text)
        control.copied({ code: text, language: control.resolvedLanguage })
    }

    width: control.parent ? control.parent.width : 480
    implicitHeight: control.maxHeight > 0 ? Math.min(internal.contentHeight, control.maxHeight)
                                          : internal.contentHeight

    QtObject {
        id: internal

        // Colour texts by token type, rebuilt once per theme change rather than per token.
        readonly property var palette: CodeMarkup.palette(control.colorFor)
        // Keyed by line number: Set.has searches its entries one by one in this engine.
        readonly property var highlightSet: {
            const set = Object.create(null)
            for (let i = 0; i < control.highlighted.length; ++i)
                set[control.highlighted[i]] = true
            return set
        }
        readonly property real contentHeight: view.contentHeight + view.topMargin + view.bottomMargin
        // Reads the font itself so the width follows a change of it: the measuring
        // function alone would not make this binding depend on the font.
        readonly property real widestText: control.wraps || metrics.font.family === "" ? 0
            : CodeMarkup.widestLine(control.resolvedCode, function(text) { return metrics.advanceWidth(text) })
    }

    FontMetrics {
        id: metrics

        font.family: Theme.monoFontFamily
        font.pixelSize: 13
    }

    HoverHandler {
        id: panelHover
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.editor.codeScriptSourceBg
    }

    // Rows are made only for the part in view (the rest is the same height when
    // not wrapping), so a long text costs little until it is scrolled to.
    ListView {
        id: view

        objectName: "code-script-view"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        keyNavigationEnabled: false
        currentIndex: -1
        topMargin: Foundation.spacingXlarge
        bottomMargin: Foundation.spacingXlarge
        contentWidth: control.wraps ? view.width
                                    : Math.max(view.width, control.gutterWidth + internal.widestText
                                               + 2 * Foundation.spacingMedium)
        // A count, not the array: rows read their tokens from `lines` themselves,
        // which spares a conversion of every token through the model.
        model: control.lineCount

        delegate: Item {
            id: row

            required property int index
            readonly property int lineNumber: row.index + 1
            readonly property bool highlighted: internal.highlightSet[row.lineNumber] === true

            width: control.wraps ? view.width
                                 : Math.max(view.width, control.gutterWidth + codeText.implicitWidth
                                            + 2 * Foundation.spacingMedium)
            height: Math.max(control.lineHeight, codeText.implicitHeight)

            Rectangle {
                anchors.fill: parent
                visible: row.highlighted
                color: Theme.editor.codeScriptLineHighlightBg

                Rectangle {
                    width: 2
                    height: parent.height
                    color: Theme.editor.codeScriptLineHighlightBorder
                }
            }

            Text {
                objectName: "code-script-line-number"
                x: Foundation.spacingXsmall
                width: control.gutterWidth - 2 * Foundation.spacingXsmall
                height: row.height
                visible: control.lineNumbers
                text: control.lineNumbers ? row.lineNumber : ""
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.monoFontFamily
                font.pixelSize: 13
                color: Theme.editor.codeScriptGutterFg

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                TapHandler {
                    onTapped: control.lineClick({ line: row.lineNumber })
                }
            }

            Text {
                id: codeText

                objectName: "code-script-line"
                x: control.gutterWidth + Foundation.spacingMedium
                width: control.wraps ? view.width - codeText.x - Foundation.spacingMedium
                                     : codeText.implicitWidth
                height: row.height
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.RichText
                wrapMode: control.wraps ? Text.Wrap : Text.NoWrap
                font.family: Theme.monoFontFamily
                font.pixelSize: 13
                color: Theme.editor.codeScriptFg
                text: control.markup(control.lines[row.index] || [])
            }
        }
    }

    KyButton {
        objectName: "code-script-copy"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Foundation.spacingXsmall
        visible: control.copyButton
        variant: "borderless"
        size: "small"
        iconOnly: true
        tooltip: "Copy"
        opacity: panelHover.hovered ? 1 : 0.55
        onClicked: control.copy()

        Behavior on opacity {
            enabled: !Theme.reducedMotion
            NumberAnimation { duration: 150; easing.type: Easing.Linear }
        }

        KyIcon {
            source: Icons.editorCopy
            size: "small"
            color: Theme.editor.codeScriptCopyFg
        }
    }
}
