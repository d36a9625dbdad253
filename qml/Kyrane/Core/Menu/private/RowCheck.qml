import QtQuick
import QtQuick.Controls.impl
import Kyrane.Core.Menu

// The check box of a checkable row, drawn rather than a full field: a menu
// row toggles through its list, never through the box.
Rectangle {
    id: box

    required property var row

    objectName: "menu-row-check"
    // Made while the row is still being built, before its background.
    z: 1
    visible: box.row.showsCheck
    x: Foundation.spacingSmall
    anchors.verticalCenter: parent.verticalCenter
    width: 16
    height: 16
    radius: Foundation.borderRadiusSmall
    // The semantic roles of the check box family's checked and inert boxes.
    color: box.row.inert ? Theme.semantic.backgroundSubtlest
         : box.row.checked ? Theme.semantic.backgroundBrandContrastDefault
         : Theme.semantic.backgroundDefault
    border.width: Theme.px(Foundation.borderSmall)
    border.color: box.row.inert ? Theme.semantic.borderSubtlest
                : box.row.checked ? Theme.semantic.borderBrandDefault
                : Theme.semantic.borderBold

    IconImage {
        anchors.centerIn: parent
        visible: box.row.checked
        source: Icons.checkboxChecked
        sourceSize.width: 12
        sourceSize.height: 12
        color: box.row.inert ? Theme.menu.menuitemIconDisabled : Theme.semantic.iconInvert
    }
}
