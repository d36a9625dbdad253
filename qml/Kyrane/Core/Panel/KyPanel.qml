import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Icon
import "private/PanelFit.js" as PanelFit

// A titled region. Alone it is a framed box; in a KyPanelGroup the group sizes and
// places it and the panel only keeps its presentation, its events and its flyout.
Item {
    id: control

    property string title: ""
    property string panelId: ""
    property url icon
    property bool pinnable: true
    property bool pinVisible: true
    property bool pinned: true
    property bool collapsible: true
    property bool collapseVisible: true
    property bool collapsed: false
    property bool closable: false
    property bool closeVisible: true
    property bool resizeHandleVisible: true
    property string collapseDirection: "left"
    property url pinnedIcon
    property url unpinnedIcon
    property url collapseIcon
    property url expandIcon
    property bool headerVisible: true
    property alias actions: actionsSlot.data
    default property alias content: bodySlot.data
    property real preferredSize: 0
    property real minimumSize: 80
    property real maximumSize: 0
    property bool resizable: true
    property real padding: 0

    // Written by the group.
    property var owner: null
    property real size: 0
    property bool custom: false
    property real basisSize: 0

    readonly property bool panelMember: true
    readonly property string direction: control.collapseDirection === "right" || control.collapseDirection === "top"
                                        || control.collapseDirection === "bottom" ? control.collapseDirection : "left"
    readonly property real directionRotation: control.direction === "right" ? 180 : control.direction === "top" ? 90
                                              : control.direction === "bottom" ? -90 : 0
    readonly property bool docked: settled.pinned && !settled.collapsed
    readonly property bool inGroup: control.owner !== null && control.owner !== undefined
    readonly property bool sideways: !control.docked && (control.direction === "left" || control.direction === "right")
    readonly property real headerThickness: Foundation.headerSmall
    readonly property real expandExtent: Foundation.componentSmall
    readonly property real stripExtent: settled.collapsed ? (control.collapseVisible ? control.expandExtent : 0)
                                                          : control.headerThickness
    readonly property real bodyHeight: control.inGroup ? 0 : bodySlot.childrenRect.height
    readonly property Item flyoutItem: flyout
    readonly property Item expandButton: expandButtonIcon
    readonly property string pinSvg: "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\" fill=\"currentColor\">"
        + "<path d=\"M10.2 1.2 14.8 5.8 13 6.3 10.4 8.9 10.7 12.4 9.7 13.4 6.6 10.3 2.5 14.4 1.6 13.5 5.7 9.4 2.6 6.3 3.6 5.3 7.1 5.6 9.7 3z\"/></svg>"

    property bool flyoutOpen: false
    property bool complete: false
    property string actionSource: "property"
    property Item savedFocus: null

    readonly property Timer followAnchor: Timer {
        interval: 16
        repeat: true
        running: control.flyoutOpen
        onTriggered: control.positionFlyout()
    }
    readonly property Timer hoverOpen: Timer {
        interval: 300
        onTriggered: control.show()
    }
    readonly property Timer hoverClose: Timer {
        interval: 400
        onTriggered: {
            if (!panelHeader.stripHovered && !flyoutHover.hovered)
                control.hide()
        }
    }

    signal closed()
    signal resized(real size)
    signal shown()
    signal hidden()
    signal pinToggled(var detail)
    signal collapseToggled(var detail)

    implicitWidth: settled.collapsed ? control.stripExtent : control.sideways ? control.headerThickness : 240
    implicitHeight: settled.collapsed ? control.stripExtent
                  : control.inGroup || !control.docked ? control.headerThickness
                  : (control.headerVisible ? control.headerThickness : 0) + control.bodyHeight + 2 * control.padding + 2

    Accessible.role: Accessible.Pane
    Accessible.name: control.title

    // A host may handle any change below by removing the panel: it is then
    // written on as an object only, and asked nothing more.
    function setPin(value, source) {
        const self = control
        self.actionSource = source === undefined || source === null || source === "" ? "api" : OutsideData.text(source, "api")
        self.pinned = value !== false
        self.actionSource = "property"
    }

    function setCollapse(value, source) {
        const self = control
        self.actionSource = source === undefined || source === null || source === "" ? "api" : OutsideData.text(source, "api")
        self.collapsed = value !== false
        self.actionSource = "property"
    }

    function toggle() {
        control.setCollapse(!control.collapsed)
    }

    // Closes the panel itself, also while its page is hidden.
    function setClose() {
        if (!ShownArea.ownVisible(control))
            return
        const seen = control.visible
        const self = control
        control.visible = false
        // Hidden already with its page, it changed no visibility the group hears.
        if (!seen && Lifetime.alive(self))
            control.askLayout("visibility")
        if (Lifetime.alive(self))
            self.closed()
    }

    function show() {
        if (control.pinned || control.collapsed || !control.visible || control.flyoutOpen || !flyout.parent)
            return
        const self = control
        control.positionFlyout()
        self.savedFocus = control.Window.window ? control.Window.window.activeFocusItem : null
        self.flyoutOpen = true
        if (!Lifetime.alive(self))
            return
        flyout.forceActiveFocus(Qt.OtherFocusReason)
        if (Lifetime.alive(self))
            self.shown()
    }

    function hide() {
        control.hoverOpen.stop()
        if (!control.flyoutOpen)
            return
        const self = control
        const hadFocus = flyout.activeFocus
        const saved = control.savedFocus
        self.flyoutOpen = false
        if (hadFocus && saved && saved.visible && saved.enabled)
            saved.forceActiveFocus(Qt.OtherFocusReason)
        self.savedFocus = null
        if (Lifetime.alive(self))
            self.hidden()
    }

    function toggleFlyout() {
        if (control.flyoutOpen)
            control.hide()
        else
            control.show()
    }

    function positionFlyout() {
        const host = flyout.parent
        if (!host)
            return
        const corner = frame.mapToItem(host, 0, 0)
        const rect = PanelFit.flyoutRect(control.direction, corner.x, corner.y, frame.width, frame.height,
                                         host.width, host.height,
                                         PanelFit.flyoutExtent(control.minimumSize, control.size, control.preferredSize))
        flyout.x = rect.x
        flyout.y = rect.y
        flyout.width = rect.width
        flyout.height = rect.height
    }

    function emitStateChange(kind, source, previous) {
        if (kind === "pin") {
            control.pinToggled({ panelId: control.panelId, pinned: control.pinned, previousPinned: previous,
                                 collapseDirection: control.direction, source: source })
        } else {
            control.collapseToggled({ panelId: control.panelId, collapsed: control.collapsed, previousCollapsed: previous,
                                      collapseDirection: control.direction, source: source })
        }
    }

    // The group reports pin and collapse changes itself after a restore.
    function reportsOwnEvents() {
        return control.complete && !(control.inGroup && control.owner.restoring === true)
    }

    function askLayout(reason) {
        if (control.inGroup && typeof control.owner.layout === "function")
            control.owner.layout(reason)
    }

    // A pin or collapse change closes an open flyout, before completion as after.
    onPinnedChanged: {
        const self = control
        if (control.pinned)
            control.hide()
        if (!Lifetime.alive(self))
            return
        // The members derived from it move with it.
        settled.pinned = control.pinned
        if (!Lifetime.alive(self))
            return
        control.askLayout("pin")
        if (Lifetime.alive(self) && control.reportsOwnEvents())
            control.emitStateChange("pin", control.actionSource, !control.pinned)
    }
    onCollapsedChanged: {
        const self = control
        if (control.collapsed)
            control.hide()
        if (!Lifetime.alive(self))
            return
        settled.collapsed = control.collapsed
        if (!Lifetime.alive(self))
            return
        control.askLayout("collapse")
        if (Lifetime.alive(self) && control.reportsOwnEvents()) {
            if (!control.collapsed && !control.pinned)
                control.show()
            if (Lifetime.alive(self))
                control.emitStateChange("collapse", control.actionSource, !control.collapsed)
        }
    }
    onVisibleChanged: {
        if (!control.visible)
            control.hide()
    }
    // An open flyout takes a new extent or side at once; the timer follows where the panel moves.
    onDirectionChanged: PanelFit.follow(control)
    onMinimumSizeChanged: PanelFit.follow(control)
    onSizeChanged: PanelFit.follow(control)
    onPreferredSizeChanged: PanelFit.follow(control)
    Component.onCompleted: control.complete = true

    // The state the derived members read. A change handler writes it first, so `docked` and
    // `stripExtent` hold their new values before the group lays out, whatever order Qt runs
    // the handler and the bindings of `pinned` and `collapsed` in.
    QtObject {
        id: settled

        property bool pinned: control.pinned
        property bool collapsed: control.collapsed
        readonly property Item overlay: control.T.Overlay.overlay
    }

    // The flyout belongs where the panel is: part of a layer the panel sits in,
    // drawn over its sheet, and closed once the panel is out of sight. Escape
    // that the body leaves closes it.
    KeySurface {
        item: flyout
        origin: control
        onEscapePressed: control.hide()
        onOriginHidden: control.hide()
    }

    component HeaderIcon: KyIcon {
        id: headerIcon

        required property var panel
        property string kind: "pin"
        readonly property url customIcon: headerIcon.kind === "pin"
                                          ? (headerIcon.panel.pinned ? headerIcon.panel.pinnedIcon : headerIcon.panel.unpinnedIcon)
                                          : (headerIcon.panel.collapsed ? headerIcon.panel.expandIcon : headerIcon.panel.collapseIcon)
        readonly property bool builtIn: String(headerIcon.customIcon) === ""

        size: "medium"
        selectable: true
        source: headerIcon.kind === "close" ? Icons.modelessClose
              : headerIcon.kind === "collapse" && headerIcon.builtIn ? Icons.navAngleDown
              : Qt.resolvedUrl(headerIcon.customIcon, headerIcon.panel)
        svgMarkup: headerIcon.kind === "pin" && headerIcon.builtIn ? headerIcon.panel.pinSvg : ""
        rotation: headerIcon.kind === "pin" ? (headerIcon.builtIn && !headerIcon.panel.pinned ? 45 : 0)
                : headerIcon.kind === "collapse" ? headerIcon.panel.directionRotation
                                                   + (headerIcon.builtIn ? (headerIcon.panel.collapsed ? -90 : 90) : 0)
                : 0
        color: iconHover.hovered ? Theme.modeless.headerIconHover
             : headerIcon.kind === "pin" && !headerIcon.panel.pinned ? Theme.modeless.headerIconActive
             : Theme.modeless.headerIconEnabled
        accessibleName: headerIcon.kind === "pin" ? (headerIcon.panel.pinned ? qsTr("Unpin panel") : qsTr("Pin panel"))
                      : headerIcon.kind === "collapse" ? (headerIcon.panel.collapsed ? qsTr("Expand panel") : qsTr("Collapse panel"))
                      : qsTr("Close panel")
        onSelected: {
            if (headerIcon.kind === "pin")
                headerIcon.panel.setPin(!headerIcon.panel.pinned, headerIcon.activationSource)
            else if (headerIcon.kind === "collapse")
                headerIcon.panel.setCollapse(!headerIcon.panel.collapsed, headerIcon.activationSource)
            else
                headerIcon.panel.setClose()
        }

        Behavior on rotation {
            enabled: !Theme.reducedMotion
            NumberAnimation { duration: Foundation.transitionXFast }
        }
        HoverHandler {
            id: iconHover
        }
    }

    component PanelHeader: Rectangle {
        id: header

        required property var panel
        property bool vertical: false
        property bool inFlyout: false
        readonly property Item actionsHost: actionRow
        // Only the panel's own header, while unpinned and expanded, is the strip.
        readonly property bool strip: !header.inFlyout && !header.panel.pinned && !header.panel.collapsed
        readonly property bool stripHovered: stripHover.hovered
        readonly property Item iconGroup: header.vertical ? iconColumn : iconRow

        color: Theme.modeless.headerBackgroundEnabled
        activeFocusOnTab: header.strip || header.activeFocus
        Accessible.role: Accessible.Button
        Accessible.name: header.panel.title
        Keys.onPressed: (event) => {
            if (header.strip && (event.key === Qt.Key_Return || event.key === Qt.Key_Space)) {
                event.accepted = true
                header.panel.toggleFlyout()
            }
        }

        Rectangle {
            color: Theme.modeless.contentBorderEnabled
            x: header.vertical ? header.width - 1 : 0
            y: header.vertical ? 0 : header.height - 1
            width: header.vertical ? 1 : header.width
            height: header.vertical ? header.height : 1
        }
        HoverHandler {
            id: stripHover

            enabled: header.strip
            onHoveredChanged: {
                if (stripHover.hovered) {
                    header.panel.hoverOpen.restart()
                } else {
                    header.panel.hoverOpen.stop()
                    header.panel.hoverClose.restart()
                }
            }
        }
        TapHandler {
            enabled: header.strip
            onTapped: (point) => {
                const at = header.iconGroup.mapFromItem(header, point.position.x, point.position.y)
                if (at.x < 0 || at.y < 0 || at.x > header.iconGroup.width || at.y > header.iconGroup.height)
                    header.panel.toggleFlyout()
            }
        }
        KyIcon {
            id: leading

            visible: !header.vertical && String(header.panel.icon) !== ""
            x: Foundation.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            size: "medium"
            // A relative name is the host's, beside the document that declared the panel.
            source: Qt.resolvedUrl(header.panel.icon, header.panel)
            color: Theme.modeless.headerIconEnabled
        }
        Text {
            id: titleText

            visible: !header.vertical
            x: leading.visible ? leading.x + leading.width + Foundation.spacingXsmall : Foundation.spacingSmall
            width: Math.max(0, iconRow.x - Foundation.spacingXsmall - titleText.x)
            anchors.verticalCenter: parent.verticalCenter
            text: header.panel.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.modeless.headerTextEnabled
        }
        Row {
            id: iconRow

            visible: !header.vertical
            x: header.width - Foundation.spacingSmall - iconRow.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: Foundation.spacingXsmall

            Item {
                id: actionRow

                visible: actionRow.children.length > 0 && actionRow.childrenRect.width > 0
                width: actionRow.childrenRect.width
                height: actionRow.childrenRect.height
                anchors.verticalCenter: parent.verticalCenter
            }
            HeaderIcon { objectName: "panel-pin"; panel: header.panel; kind: "pin"; visible: header.panel.pinVisible; enabled: header.panel.pinnable }
            HeaderIcon { objectName: "panel-collapse"; panel: header.panel; kind: "collapse"; visible: header.panel.collapseVisible; enabled: header.panel.collapsible }
            HeaderIcon { objectName: "panel-close"; panel: header.panel; kind: "close"; visible: header.panel.closable && header.panel.closeVisible }
        }
        Column {
            id: iconColumn

            visible: header.vertical
            anchors.horizontalCenter: parent.horizontalCenter
            y: Foundation.spacingSmall
            spacing: Foundation.spacingXsmall

            HeaderIcon { objectName: "panel-pin"; panel: header.panel; kind: "pin"; visible: header.panel.pinVisible; enabled: header.panel.pinnable }
            HeaderIcon { objectName: "panel-collapse"; panel: header.panel; kind: "collapse"; visible: header.panel.collapseVisible; enabled: header.panel.collapsible }
            HeaderIcon { objectName: "panel-close"; panel: header.panel; kind: "close"; visible: header.panel.closable && header.panel.closeVisible }
        }
        // Reads from bottom to top and ends next to the icon column.
        Text {
            id: uprightTitle

            readonly property real start: iconColumn.y + iconColumn.height + Foundation.spacingXsmall
            readonly property real span: Math.max(0, header.height - Foundation.spacingSmall - uprightTitle.start)

            visible: header.vertical
            width: uprightTitle.span
            height: header.width
            x: (header.width - uprightTitle.width) / 2
            y: uprightTitle.start + (uprightTitle.span - uprightTitle.height) / 2
            rotation: -90
            text: header.panel.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.modeless.headerTextEnabled
        }
    }

    Rectangle {
        id: frame

        width: settled.collapsed ? control.stripExtent : control.sideways ? control.headerThickness : control.width
        height: settled.collapsed ? control.stripExtent
              : !control.docked && !control.sideways ? control.headerThickness : control.height
        x: !control.docked && control.direction === "right" ? control.width - frame.width : 0
        y: !control.docked && control.direction === "bottom" ? control.height - frame.height : 0
        color: Theme.modeless.contentBackgroundEnabled
        border.width: 1
        border.color: Theme.modeless.containerBorderEnabled
        clip: true

        PanelHeader {
            id: panelHeader

            panel: control
            visible: !control.collapsed && (control.headerVisible || !control.pinned)
            vertical: control.sideways
            x: 1
            y: 1
            width: panelHeader.vertical ? 34 : frame.width - 2
            height: panelHeader.vertical ? frame.height - 2 : 34
        }
        HeaderIcon {
            id: expandButtonIcon

            objectName: "panel-expand"
            panel: control
            kind: "collapse"
            visible: control.collapsed && control.collapseVisible
            enabled: control.collapsible
            width: control.expandExtent
            height: control.expandExtent
            anchors.centerIn: parent
        }
        Item {
            id: bodyHost

            visible: control.docked
            x: 1
            y: control.headerVisible ? control.headerThickness : 1
            width: frame.width - 2
            height: Math.max(0, frame.height - 1 - bodyHost.y)
        }
    }

    Item {
        id: bodySlot

        parent: control.flyoutOpen ? flyoutBody : bodyHost
        anchors.fill: parent
        anchors.margins: control.padding
    }
    Item {
        id: actionsSlot

        parent: control.flyoutOpen ? flyoutHeader.actionsHost : panelHeader.actionsHost
        width: actionsSlot.childrenRect.width
        height: actionsSlot.childrenRect.height
    }

    FocusScope {
        id: flyout

        parent: settled.overlay ? settled.overlay : control.parent
        z: 10
        visible: control.flyoutOpen
        onVisibleChanged: {
            if (flyout.visible)
                control.positionFlyout()
        }
        // Declared open, it shows before its host is known: placed again as it arrives there.
        onParentChanged: PanelFit.follow(control)
        onActiveFocusChanged: {
            if (!flyout.activeFocus && control.flyoutOpen && !panelHeader.stripHovered)
                control.hide()
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.modeless.contentBackgroundEnabled
            border.width: 1
            border.color: Theme.semantic.borderBold

            PanelHeader {
                id: flyoutHeader

                panel: control
                inFlyout: true
                visible: control.headerVisible
                x: 1
                y: 1
                width: flyout.width - 2
                height: 34
            }
            Item {
                id: flyoutBody

                x: 1
                y: control.headerVisible ? 36 : 1
                width: flyout.width - 2
                height: Math.max(0, flyout.height - 1 - flyoutBody.y)
            }
        }
        HoverHandler {
            id: flyoutHover

            onHoveredChanged: {
                if (!flyoutHover.hovered)
                    control.hoverClose.restart()
            }
        }
    }
}
