import QtQuick
import Kyrane.Core.Theme
import Kyrane.Gallery.Kit

// The body text every card of these pages holds.
Text {
    width: parent ? parent.width : 0
    wrapMode: Text.WordWrap
    text: I18n.t("sample.cardBody")
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Theme.card.bodyTextEnabled
}
