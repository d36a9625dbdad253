import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.ProgressBar

// A row's bar and message, made the first time its file leaves "ready" or has a
// message: a freshly queued file shows neither.
Column {
    id: detail

    // The row.
    required property var row

    width: parent ? parent.width : 0
    spacing: Foundation.spacing4xsmall
    // From the row's own words, not from the parts' visibility: a part made
    // while the list is hidden reads as hidden, and would keep this hidden.
    visible: detail.row.detailed

    KyProgressBar {
        id: bar

        width: detail.width
        visible: detail.row.fileStatus !== "ready"
        percent: detail.row.progress
        status: detail.row.fileStatus === "error" ? "error"
              : detail.row.fileStatus === "success" ? "success" : "default"
        hidePercent: true
    }
    Text {
        id: message

        width: detail.width
        visible: detail.row.message !== ""
        text: detail.row.message
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: detail.row.fileStatus === "error" ? Theme.semantic.textError : Theme.semantic.textSubtle
    }
}
