pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Templates
import Kyrane.Core.Popup
import Kyrane.Core.Tag
import Kyrane.Core.Spinner
import Kyrane.Core.Empty
import Kyrane.Core.Tree
import Kyrane.Core.TreeSelect
import "private"

// A form field whose choices are a KyTree, in a popup under the box or, with
// `appendParent`, in a frame under it. Field and tree keep one model: each
// copies the other's `nodes` when it changes.
KyFieldFrame {
    id: control

    property var nodes: []
    property bool checkable: false
    property bool clearable: false
    property var defaultValue: ""
    property string placeholder: ""
    property string status: "default"
    property bool expandable: false
    property bool expandAll: false
    property bool line: false
    property bool loading: false
    property int maxTagCount: 0
    property real nodeWidth: 0
    property bool appendParent: false
    property bool readonly: false
    property var selectedItem: []
    property string searchTerm: ""
    property bool silent: false
    readonly property bool isOpen: control.appendParent || popup.visible
    readonly property bool hasFocus: search.activeFocus || popup.visible
    readonly property bool hovered: hover.hovered
    readonly property var selectedValues: control.__picks.map((item) => item.value)
    readonly property string selectedLabel: control.__picks.length > 0 ? TreeSelectSupport.textOf(control.__picks[0].label) : ""
    readonly property bool showsErrorBorder: control.status === "error" || control.invalid
    readonly property KyTree tree: tree
    readonly property color borderColor: control.disabled ? Theme.semantic.borderSubtlest
                                       : control.showsErrorBorder ? Theme.semantic.borderError
                                       : control.hasFocus ? Theme.semantic.borderBrandDefault
                                       : control.hovered ? Theme.semantic.borderDefault
                                       : Theme.semantic.borderSubtle
    readonly property alias popup: popup
    readonly property alias box: box
    readonly property alias searchField: search
    readonly property bool __showClear: control.clearable && control.__picks.length > 0
    readonly property bool __inert: control.disabled || control.readonly
    // The selection as the field reads it: a host may write anything to `selectedItem`.
    readonly property var __picks: TreeSelectSupport.picks(control.selectedItem)

    // A host may handle any change below, or a report, by removing the field:
    // it is then written on as an object only, and asked nothing more.
    function setValue(values) {
        const wanted = TreeSelectSupport.wanted(values)
        const self = control
        if (control.checkable) {
            self.silent = true
            if (!Lifetime.alive(self))
                return
            const copy = tree.clone()
            if (copy) {
                TreeSelectSupport.clearChecks(tree, copy)
                tree.nodes = copy
                for (let i = 0; i < wanted.length && Lifetime.alive(self); ++i)
                    tree.setChecked(wanted[i], true)
            }
            self.silent = false
            if (Lifetime.alive(self))
                self.updateSelectedFromChecked()
            return
        }
        const record = wanted.length > 0 ? tree.findNode(wanted[0]) : null
        const treeItem = tree
        self.selectedItem = record ? [{ value: record.value, label: record.label }] : []
        treeItem.selectedValue = record ? record.value : ""
    }

    function clearValue() {
        if (control.__inert)
            return
        const self = control
        const treeItem = tree
        if (control.checkable) {
            const copy = tree.clone()
            if (copy) {
                TreeSelectSupport.clearChecks(tree, copy)
                tree.nodes = copy
            }
        }
        self.selectedItem = []
        treeItem.selectedValue = ""
        self.searchTerm = ""
        self.touched = true
        if (Lifetime.alive(self))
            self.report()
    }

    function open() {
        if (control.__inert || control.appendParent)
            return
        const self = control
        const list = popup
        list.open()
        // Refused beside a box that is not shown.
        if (Lifetime.alive(self) && list.visible)
            self.touched = true
    }

    function close() {
        popup.close()
    }

    function setFocus() {
        search.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        const self = control
        const list = popup
        search.focus = false
        if (Lifetime.alive(self))
            list.close()
    }

    // The value last, for the `changed` it sends; a handler of any of these
    // changes may remove the field, which is then asked nothing more.
    function reset() {
        const self = control
        self.touched = false
        self.submitted = false
        self.customError = false
        if (Lifetime.alive(self))
            self.applyDefault()
    }

    function removeItem(value) {
        if (control.checkable) {
            tree.setChecked(value, false)
            return
        }
        const self = control
        const treeItem = tree
        self.selectedItem = []
        treeItem.selectedValue = ""
        self.touched = true
        if (Lifetime.alive(self))
            self.report()
    }

    function updateSelectedFromChecked() {
        control.selectedItem = TreeSelectSupport.topChecked(tree.nodes)
    }

    function applyDefault() {
        control.setValue(TreeSelectSupport.defaultList(control.defaultValue))
    }

    function __tapBox() {
        const self = control
        search.forceActiveFocus(Qt.MouseFocusReason)
        if (!Lifetime.alive(self) || control.appendParent)
            return
        if (popup.visible)
            popup.close()
        else
            control.open()
    }

    function report() {
        control.changed(control.detail())
    }

    function computeStatus() {
        if (control.disabled || control.readonly)
            return ""
        if (control.customError)
            return "custom"
        if (control.required && control.__picks.length === 0)
            return "valueMissing"
        return ""
    }

    function currentStatus() {
        return control.computeStatus()
    }

    function detail() {
        return {
            selectedItem: TreeSelectSupport.picks(control.selectedItem),
            isValid: control.computeStatus() === ""
        }
    }

    value: control.checkable ? control.selectedValues
                             : control.__picks.length > 0 ? control.__picks[0].value : ""
    preferredWidth: 240
    validStatus: control.computeStatus()

    onNodesChanged: {
        if (!TreeSelectSupport.same(tree.nodes, control.nodes))
            tree.nodes = control.nodes
    }
    onDefaultValueChanged: {
        if (control.ready)
            control.applyDefault()
    }
    onCheckableChanged: {
        if (control.ready)
            control.clearValue()
    }
    Component.onCompleted: TreeSelectSupport.start(control, tree)

    Rectangle {
        id: box

        objectName: "box"
        width: parent.width
        height: Math.max(control.controlHeight, tagRow.implicitHeight + 2 * Foundation.spacing3xsmall)
        radius: control.cornerRadius
        color: control.disabled ? Theme.semantic.backgroundBold : Theme.semantic.backgroundDefault
        border.width: 1
        border.color: control.borderColor

        HoverHandler {
            id: hover

            enabled: !control.disabled
            cursorShape: control.__inert ? Qt.ArrowCursor : Qt.PointingHandCursor
        }

        // Taps over the box and the field in it, watched from the window's
        // events: a host may remove the field on the press's focus change, and
        // Qt 6.4's TapHandler warns at the release of an item out of its window.
        AnchorWatch {
            target: box
            tapEnabled: !control.__inert
            onTapped: control.__tapBox()
        }

        Flow {
            id: tagRow

            objectName: "tagRow"
            x: control.sidePadding
            y: Foundation.spacing3xsmall
            width: box.width - 2 * control.sidePadding - 24 - (control.__showClear ? 20 : 0)
            spacing: Foundation.spacing3xsmall

            Repeater {
                model: control.checkable ? TreeSelectSupport.shownTags(control.__picks, control.maxTagCount) : []

                KyTag {
                    id: tag

                    required property var modelData
                    // A tag wider than its row shows its text cut with an ellipsis, so it
                    // stays in the box, clear of the marks; its name keeps the whole text.
                    readonly property TextMetrics fit: TextMetrics {
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        text: tag.modelData.text
                        elide: Text.ElideRight
                        elideWidth: Math.floor(tagRow.width - 2 * Foundation.spacingXsmall
                                               - (tag.removable ? Foundation.spacing3xsmall + 10 : 0))
                    }

                    size: "small"
                    text: tag.fit.elidedText
                    removable: !control.__inert
                    Accessible.name: tag.modelData.text
                    onRemoved: control.removeItem(control.__picks[tag.modelData.at].value)
                }
            }

            KyTag {
                objectName: "countTag"
                readonly property int folded: TreeSelectSupport.foldedCount(control.__picks, control.maxTagCount)

                visible: control.checkable && folded > 0
                size: "small"
                text: "+" + folded
            }

            TextInput {
                id: search

                objectName: "search"
                width: search.text !== "" ? Math.max(40, Math.min(tagRow.width, search.contentWidth + 8))
                     : control.checkable && control.__picks.length > 0 ? 40 : tagRow.width
                height: control.controlHeight - 2 * Foundation.spacing3xsmall
                verticalAlignment: TextInput.AlignVCenter
                enabled: !control.__inert
                activeFocusOnTab: true
                selectByMouse: true
                clip: true
                font.family: Theme.fontFamily
                font.pixelSize: control.fontPixelSize
                color: Theme.semantic.textDefault

                // Escape with no list open goes on to the layer the field is in.
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Escape && popup.visible) {
                        popup.close()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Down) {
                        control.open()
                        event.accepted = true
                    }
                }
                onTextChanged: {
                    const self = control
                    control.searchTerm = search.text
                    if (Lifetime.alive(self) && search.text !== "" && !popup.visible && !control.appendParent
                            && search.activeFocus)
                        control.open()
                }
                onActiveFocusChanged: {
                    const self = control
                    if (search.activeFocus) {
                        control.touched = true
                        if (Lifetime.alive(self))
                            self.focused(self.detail())
                        return
                    }
                    control.blured(control.detail())
                    if (Lifetime.alive(self) && !popup.visible)
                        search.text = ""
                }

                Text {
                    objectName: "placeholder"
                    anchors.fill: parent
                    visible: search.text === ""
                    text: !control.checkable && control.selectedLabel !== "" ? control.selectedLabel
                        : control.__picks.length === 0 ? control.placeholder : ""
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font: search.font
                    color: !control.checkable && control.selectedLabel !== "" ? Theme.semantic.textDefault
                                                                             : Theme.semantic.textSubtlest
                }
            }
        }

        KyIcon {
            objectName: "clear"
            x: chevron.x - Foundation.spacing3xsmall - width
            anchors.verticalCenter: parent.verticalCenter
            visible: control.__showClear && !control.__inert
            source: Icons.selectClear
            size: control.iconSize
            selectable: true
            color: Theme.semantic.iconSubtler
            onSelected: control.clearValue()
        }

        KyIcon {
            id: chevron

            objectName: "chevron"
            x: box.width - control.sidePadding - width
            anchors.verticalCenter: parent.verticalCenter
            source: Icons.selectAngleDown
            size: control.iconSize
            color: control.disabled ? Theme.semantic.iconSubtlest : Theme.semantic.iconDefault
            rotation: control.isOpen ? 180 : 0
        }
    }

    Item {
        id: host

        objectName: "treeHost"
        y: box.height + (control.appendParent ? Foundation.spacing3xsmall : 0)
        width: parent.width
        height: control.appendParent ? frame.implicitHeight : 0
        clip: true
        visible: control.appendParent

        Rectangle {
            id: frame

            objectName: "treeFrame"
            width: host.width
            implicitHeight: treeColumn.implicitHeight + 2 * Foundation.spacingXsmall
            height: frame.implicitHeight
            radius: control.cornerRadius
            color: Theme.treeSelect.treeselectBackgroundEnabled
            border.width: 1
            border.color: Theme.semantic.borderSubtle

            // Moves into the popup's scroll body while the popup shows. Only one of its
            // three children shows at a time, so its height is that child's, known at once.
            Item {
                id: treeColumn

                readonly property bool inPopup: treeColumn.parent !== frame

                objectName: "treeColumn"
                x: treeColumn.inPopup ? 0 : Foundation.spacingXsmall
                y: treeColumn.inPopup ? 0 : Foundation.spacingXsmall
                width: treeColumn.inPopup ? treeColumn.parent.width : frame.width - 2 * Foundation.spacingXsmall
                implicitWidth: control.loading ? spinner.implicitWidth : tree.rows.length > 0 ? tree.implicitWidth : empty.implicitWidth
                implicitHeight: control.loading ? spinner.implicitHeight
                              : tree.rows.length > 0 ? tree.implicitHeight : empty.implicitHeight
                height: treeColumn.implicitHeight
                // Inert to the user while the field is; the code paths stay.
                enabled: !control.__inert

                KyTree {
                    id: tree

                    objectName: "tree"
                    nodes: control.nodes
                    checkable: control.checkable
                    clickable: !control.checkable
                    expandable: control.expandable
                    expandAll: control.expandAll
                    line: control.line
                    nodeWidth: control.nodeWidth
                    searchTerm: control.searchTerm
                    visible: !control.loading && tree.rows.length > 0

                    onNodesChanged: {
                        const self = control
                        if (!TreeSelectSupport.same(control.nodes, tree.nodes))
                            control.nodes = tree.nodes
                        if (Lifetime.alive(self) && control.checkable)
                            control.updateSelectedFromChecked()
                    }
                    onItemChecked: {
                        const self = control
                                        control.updateSelectedFromChecked()
                        if (!Lifetime.alive(self) || self.silent)
                            return
                        self.touched = true
                        if (Lifetime.alive(self))
                            self.report()
                    }
                    onItemSelected: (detail) => {
                        if (control.checkable)
                            return
                        const self = control
                                        const field = search
                        const list = popup
                        self.selectedItem = [{ value: detail.value, label: detail.label }]
                        self.touched = true
                        self.searchTerm = ""
                        field.text = ""
                        if (!Lifetime.alive(self))
                            return
                        self.report()
                        if (Lifetime.alive(self))
                            list.close()
                    }
                }

                KySpinner {
                    id: spinner

                    objectName: "spinner"
                    visible: control.loading
                    size: "medium"
                }

                KyEmpty {
                    id: empty

                    objectName: "empty"
                    visible: !control.loading && tree.rows.length === 0
                }
            }
        }
    }

    KyAnchoredPopup {
        id: popup

        objectName: "treePopup"
        anchor: box
        placement: "bottom-start"
        matchWidth: true
        padding: Foundation.spacingXsmall
        implicitHeight: control.appendParent ? 2 * Foundation.spacingXsmall
                                             : Math.min(300, treeColumn.implicitHeight + 2 * Foundation.spacingXsmall)
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent

        Flickable {
            id: scrollBody

            objectName: "scrollBody"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            contentWidth: scrollBody.width
            contentHeight: treeColumn.implicitHeight
        }

        onVisibleChanged: {
            treeColumn.parent = popup.visible ? scrollBody.contentItem : frame
            if (!popup.visible)
                search.text = ""
        }
    }
}
