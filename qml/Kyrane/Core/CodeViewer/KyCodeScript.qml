pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Icon
import Kyrane.Core.Button
// For CodeClipboard and Tokenizer: the plug-in's C++ types are not part of this folder's implicit import.
import Kyrane.Core.CodeViewer
import "private/CodeMarkup.js" as CodeMarkup
import "private/RowHeights.js" as RowHeights
import "private"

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

    // Host values reach text and numbers through CodeMarkup: the engine's own
    // conversion of a list that holds itself, or of a deeply nested one, ends the process.
    readonly property string resolvedCode: control.code.length > 0 ? control.code
        : control.owner && control.owner.renderSource !== undefined ? CodeMarkup.textOf(control.owner.renderSource)
        : ""
    readonly property string resolvedLanguage: control.language.length > 0 ? control.language
        : control.owner && control.owner.language !== undefined ? CodeMarkup.textOf(control.owner.language)
        : "plaintext"
    readonly property bool lineNumbers: control.showLineNumbers !== undefined ? control.showLineNumbers === true
        : !!control.owner && control.owner.showLineNumbers === true
    readonly property bool copyButton: control.showCopyButton !== undefined ? control.showCopyButton === true
        : !control.owner || control.owner.showCopyButton !== false
    readonly property bool wraps: control.wrap !== undefined ? control.wrap === true
        : !!control.owner && control.owner.wrap === true
    readonly property real maxHeight: control.scriptHeight !== undefined ? CodeMarkup.numberOf(control.scriptHeight)
        : control.owner ? CodeMarkup.numberOf(control.owner.scriptHeight)
        : 0
    readonly property string highlightSpec: control.highlightLines !== undefined ? CodeMarkup.textOf(control.highlightLines)
        : control.owner && control.owner.highlightLines !== undefined ? CodeMarkup.textOf(control.owner.highlightLines)
        : ""
    // Scanned as rows ask for them: only the rows in view are made.
    readonly property var lines: Tokenizer.tokenizeLazily(control.resolvedCode, control.resolvedLanguage)
    readonly property int lineCount: control.lines.length
    readonly property var highlighted: Tokenizer.parseHighlightLines(control.highlightSpec, control.lineCount)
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

    // Anything but a list of tokens is a line without any.
    function markup(tokens) {
        // The rows hand over the tokenizer's lists; another list a host passes is copied once, within bounds.
        const list = Array.isArray(tokens) && tokens.length <= CodeMarkup.MAX_TOKENS ? tokens
                                                                                   : OutsideData.list(tokens, CodeMarkup.MAX_TOKENS)
        return CodeMarkup.markupLine(list || [], internal.palette)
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
        readonly property real contentHeight: internal.rowsHeight + view.topMargin + view.bottomMargin
        // Reads the font itself so the width follows a change of it: the measuring
        // function alone would not make this binding depend on the font.
        readonly property real widestText: control.wraps || metrics.font.family === "" ? 0
            : CodeMarkup.widestLine(control.resolvedCode, function(text) { return metrics.advanceWidth(text) })
        // What a wrapped row's estimate depends on.
        readonly property real wrapWidth: control.wraps ? view.width - control.gutterWidth
                                                          - 2 * Foundation.spacingMedium : 0

        property bool completed: false
        // Heights of every row (estimated until shown) and their sum.
        property var heights: null
        property real rowsHeight: 0
        // Rows made for the lines in view, by line index, and rows kept for reuse.
        property var shown: new Map()
        property var spare: []
        property int first: 0
        property int last: -1
        property bool busy: false
        property bool pending: false
        // Flickables around the panel whose scrolling moves it.
        property var watched: []

        // Beyond what is in view, rows are made this far ahead in each direction.
        readonly property real margin: 240

        // From `lines` itself: `lineCount` may not have followed it yet.
        function estimate() {
            const count = control.lines.length
            const rowHeight = control.lineHeight
            if (!control.wraps)
                return RowHeights.create(count, function() { return rowHeight })
            const lineHeight = Math.max(1, metrics.height)
            const perLine = Math.floor(Math.max(1, internal.wrapWidth) / Math.max(1, metrics.averageCharacterWidth))
            const source = control.resolvedCode.split("\n")
            return RowHeights.create(count, function(i) {
                return Math.max(rowHeight, Math.ceil(RowHeights.wrappedLines(source[i] || "", perLine) * lineHeight))
            })
        }

        // New line count, wrapping or width: every height is estimated again, and
        // the rows already made report their own.
        function relayout() {
            if (!internal.completed)
                return
            // As a pass of its own: the new height reaches the view, whose change
            // must not start a refill inside this one.
            const busy = internal.busy
            internal.busy = true
            internal.heights = internal.estimate()
            internal.rowsHeight = internal.heights.total()
            internal.first = 0
            internal.last = -1
            internal.busy = busy
            internal.refill()
        }

        // The part of the content (in the view's content coordinates) that the
        // window shows through every clipping ancestor, or null when nothing shows.
        function visibleSpan() {
            if (!control.visible)
                return null
            const span = ShownArea.span(control, view.contentItem, view.contentY, view.contentY + view.height)
            return span && span.to > span.from ? span : null
        }

        // Makes rows for the lines in view (and the margin around it), reusing the
        // rows of lines that left it, and takes the heights the rows laid out at.
        // A call made while one runs (a height or scroll change it caused) asks
        // for another pass instead of nesting.
        function refill() {
            // Rows and the view still report changes while the panel is torn down.
            if (internal === null || internal.heights === null || control.Window.window === null
                    || !control.visible)
                return
            if (internal.busy) {
                internal.pending = true
                return
            }
            internal.busy = true
            try {
                for (let pass = 0; pass < 8; ++pass) {
                    internal.pending = false
                    if (!internal.fill() && !internal.pending)
                        break
                }
            } finally {
                internal.busy = false
            }
        }

        // One pass of refill(); false when nothing changed.
        function fill() {
            const heights = internal.heights
            const span = internal.visibleSpan()
            let first = 0
            let last = -1
            if (span !== null) {
                first = heights.indexAt(span.from - internal.margin)
                last = heights.indexAt(span.to + internal.margin)
            }
            const shown = internal.shown
            let changed = first !== internal.first || last !== internal.last
            if (changed) {
                internal.first = first
                internal.last = last
                const leaving = []
                shown.forEach(function(row, index) {
                    if (index < first || index > last)
                        leaving.push(index)
                })
                for (let i = 0; i < leaving.length; ++i) {
                    const row = shown.get(leaving[i])
                    shown.delete(leaving[i])
                    row.index = -1
                    row.parent = null
                    internal.spare.push(row)
                }
                for (let index = first; index <= last; ++index) {
                    if (shown.has(index))
                        continue
                    let row = internal.spare.pop()
                    if (row === undefined) {
                        row = rowComponent.createObject(view.contentItem, { index: index })
                    } else {
                        row.parent = view.contentItem
                        row.index = index
                    }
                    shown.set(index, row)
                }
                // Rows made far away do not linger.
                while (internal.spare.length > 64)
                    internal.spare.pop().destroy()
            }
            // Rows laid out at other heights than their estimates move the rows
            // under them; for rows above what is in view the scroll position
            // follows, so the rows in view stay where they are.
            let above = 0
            shown.forEach(function(row, index) {
                const top = heights.offset(index)
                const delta = heights.setHeight(index, row.height)
                if (delta !== 0) {
                    changed = true
                    if (span !== null && top < span.from)
                        above += delta
                }
            })
            if (!changed)
                return false
            internal.rowsHeight = heights.total()
            shown.forEach(function(row, index) {
                row.y = heights.offset(index)
            })
            if (above !== 0)
                internal.keepInView(above)
            return true
        }

        function keepInView(delta) {
            if (internal.contentHeight > view.height) {
                view.contentY += delta
                return
            }
            for (let item = control.parent; item !== null; item = item.parent) {
                if (item.contentY !== undefined && item.contentItem !== undefined
                        && item.contentHeight !== undefined) {
                    item.contentY += delta
                    return
                }
            }
        }

        // Flickables around the panel: their scrolling moves it in the window
        // without any change of its own. Anything else that moves it is caught
        // when the window next draws.
        function watchAncestors() {
            internal.unwatch()
            const list = []
            for (let item = control.parent; item !== null; item = item.parent) {
                if (item.contentYChanged !== undefined && item.contentXChanged !== undefined) {
                    // Tied to `internal`: a panel destroyed first leaves no connection.
                    item.contentYChanged.connect(internal, internal.refill)
                    list.push(item)
                }
            }
            internal.watched = list
        }

        function unwatch() {
            const list = internal.watched
            for (let i = 0; i < list.length; ++i)
                list[i].contentYChanged.disconnect(internal, internal.refill)
            internal.watched = []
        }
    }

    onLinesChanged: internal.relayout()
    onWrapsChanged: internal.relayout()
    onParentChanged: {
        if (internal.heights !== null) {
            internal.watchAncestors()
            internal.refill()
        }
    }
    onVisibleChanged: internal.refill()
    Component.onCompleted: {
        view.contentY = -view.topMargin
        internal.completed = true
        internal.watchAncestors()
        internal.relayout()
    }

    Connections {
        target: control.Window.window
        function onAfterAnimating() { internal.refill() }
    }

    Connections {
        target: internal
        enabled: control.wraps
        function onWrapWidthChanged() { internal.relayout() }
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

    // Rows are made only for the lines that the window shows through the panel's
    // own scrolling and every clipping item around it, so a long text at its full
    // height inside a page costs little until it is scrolled to.
    Flickable {
        id: view

        objectName: "code-script-view"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        topMargin: Foundation.spacingXlarge
        bottomMargin: Foundation.spacingXlarge
        contentWidth: control.wraps ? view.width
                                    : Math.max(view.width, control.gutterWidth + internal.widestText
                                               + 2 * Foundation.spacingMedium)
        contentHeight: internal.rowsHeight
        onContentYChanged: internal.refill()
        onHeightChanged: internal.refill()
    }

    Component {
        id: rowComponent

        Item {
            id: row

            property int index: -1
            readonly property int lineNumber: row.index + 1
            readonly property bool highlighted: internal.highlightSet[row.lineNumber] === true
            readonly property var tokens: row.index < 0 ? [] : control.lines[row.index] || []
            // A long line that does not wrap is drawn in pieces, by a part made for the first.
            readonly property var pieces: control.wraps || !CodeMarkup.isLong(row.tokens) ? null
                                                                                           : CodeMarkup.pieces(row.tokens)
            property LongLine longLine: null

            function showPieces() {
                if (row.pieces !== null && row.longLine === null) {
                    row.longLine = longLineComponent.createObject(row, {
                        x: Qt.binding(function() { return codeText.x }),
                        height: Qt.binding(function() { return row.height })
                    })
                }
                if (row.longLine !== null) {
                    row.longLine.visible = row.pieces !== null
                    row.longLine.pieces = row.pieces !== null ? row.pieces : []
                }
            }

            width: control.wraps ? view.width
                                 : Math.max(view.width, control.gutterWidth + 2 * Foundation.spacingMedium
                                            + (row.pieces !== null && row.longLine !== null ? row.longLine.contentWidth
                                                                                           : codeText.implicitWidth))
            height: Math.max(control.lineHeight, row.pieces !== null ? 0 : codeText.implicitHeight)
            onHeightChanged: internal.refill()
            onPiecesChanged: row.showPieces()
            Component.onCompleted: row.showPieces()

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
                textFormat: Text.PlainText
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
                visible: row.pieces === null
                text: row.pieces !== null ? "" : control.markup(row.tokens)
            }
        }
    }

    Component {
        id: longLineComponent

        LongLine {
            view: view
            metrics: metrics
            colours: internal.palette
        }
    }

    // Inside the padding above the first row, so it never lies over code that
    // is not scrolled: at 8 px from the top it reached into the first line.
    KyButton {
        objectName: "code-script-copy"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Math.max(0, Math.floor((view.topMargin - height) / 2))
        anchors.rightMargin: Foundation.spacingXsmall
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
