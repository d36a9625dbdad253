import QtQuick
import Kyrane.Core.Theme

// A tinted, labelled filler for the layout pages: it fills the section it is declared in.
Rectangle {
    id: band

    property string label: ""
    // "brand", "bold", "bolder" or "default"; anything else counts as "default".
    property string tone: "default"

    anchors.fill: parent
    color: band.tone === "brand" ? Theme.semantic.backgroundBrandDefault
         : band.tone === "bold" ? Theme.semantic.backgroundBold
         : band.tone === "bolder" ? Theme.semantic.backgroundBolder
         : Theme.semantic.backgroundDefault

    Text {
        anchors.centerIn: parent
        text: band.label
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: band.tone === "brand" ? Theme.semantic.textBrandDefault : Theme.semantic.textSubtle
    }
}
