import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Templates
import Kyrane.Core.Tree
import Kyrane.Core.Tree.impl

// One visible node of a KyTree. The row changes no model: each action emits
// the row's own signal, then calls the matching operation of its `owner`.
// The check box, tag, action buttons, fields, guide lines and drop indicator
// are made the first time they show.
Item {
    id: control

    readonly property bool treeItem: true
    property var owner: null
    property var node: ({})
    property string value: ""
    property string label: ""
    property int level: 0
    property bool last: false
    property bool hidden: false
    property bool hasChild: false
    property bool expandable: false
    property bool expanded: false
    property bool checkable: false
    property bool checked: false
    property bool indeterminate: false
    property bool clickable: false
    property bool disabled: false
    property bool editable: false
    property bool appendable: false
    property bool removable: false
    property string appendPlaceholder: "New item"
    property url icon: ""
    property string tagMessage: ""
    property string tagVariant: "gray"
    property string searchTerm: ""
    property bool selected: false
    property bool line: false
    property real nodeWidth: 0
    property bool editing: false
    property bool adding: false
    readonly property bool hovered: !control.disabled && hover.hovered
    readonly property real indent: 24
    readonly property bool showActions: !control.disabled && (control.editable || control.appendable || control.removable)
                                        && (control.hovered || control.editing || control.adding)
    readonly property color textColor: control.disabled ? Theme.tree.itemTextDisabled
                                     : control.selected ? Theme.tree.itemTextSelected
                                     : control.hovered ? Theme.tree.itemTextHover
                                     : Theme.tree.itemTextEnabled
    readonly property color iconColor: control.disabled ? Theme.tree.itemIconDisabled
                                     : control.selected ? Theme.tree.itemIconSelected
                                     : control.hovered ? Theme.tree.itemIconHover
                                     : Theme.tree.itemIconEnabled
    readonly property string dropHint: control.owner && control.owner.dragState
                                       && control.owner.dragState.target === control.value
                                       ? control.owner.dragState.position : ""
    readonly property alias box: box
    readonly property alias __caret: caret
    readonly property alias content: content
    readonly property TextInput editField: control.__editInput
    readonly property TextInput addField: control.__addInput
    // The parts' inputs, written by the parts when they are made.
    property TextInput __editInput: null
    property TextInput __addInput: null
    // The node's own value goes to the owner, so a value that is no string is still found.
    readonly property var __key: TreeSupport.read(control.node, "value") !== undefined ? TreeSupport.read(control.node, "value")
                                                                                  : control.value
    // The share of the row that shows, 0 while hidden. A row alone moves it itself; a
    // tree binds it to its own motion, which follows the node and not the slot.
    property real __shown: control.hidden ? 0 : 1
    // How much of the add row shows, moved by the add row itself.
    property real __added: 0

    signal expandChanged(var detail)
    signal checkChanged(var detail)
    signal itemSelected(var detail)
    signal itemEdited(var detail)
    signal itemAdded(var detail)
    signal itemRemoved(var detail)

    function detail() {
        return { value: control.value, label: control.label }
    }

    function focusRow() {
        box.forceActiveFocus()
    }

    // Each report may reach a handler that removes the row, or its tree: what
    // is gone hands the tree nothing more.
    function toggleExpand() {
        if (!control.hasChild || !control.expandable)
            return
        const self = control
        control.expandChanged({ value: control.value, label: control.label, expanded: !control.expanded })
        if (Lifetime.alive(self) && control.owner && Lifetime.alive(control.owner))
            control.owner.toggleExpand(control.__key)
    }

    function setChecked(checked) {
        if (control.disabled)
            return
        const self = control
        control.checkChanged({ value: control.value, label: control.label, checked: checked })
        if (Lifetime.alive(self) && control.owner && Lifetime.alive(control.owner))
            control.owner.setChecked(control.__key, checked)
    }

    function select() {
        if (control.disabled || !control.clickable)
            return
        const self = control
        control.itemSelected({ value: control.value, label: control.label, checked: control.checked })
        if (Lifetime.alive(self) && control.owner && Lifetime.alive(control.owner))
            control.owner.select(control.__key)
    }

    function startEditing() {
        if (!control.editable || control.disabled)
            return
        editPart.active = true
        const field = control.__editInput
        field.text = control.label
        control.editing = true
        field.forceActiveFocus()
        field.selectAll()
    }

    function commitEdit() {
        if (!control.editing)
            return
        const text = control.__editInput.text.trim()
        const self = control
        control.editing = false
        if (!Lifetime.alive(self) || text === "" || text === control.label)
            return
        control.itemEdited({ value: control.value, label: text })
        if (Lifetime.alive(self) && control.owner && Lifetime.alive(control.owner))
            control.owner.editNode(control.__key, text)
    }

    function startAdding() {
        if (!control.appendable || control.disabled)
            return
        addPart.active = true
        const field = control.__addInput
        field.text = ""
        control.adding = true
        field.forceActiveFocus()
    }

    function commitAdd() {
        if (!control.adding)
            return
        const text = control.__addInput.text.trim()
        const self = control
        control.adding = false
        if (!Lifetime.alive(self) || text === "")
            return
        control.itemAdded({ parentValue: control.value, childLabel: text, childValue: "", childLevel: control.level + 1 })
        if (Lifetime.alive(self) && control.owner && Lifetime.alive(control.owner))
            control.owner.addChild(control.__key, text)
    }

    function remove() {
        if (!control.removable || control.disabled)
            return
        const self = control
        control.itemRemoved({ value: control.value, label: control.label })
        if (Lifetime.alive(self) && control.owner && Lifetime.alive(control.owner))
            control.owner.removeNode(control.__key)
    }

    function markup(text) {
        return TreeSupport.markup(text, control.searchTerm)
    }

    // Qt 6.4 has no expansion members on the accessibility object; newer ones do.
    function updateExpansionAccessibility(accessibility) {
        if (!accessibility || typeof accessibility.expanded !== "boolean")
            return
        accessibility.expanded = control.expanded
        accessibility.expandable = control.hasChild && control.expandable
    }

    function __keyPressed(event) {
        switch (event.key) {
        case Qt.Key_Space:
            if (control.checkable)
                control.setChecked(!control.checked)
            else
                control.select()
            break
        case Qt.Key_Return:
            control.select()
            break
        case Qt.Key_Right:
            if (control.hasChild && !control.expanded)
                control.toggleExpand()
            break
        case Qt.Key_Left:
            if (control.hasChild && control.expanded)
                control.toggleExpand()
            break
        case Qt.Key_Up:
        case Qt.Key_Down:
            if (control.owner)
                control.owner.navigate(control.__key, event.key === Qt.Key_Up ? -1 : 1)
            break
        case Qt.Key_Backtab:
            return !!control.owner && control.owner.treeRoot === true && TreeSupport.tabBack(control.owner, control)
        default:
            return false
        }
        return true
    }

    implicitWidth: control.nodeWidth > 0 ? control.nodeWidth
                                         : control.level * control.indent + Foundation.spacing4xsmall
                                           + content.implicitWidth + Foundation.spacing3xsmall
    implicitHeight: control.adding ? 2 * TreeSupport.rowHeight : TreeSupport.rowHeight
    width: control.implicitWidth
    height: control.__shown * (TreeSupport.rowHeight + control.__added)
    clip: control.height < control.implicitHeight

    onExpandedChanged: control.updateExpansionAccessibility(box.Accessible)
    onExpandableChanged: control.updateExpansionAccessibility(box.Accessible)
    onHasChildChanged: control.updateExpansionAccessibility(box.Accessible)
    onCheckableChanged: checkPart.active = checkPart.active || control.checkable
    onLineChanged: guidePart.active = guidePart.active || control.line
    onTagMessageChanged: tagPart.active = tagPart.active || control.tagMessage !== ""
    onShowActionsChanged: actionPart.active = actionPart.active || control.showActions
    onDropHintChanged: dropPart.active = dropPart.active || control.dropHint !== ""
    onDisabledChanged: TreeSupport.giveFocusUp(control)
    onNodeWidthChanged: TreeSupport.fitLabel(control, labelText)
    Component.onCompleted: {
        checkPart.active = control.checkable
        guidePart.active = control.line
        tagPart.active = control.tagMessage !== ""
        if (control.nodeWidth > 0)
            TreeSupport.fitLabel(control, labelText)
    }

    Behavior on __shown {
        enabled: !Theme.reducedMotion && control.owner === null
        NumberAnimation { duration: Foundation.transitionFast; easing.type: Easing.Linear }
    }

    FieldPart {
        id: guidePart

        source: "qrc:/qt/qml/Kyrane/Core/Tree/private/TreeGuides.qml"
        parentItem: control
        owner: control
    }

    Rectangle {
        id: box

        objectName: "box"
        x: control.level * control.indent
        width: control.nodeWidth > 0 ? control.nodeWidth - box.x : content.implicitWidth + 2 * Foundation.spacing4xsmall
        height: TreeSupport.rowHeight
        radius: Foundation.borderRadiusSmall
        color: control.selected ? Theme.tree.itemBackgroundSelected
             : control.hovered ? Theme.tree.itemBackgroundHover
             : "transparent"
        border.width: 1
        border.color: box.activeFocus ? Theme.tree.focusoutline : "transparent"
        // Until a focused row has given its focus up: Qt keeps the Tab stop of the focused item.
        activeFocusOnTab: !control.disabled || box.activeFocus

        Accessible.role: Accessible.TreeItem
        Accessible.name: control.label
        Accessible.selected: control.selected
        Accessible.checkable: control.checkable
        Accessible.checked: control.checked
        Accessible.checkStateMixed: control.indeterminate
        Accessible.description: control.hasChild ? (control.expanded ? "Expanded" : "Collapsed") : ""
        Accessible.focusable: !control.disabled
        Accessible.focused: box.activeFocus
        Accessible.ignored: control.hidden
        Accessible.onPressAction: {
            box.forceActiveFocus()
            control.select()
        }
        Accessible.onToggleAction: {
            if (control.checkable)
                control.setChecked(!control.checked)
            else if (control.hasChild)
                control.toggleExpand()
        }

        Keys.onPressed: (event) => { event.accepted = !control.disabled && control.__keyPressed(event) }
        Component.onCompleted: control.updateExpansionAccessibility(box.Accessible)

        HoverHandler {
            id: hover

            enabled: !control.disabled
            cursorShape: control.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        TapHandler {
            enabled: !control.disabled
            onTapped: {
                const self = control
                box.forceActiveFocus()
                if (Lifetime.alive(self))
                    control.select()
            }
        }

        TapHandler {
            enabled: !control.disabled
            acceptedButtons: Qt.LeftButton
            onDoubleTapped: control.toggleExpand()
        }

        DragHandler {
            id: drag

            // The node the drag began on: the row may show another one before it ends.
            property string dragged: ""

            target: null
            enabled: !control.disabled && !!control.owner && control.owner.draggable === true
            onCentroidChanged: TreeSupport.dragMoved(control, drag)
            // A 6.4 handler disabled under a drag hears no more moves but stays active to the release.
            onEnabledChanged: TreeSupport.dragMoved(control, drag)
            onActiveChanged: TreeSupport.dragEnded(control, drag)
            onCanceled: TreeSupport.dragEnded(control, drag)
        }

        Row {
            id: content

            objectName: "content"
            x: Foundation.spacing4xsmall
            anchors.verticalCenter: parent.verticalCenter
            // Every part is centred on its own: the check box's field row is taller than its box.
            spacing: Foundation.spacing3xsmall

            Item {
                id: caretSlot

                objectName: "caretSlot"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16

                KyIcon {
                    id: caret

                    objectName: "caret"
                    anchors.centerIn: parent
                    visible: control.hasChild && control.expandable
                    size: "medium"
                    source: control.expanded ? Icons.treeCaretDown : Icons.treeCaretRight
                    color: Theme.tree.caretIconEnabled
                    selectable: !control.disabled
                    onSelected: control.toggleExpand()
                    onVisibleChanged: {
                        if (caret.activeFocus)
                            TreeSupport.leavePart(control, caret)
                    }
                }
            }

            KyIcon {
                id: glyph

                objectName: "glyph"
                anchors.verticalCenter: parent.verticalCenter
                visible: String(control.icon) !== ""
                size: "medium"
                // Named beside the document that declared the row (the tree's, for its own rows).
                source: Qt.resolvedUrl(control.icon, control)
                color: control.iconColor
            }

            Text {
                id: labelText

                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                visible: !control.editing
                text: control.markup(control.label)
                // The markup is entities and one bold run: styled text lays it out without a
                // rich-text document per row.
                textFormat: Text.StyledText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: control.textColor
            }
        }

        FieldPart {
            id: checkPart

            source: "qrc:/qt/qml/Kyrane/Core/Tree/private/TreeCheck.qml"
            parentItem: content
            owner: control
            before: glyph
        }

        FieldPart {
            id: editPart

            source: "qrc:/qt/qml/Kyrane/Core/Tree/private/TreeEditField.qml"
            parentItem: content
            owner: control
            before: labelText
        }

        FieldPart {
            id: tagPart

            source: "qrc:/qt/qml/Kyrane/Core/Tree/private/TreeTag.qml"
            parentItem: content
            owner: control
            before: actionPart.item
        }

        FieldPart {
            id: actionPart

            source: "qrc:/qt/qml/Kyrane/Core/Tree/private/TreeActions.qml"
            parentItem: content
            owner: control
        }
    }

    FieldPart {
        id: addPart

        source: "qrc:/qt/qml/Kyrane/Core/Tree/private/TreeAddRow.qml"
        parentItem: control
        owner: control
    }

    FieldPart {
        id: dropPart

        source: "qrc:/qt/qml/Kyrane/Core/Tree/private/TreeDropHint.qml"
        parentItem: control
        owner: control
    }
}
