import QtQuick
import QtQuick.Controls.impl
import Kyrane.Core.Theme
import Kyrane.Core.Checkbox

// The check mark, made the first time a box is checked: a table may hold
// thousands of boxes that never are. The glyph drawn straight at 12 px, as
// KyIcon's "xsmall" size would, without the icon's focus and pointer handling.
ColorImage {
    id: mark

    required property KyCheckbox owner

    objectName: "checkMark"
    anchors.centerIn: parent
    visible: mark.owner.mode === "checked"
    source: Icons.checkboxChecked
    sourceSize.width: 12
    sourceSize.height: 12
    color: mark.owner.markColor
}
