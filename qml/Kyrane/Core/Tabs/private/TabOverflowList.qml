pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// The folded headers as rows of a popup of the popup layer; a row activates its header.
KyTriggeredPopup {
    id: control

    required property var group

    trigger: "click"
    position: "bottomRight"
    surfaceColor: Theme.tabs.overflowBackgroundEnabled
    // The fill is the page's own colour in the dark scheme, where the base
    // shadow barely shows: the border and the raised shadow set it apart.
    surfaceBorderColor: Theme.semantic.borderSubtle
    padding: Foundation.spacing3xsmall

    // Whether the keys were in the list as it began to close.
    property bool heldFocus: false

    onOpened: {
        rowsWatch.target = control.contentItem
        control.focusRow(0)
    }
    onAboutToHide: control.heldFocus = control.activeFocus
    // The keys go on from the active header: a pick activates its header only
    // after the list has closed, so the focus follows one turn later.
    onClosed: {
        if (control.heldFocus)
            Lifetime.later(control, control.focusActive)
            // qmllint enable type
        control.heldFocus = false
    }

    function focusActive() {
        const tab = control.group.tabList[control.group.active]
        if (tab && tab.visible && !tab.effectiveDisabled)
            tab.forceActiveFocus(Qt.TabFocusReason)
    }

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

    SurfaceShadow {
        parent: control.background
        visible: control.shadow
        spec: Theme.semantic.boxShadow
        radius: control.surfaceRadius
    }

    contentItem: Column {
        Repeater {
            model: control.group.overflowTabs
            delegate: TabOverflowRow {
                popup: control
            }
        }
    }

    // The rows are made again when headers fold or unfold: the focus stays on the
    // row of the same header. Watched from the first opening: the content item is
    // put in place after this popup's own bindings have run.
    ChildWatch {
        id: rowsWatch

        keepFocus: true
        focusKey: "modelData"
    }
}
