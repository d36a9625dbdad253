import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// One queued file: type glyph, name and size, bar, message and the remove glyph.
// The bar and the message are made the first time the row shows one of them.
Rectangle {
    id: row

    required property var upload
    // The file's fields, as the list model holds them.
    required property string fileId
    required property string name
    required property real size
    required property string type
    required property real progress
    required property string status
    required property string message

    readonly property alias remover: remover
    // The upload goes before its rows when its parent goes: a row left
    // without it for that moment reads nothing of it.
    readonly property bool chosen: row.upload !== null && row.upload.selectedFileId === row.fileId
    readonly property string fileStatus: row.status
    // Most rows show neither bar nor message: both are made on first need.
    readonly property bool detailed: row.status !== "ready" || row.message !== ""
    property Item _detail: null

    onDetailedChanged: {
        if (row.detailed && !row._detail)
            row._detail = Qt.createComponent("FileRowDetail.qml").createObject(middle, { row: row })
    }

    width: parent ? parent.width : 0
    height: content.implicitHeight + 2 * Foundation.spacing2xsmall
    radius: Foundation.borderRadiusMedium
    border.width: 1
    border.color: row.fileStatus === "error" ? Theme.semantic.borderError : Theme.semantic.borderSubtle
    color: row.chosen ? Theme.semantic.backgroundBold
         : rowHover.hovered ? Theme.semantic.backgroundSubtlest : "transparent"
    Behavior on color {
        enabled: !Theme.reducedMotion
        ColorAnimation { duration: Foundation.transitionXFast }
    }

    HoverHandler {
        id: rowHover
    }
    TapHandler {
        onTapped: row.upload.selectedFileId = row.chosen ? "" : row.fileId
    }

    Row {
        id: content

        x: Foundation.spacingXsmall
        y: Foundation.spacing2xsmall
        width: row.width - 2 * Foundation.spacingXsmall
        spacing: Foundation.spacingXsmall

        KyIcon {
            anchors.verticalCenter: parent.verticalCenter
            source: row.upload ? row.upload.iconFor({ type: row.type }) : ""
            size: "large"
            color: row.fileStatus === "success" ? Theme.semantic.iconSuccess
                 : row.fileStatus === "error" ? Theme.semantic.iconError : Theme.semantic.iconBrandDefault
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
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.semantic.textDefault
                }
                Text {
                    id: sizeText
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.upload ? row.upload.formatSize(row.size) : ""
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
            selectable: row.upload !== null && !row.upload.disabled
            onSelected: row.upload.removeFile(row.fileId)
        }
    }
}
