import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

// The code a developer would write for what the canvas shows.
Item {
    id: control

    property Story story: null
    readonly property string text: control.story ? control.story.snippet() : ""

    implicitHeight: box.height
    height: box.height

    Rectangle {
        id: box

        width: control.width
        height: Math.max(code.height + 32, 56)
        radius: 6
        color: Theme.semantic.backgroundBold

        TextEdit {
            id: code

            objectName: "gallery-code-text"
            x: 16
            y: 16
            // The copy button floats at the top right: keep the text clear of it.
            width: box.width - 32 - copyButton.width - 8
            text: control.text
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAnywhere
            color: Theme.semantic.textDefault
            selectionColor: Theme.semantic.backgroundBrandBold
            selectedTextColor: Theme.semantic.textDefault
            font.family: Theme.monoFontFamily
            font.pixelSize: 13
        }

        KyButton {
            id: copyButton

            objectName: "gallery-code-copy"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 8
            anchors.rightMargin: 8
            text: I18n.t("ui.copy")
            size: "small"
            variant: "borderless"
            onClicked: control.copy()
        }
    }

    function copy() {
        code.selectAll()
        code.copy()
        code.deselect()
    }
}
