pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button
import Kyrane.Core.Menu

// The button at the strip's end and the menu of the folded headers, made the
// first time a header folds.
KyButton {
    id: button

    required property var header

    objectName: "overflowButton"
    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    visible: button.header.overflowTabs.length > 0
    variant: "borderless"
    size: "small"
    iconOnly: true

    KyIcon {
        source: Icons.globalHeaderHeaderTabMore
        size: "medium"
    }
    KyMenu {
        id: menu

        objectName: "overflowMenu"
        trigger: "hover"
        position: "bottomRight"
        // The first header with the picked key: it activates itself unless it is inert.
        onItemSelected: (detail) => {
            const tab = button.header.tabList.find(candidate => candidate.tabkey === detail.value)
            if (tab !== undefined)
                tab.click()
        }

        // Rows only while the list shows: every fit renews the folded list,
        // and rows kept for a closed menu would be made again on each resize.
        Repeater {
            model: menu.open ? button.header.overflowTabs : []

            KyMenuItem {
                id: row

                required property var modelData

                text: row.modelData.text
                value: row.modelData.tabkey
            }
        }
    }
}
