pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Popup

// The folded headers as rows of a popup of the popup layer; a row activates its header.
KyTriggeredPopup {
    id: control

    required property var group

    trigger: "click"
    position: "bottomRight"
    surfaceColor: Theme.tabs.overflowBackgroundEnabled
    padding: Foundation.spacing3xsmall

    onOpened: control.focusRow(0)

    // Rows by position; the Repeater itself sits among the column's children.
    function focusRow(at) {
        const rows = []
        const children = control.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "tabs-overflow-row")
                rows.push(children[i])
        }
        if (rows.length > 0)
            rows[(at % rows.length + rows.length) % rows.length].forceActiveFocus(Qt.TabFocusReason)
    }

    contentItem: Column {
        Repeater {
            model: control.group.overflowTabs
            delegate: TabOverflowRow {
                popup: control
            }
        }
    }
}
