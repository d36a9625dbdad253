import QtQuick
import QtQuick.Controls.impl
import Kyrane.Core.Theme

// The leading icon; coloured artwork keeps its colours and is dimmed instead.
IconImage {
    id: image

    // The KyButton this part belongs to.
    required property var button
    readonly property bool colored: Icons.isColored(image.button.icon.source)

    objectName: "button-icon"
    width: image.button.icon.width
    height: image.button.icon.height
    source: image.button.icon.source
    sourceSize.width: image.button.icon.width
    sourceSize.height: image.button.icon.height
    color: image.colored ? "transparent" : image.button.icon.color
    opacity: image.colored && !image.button.enabled ? 0.4 : 1

    // The row keeps a place for this part in front of the label; the place
    // shows, sizes and centres itself after it.
    Binding { target: image.parent; property: "visible"; value: String(image.button.icon.source) !== "" }
    Binding { target: image.parent; property: "width"; value: image.width }
    Binding { target: image.parent; property: "height"; value: image.height }
    Binding { target: image.parent; property: "y"; value: (image.parent.parent.height - image.height) / 2 }
}
