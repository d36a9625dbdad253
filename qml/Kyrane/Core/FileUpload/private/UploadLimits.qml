import QtQuick
import Kyrane.Core.Theme

// The limits line under the drag text, made the first time there are limits to show.
Text {
    id: limits

    // The upload.
    required property var owner

    width: parent ? parent.width : 0
    horizontalAlignment: Text.AlignHCenter
    visible: limits.owner.helper !== ""
    text: limits.owner.helper
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: Theme.semantic.textSubtle
}
