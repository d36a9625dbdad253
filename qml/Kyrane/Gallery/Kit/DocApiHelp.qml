import QtQuick
import QtQuick.Controls.Basic
import Kyrane.Core
// DocCodeBlock and I18n come from this module itself.

// The help card of an API table row: signature, description and a usage
// example. Its table fills it and moves it from cell to cell.
KyPopover {
    id: control

    property string member: ""
    property string description: ""
    property string example: ""
    property bool authored: false
    readonly property alias codeBlock: codeBlock
    readonly property var anchorWindow: control.anchor ? control.anchor.Window.window : null
    // The body column lays out only while the card is in a window, so the card
    // sums its parts itself: a closed card then knows its height before it
    // opens and is placed (and flipped) right from the first frame.
    readonly property real bodyHeight: title.implicitHeight + body.spacing + descriptionText.implicitHeight
        + (control.example !== "" ? 2 * body.spacing + caption.implicitHeight + codeBlock.implicitHeight : 0)

    signal copied(string text)

    trigger: control.member !== "" && !control.focus ? "hover" : "none"
    sticky: control.focus || bodyHover.hovered || codeBlock.copyButton.hovered
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    opendelay: 250
    closedelay: 250
    position: "bottomLeft"
    padding: 16
    focus: false
    width: Math.min(520, Math.max(240, (control.anchorWindow ? control.anchorWindow.width : 560) - 32))
    implicitHeight: Math.min(control.bodyHeight + 32,
                             Math.max(160, (control.anchorWindow ? control.anchorWindow.height : 600) - 32))

    function anchorHovered(item) {
        return item !== null && item !== undefined && item.hovered === true
    }

    onStickyChanged: {
        if (!control.sticky && control.visible && control.trigger === "hover" && !control.anchorHovered(control.anchor))
            control.requestClose()
    }
    onOpened: {
        if (control.focus)
            codeBlock.copyButton.forceActiveFocus(Qt.TabFocusReason)
    }

    // The table moves the card to the cell under a resting pointer, where the hover watch
    // counts no hover until the pointer next moves: the cell says itself when it is left.
    Connections {
        target: control.anchor
        ignoreUnknownSignals: true

        function onHoveredChanged() {
            if (control.trigger === "hover" && !control.anchorHovered(control.anchor))
                control.requestClose()
        }
    }

    // The card sums its parts through these ids before it first opens, so the content is
    // meant to be made at once rather than deferred.
    // qmllint disable deferred-property-id
    contentItem: Flickable {
        // qmllint enable deferred-property-id
        contentWidth: width
        contentHeight: control.bodyHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        HoverHandler {
            id: bodyHover
        }

        Column {
            id: body

            width: parent.width
            spacing: 12

            Text {
                id: title

                width: body.width
                textFormat: Text.MarkdownText
                wrapMode: Text.WrapAnywhere
                font.family: Theme.monoFontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.semantic.textDefault

                // Qt 6.4 sizes the code of a Text's first Markdown by the application's font and
                // every later one by the Text's own: the title reads a blank first, so the first
                // member shows in its 16 px as every later one.
                Component.onCompleted: {
                    title.text = " "
                    title.text = Qt.binding(() => control.member)
                }
            }

            Text {
                id: descriptionText

                width: body.width
                text: control.description
                textFormat: Text.MarkdownText
                wrapMode: Text.WordWrap
                lineHeight: 1.4
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.semantic.textDefault
            }

            Text {
                id: caption

                width: body.width
                visible: control.example !== ""
                text: control.authored ? I18n.t("ui.apiAuthoredExample") : I18n.t("ui.apiInstanceExample")
                textFormat: Text.MarkdownText
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.semantic.textSubtle
            }

            DocCodeBlock {
                id: codeBlock

                width: body.width
                visible: control.example !== ""
                code: control.example
                language: "qml"
                maximumCodeHeight: 250
                onCopied: function (text) { control.copied(text) }
            }
        }
    }
}
