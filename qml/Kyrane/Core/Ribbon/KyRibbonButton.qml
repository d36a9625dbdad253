import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtQuick.Templates as T
import Kyrane.Core.Theme

// The command control of the ribbon. Large (media above a two-line caption)
// directly in a group; compact (media beside one line) in a column, or
// without media or text. Every activation, checked change and interaction is
// reported on the button and on the ribbon that owns its tab.
T.Button {
    id: control

    readonly property bool ribbonCommand: true
    property string commandId
    property bool disabled: false
    property string tooltip
    property url imageSource
    property real imageWidth: control._vertical ? 28 : 16
    property real imageHeight: control._vertical ? 28 : 16
    property int imageFillMode: Image.PreserveAspectFit
    property size imageSourceSize: Qt.size(0, 0)
    property bool imageAsynchronous: true
    property bool imageCache: true
    readonly property int imageStatus: image.status
    readonly property real imageProgress: image.progress

    readonly property bool _inColumn: {
        for (let item = control.parent; item; item = item.parent) {
            if (item instanceof KyRibbonColumn)
                return true
            if (item instanceof KyRibbonGroup)
                return false
            if (item === control.parent && item instanceof Column)
                return true
        }
        return false
    }
    readonly property bool _vertical: !control._inColumn && control._hasMedia && control.text !== ""
    readonly property bool _hasImage: String(control.imageSource) !== ""
    readonly property bool _hasIcon: String(control.icon.source) !== "" || control.icon.name !== ""
    readonly property bool _hasMedia: control._hasImage || control._hasIcon
    readonly property real _mediaWidth: control._hasImage ? Math.max(0, control.imageWidth)
                                      : control._hasIcon ? Math.max(0, control.icon.width) : 0
    readonly property real _mediaHeight: control._hasImage ? Math.max(0, control.imageHeight)
                                       : control._hasIcon ? Math.max(0, control.icon.height) : 0
    property string _source: "interaction"
    property bool _ready: false

    readonly property bool _plainColumn: control.parent instanceof Column
    readonly property real _gap: control._hasMedia && control.text !== "" ? (control._vertical ? 4 : 6) : 0
    // Two full lines are always reserved, so wrapping never moves the media.
    readonly property real _captionHeight: control._vertical ? 2 * Math.ceil(metrics.ascent + metrics.descent)
                                                             : caption.implicitHeight

    signal triggered(var detail)
    signal checkedStateChanged(var detail)
    signal interaction(var detail)

    enabled: !control.disabled && (!control.action || control.action.enabled)
    hoverEnabled: true
    padding: 8
    topPadding: control._vertical ? 6 : 3
    bottomPadding: control._vertical ? 6 : 3
    font.family: Theme.fontFamily
    font.pixelSize: 12
    // Never read icon.source or icon.name here: the icon notifies as one value,
    // so such a binding would loop when a pack replaces the source.
    icon.width: !control._inColumn && control.text !== "" ? 28 : 16
    icon.height: !control._inColumn && control.text !== "" ? 28 : 16
    icon.color: control.enabled ? Theme.button.borderlessIconEnabled : Theme.button.defaultIconDisabled

    implicitWidth: control._vertical
                   ? Math.max(64, control._mediaWidth + control.leftPadding + control.rightPadding,
                              Math.min(104, caption.implicitWidth + control.leftPadding + control.rightPadding))
                   : Math.max(control.text !== "" ? 64 : 28, control._mediaWidth + control.leftPadding + control.rightPadding,
                              Math.min(200, block.implicitWidth + control.leftPadding + control.rightPadding))
    implicitHeight: Math.max(control._vertical ? 72 : 24,
                             block.implicitHeight + control.topPadding + control.bottomPadding)
    // In a plain Column every ribbon command takes the widest one's width.
    width: control._plainColumn ? control._columnWidth() : control.implicitWidth
    x: control._plainColumn ? (control.parent.width - control.width) / 2 : 0

    Layout.fillWidth: true
    Layout.fillHeight: control._vertical
    Layout.minimumWidth: control.implicitWidth
    Layout.minimumHeight: control.implicitHeight
    Layout.alignment: Qt.AlignCenter

    Accessible.name: control.text !== "" ? control.text : control.tooltip

    Component.onCompleted: control._ready = true
    // The template follows the Action's enabled from C++ after any binding of
    // ours has run, so the button's own switch is put back here.
    onEnabledChanged: {
        if (control.enabled && control.disabled)
            control.enabled = false
    }
    onDisabledChanged: control.enabled = !control.disabled && (!control.action || control.action.enabled)
    onActionChanged: control.enabled = !control.disabled && (!control.action || control.action.enabled)

    onClicked: {
        // A button bound to an Action reports through the Action's signal.
        if (!control.action)
            control.reportTrigger(control._source)
    }
    onCheckedChanged: {
        if (!control._ready)
            return
        const detail = control.detail("state")
        control.checkedStateChanged(detail)
        const owner = control.context().owner
        if (owner && (!control.action || owner.actionReporter(control, null)))
            owner.commandChecked(detail)
    }
    onPressed: control.reportInteraction("pressed", true)
    onReleased: control.reportInteraction("released", false)
    onCanceled: control.reportInteraction("canceled", false)
    onHoveredChanged: {
        if (control.hovered)
            control._makeCursor()
        const shown = control.hovered && (control.tooltip !== "" || caption.truncated)
        if (shown) {
            control.ToolTip.delay = 500
            control.ToolTip.text = control.tooltip !== "" ? control.tooltip : control.text
        }
        if (shown || control.ToolTip.visible)
            control.ToolTip.visible = shown
        control.reportInteraction("hovered", control.hovered)
    }
    onActiveFocusChanged: {
        control.reportInteraction("focused", control.activeFocus)
        const tab = control.context().tab
        if (control.activeFocus && tab)
            tab.ensureVisible(control)
    }

    Connections {
        target: control.action
        function onTriggered(source) {
            const owner = control.context().owner
            if (owner && !owner.actionReporter(control, source))
                return
            control.reportTrigger(source === control ? control._source : "action")
        }
    }

    function context() {
        let groupId = ""
        let tab = null
        for (let item = control.parent; item; item = item.parent) {
            if (item instanceof KyRibbonGroup)
                groupId = item.groupId
            if (item instanceof KyRibbonTab) {
                tab = item
                break
            }
        }
        return { owner: tab && tab.owner ? tab.owner : null, tab: tab,
                 tabId: tab ? tab.tabId : "", groupId: groupId }
    }

    function detail(source) {
        const context = control.context()
        return { commandId: control.commandId, tabId: context.tabId, groupId: context.groupId,
                 text: control.text, checked: control.checked, source: source }
    }

    function reportTrigger(source) {
        const detail = control.detail(source)
        control.triggered(detail)
        const owner = control.context().owner
        if (!owner)
            return
        if (control.action && !owner.actionReporter(control, source === "action" ? null : control))
            return
        owner.commandTriggered(detail)
    }

    function reportInteraction(kind, value) {
        if (!control._ready)
            return
        const detail = control.detail("interaction")
        detail.kind = kind
        detail.value = value
        control.interaction(detail)
        const owner = control.context().owner
        if (owner)
            owner.commandInteraction(detail)
    }

    // The template button of this Qt has no click(): press, toggle or run the
    // Action, emit clicked and release, as a user click does.
    function trigger() {
        if (!control.enabled || !control.visible)
            return false
        control._source = "api"
        control.reportInteraction("pressed", true)
        if (control.action) {
            control.action.trigger(control)
        } else {
            if (control.checkable && !(control.autoExclusive && control.checked))
                control.checked = !control.checked
            control.clicked()
        }
        control.reportInteraction("released", false)
        control._source = "interaction"
        return true
    }

    function _columnWidth() {
        let widest = control.implicitWidth
        const items = control.parent.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].ribbonCommand === true && items[i].visible)
                widest = Math.max(widest, items[i].implicitWidth)
        }
        return widest
    }

    function _makeCursor() {
        if (!control._cursor)
            control._cursor = Qt.createComponent("private/CommandCursor.qml").createObject(control, { button: control })
    }
    property var _cursor: null

    FontMetrics {
        id: metrics
        font: control.font
    }

    background: Rectangle {
        objectName: "ribbon-command-background"
        implicitWidth: 0
        implicitHeight: 0
        radius: 4
        color: !control.enabled ? "transparent"
             : control.down ? Theme.button.borderlessBackgroundActive
             : control.checked ? Theme.semantic.backgroundBrandDefault
             : control.hovered ? Theme.button.borderlessBackgroundHover
             : "transparent"
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.semantic.focusOutline
                    : control.checked ? Theme.semantic.borderBrandBold
                    : control.enabled && (control.hovered || control.down) ? Theme.semantic.borderSubtle
                    : "transparent"

        Behavior on color {
            enabled: !Theme.reducedMotion
            ColorAnimation { duration: 100 }
        }
    }

    // A plain child rather than the deferred contentItem, so the parts keep their ids.
    Item {
        id: block
        objectName: "ribbon-command-content"
        x: control.leftPadding + (control.availableWidth - block.width) / 2
        y: control.topPadding + (control.availableHeight - block.height) / 2
        implicitWidth: control._vertical ? Math.max(caption.implicitWidth, control._mediaWidth)
                                         : (control.text !== "" ? caption.implicitWidth : 0)
                                           + control._mediaWidth + control._gap
        implicitHeight: control._vertical
                        ? control._mediaHeight + control._captionHeight + control._gap
                        : Math.max(control._mediaHeight, control.text !== "" ? caption.implicitHeight : 0)
        width: Math.max(0, Math.min(block.implicitWidth, control.availableWidth))
        height: block.implicitHeight

        Item {
            id: media
            width: control._mediaWidth
            height: control._mediaHeight
            x: control._vertical ? (block.width - media.width) / 2 : 0
            y: control._vertical ? (block.height - control._captionHeight - control._gap - media.height) / 2
                                 : (block.height - media.height) / 2

            IconImage {
                objectName: "ribbon-command-icon"
                anchors.fill: parent
                visible: control._hasIcon && !control._hasImage
                source: control.icon.source
                name: control.icon.name
                sourceSize.width: media.width
                sourceSize.height: media.height
                readonly property bool colored: Icons.isColored(control.icon.source)
                color: colored ? "transparent" : control.icon.color
                opacity: !control.enabled && colored ? 0.4 : 1
            }

            Image {
                id: image
                objectName: "ribbon-command-image"
                anchors.fill: parent
                visible: control._hasImage
                source: control.imageSource
                sourceSize.width: control.imageSourceSize.width
                sourceSize.height: control.imageSourceSize.height
                fillMode: control.imageFillMode
                asynchronous: control.imageAsynchronous
                cache: control.imageCache
                horizontalAlignment: Image.AlignHCenter
                verticalAlignment: Image.AlignVCenter
                clip: true
                mipmap: true
                opacity: control.enabled ? 1 : 0.4
            }
        }

        Text {
            id: caption
            objectName: "ribbon-command-text"
            visible: control.text !== ""
            x: control._vertical || !control._hasMedia ? 0 : control._mediaWidth + control._gap
            width: Math.max(0, block.width - caption.x)
            height: control._captionHeight
            y: control._vertical ? block.height - control._captionHeight : (block.height - caption.height) / 2
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            color: control.enabled ? Theme.button.borderlessTextEnabled : Theme.button.defaultTextDisabled
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: control._vertical ? Text.AlignTop : Text.AlignVCenter
            wrapMode: control._vertical ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
            maximumLineCount: control._vertical ? 2 : 1
            elide: Text.ElideRight
        }
    }
}
