import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// What a queued file's row draws: type glyph, name and size, bar, message and the remove glyph.
// The bar and the message are made the first time the row shows one of them.
Rectangle {
    id: rowItem

    // The list's native row: the file's fields and the upload.
    required property var row
    readonly property var upload: rowItem.row.upload
    readonly property string fileId: rowItem.row.fileId
    readonly property string name: rowItem.row.name
    readonly property real size: rowItem.row.size
    readonly property string type: rowItem.row.type
    readonly property real progress: rowItem.row.progress
    readonly property string status: rowItem.row.status
    readonly property string message: rowItem.row.message

    readonly property alias remover: remover
    // The upload goes before its rows when its parent goes: a row left
    // without it for that moment reads nothing of it.
    readonly property bool chosen: rowItem.upload !== null && rowItem.upload.selectedFileId === rowItem.fileId
    readonly property string fileStatus: rowItem.status
    // Most rows show neither bar nor message: both are made on first need.
    readonly property bool detailed: rowItem.status !== "ready" || rowItem.message !== ""
    property Item _detail: null

    function showDetail() {
        if (rowItem.detailed && !rowItem._detail)
            rowItem._detail = Qt.createComponent("FileRowDetail.qml").createObject(middle, { row: rowItem })
    }
    onDetailedChanged: rowItem.showDetail()
    // A row drawn for a file that already shows a bar or message.
    Component.onCompleted: rowItem.showDetail()

    width: parent ? parent.width : 0
    height: content.implicitHeight + 2 * Foundation.spacing2xsmall
    radius: Foundation.borderRadiusMedium
    border.width: 1
    border.color: rowItem.fileStatus === "error" ? Theme.semantic.borderError : Theme.semantic.borderSubtle
    color: rowItem.chosen ? Theme.semantic.backgroundBold
         : rowHover.hovered ? Theme.semantic.backgroundSubtlest : "transparent"
    Behavior on color {
        enabled: !Theme.reducedMotion
        ColorAnimation { duration: Foundation.transitionXFast }
    }

    HoverHandler {
        id: rowHover
    }
    TapHandler {
        onTapped: rowItem.upload.selectedFileId = rowItem.chosen ? "" : rowItem.fileId
    }

    Row {
        id: content

        x: Foundation.spacingXsmall
        y: Foundation.spacing2xsmall
        width: rowItem.width - 2 * Foundation.spacingXsmall
        spacing: Foundation.spacingXsmall

        KyIcon {
            anchors.verticalCenter: parent.verticalCenter
            source: rowItem.upload ? rowItem.upload.iconFor({ type: rowItem.type }) : ""
            size: "large"
            color: rowItem.fileStatus === "success" ? Theme.semantic.iconSuccess
                 : rowItem.fileStatus === "error" ? Theme.semantic.iconError : Theme.semantic.iconBrandDefault
        }

        Column {
            id: middle

            width: content.width - 2 * 18 - 2 * Foundation.spacingXsmall
            spacing: Foundation.spacing4xsmall

            Row {
                width: middle.width
                spacing: Foundation.spacingXsmall

                Text {
                    width: middle.width - sizeText.width - Foundation.spacingXsmall
                    text: rowItem.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.semantic.textDefault
                }
                Text {
                    id: sizeText
                    anchors.verticalCenter: parent.verticalCenter
                    text: rowItem.upload ? rowItem.upload.formatSize(rowItem.size) : ""
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.semantic.textSubtle
                }
            }
        }

        KyIcon {
            id: remover

            anchors.verticalCenter: parent.verticalCenter
            source: Icons.fileUploadRemove
            size: "large"
            color: Theme.semantic.textSubtle
            selectable: rowItem.upload !== null && !rowItem.upload.disabled
            onSelected: rowItem.upload.removeFile(rowItem.fileId)
        }
    }
}
