import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Textarea

// The clear icon in the text area's top right corner, made for clearable areas.
KyIcon {
    id: icon

    required property KyTextarea owner

    objectName: "clearIcon"
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.margins: icon.owner.textPadding
    visible: icon.owner.showClear
    source: Icons.textareaClear
    size: icon.owner.iconSize
    color: Theme.textarea.formClearableIconEnabled
    selectable: true
    accessibleName: "Clear"
    onSelected: icon.owner.__box.clearByUser()
}
