import QtQuick
import QtQuick.Controls.impl
import Kyrane.Core.Menu

// The check box of a checkable row, drawn rather than a full field: a menu
// row toggles through its list, never through the box.
Rectangle {
    id: box

    required property var row

    objectName: "menu-row-check"
    visible: box.row.showsCheck
    x: Foundation.spacingSmall
    anchors.verticalCenter: parent.verticalCenter
    width: 16
    height: 16
    radius: Foundation.borderRadiusSmall
    color: box.row.checked ? (box.row.inert ? Theme.semantic.backgroundBolder : Theme.semantic.backgroundBrandBold)
                           : Theme.semantic.backgroundDefault
    border.width: box.row.checked ? 0 : Theme.px(Foundation.borderSmall)
    border.color: box.row.inert ? Theme.semantic.borderDefault : Theme.semantic.borderBold

    IconImage {
        anchors.centerIn: parent
        visible: box.row.checked
        source: Icons.checkboxChecked
        sourceSize.width: 12
        sourceSize.height: 12
        color: box.row.inert ? Theme.menu.menuitemIconDisabled : Theme.semantic.iconInvert
    }
}
