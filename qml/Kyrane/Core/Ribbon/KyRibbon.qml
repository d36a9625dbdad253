pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Button

// The tabbed command surface: adopts the tab pages declared inside it by their
// marker, keeps one selected by its stable id, folds its body away, and is the
// one object on which a host hears every command of every page.
Item {
    id: control

    default property alias content: pages.data
    property string currentTab
    readonly property var tabs: control._tabs
    readonly property var currentItem: {
        const list = control._tabs
        for (let i = 0; i < list.length; ++i) {
            if (list[i].tabId === control.currentTab)
                return list[i]
        }
        return null
    }
    readonly property int currentIndex: control.currentItem ? control._tabs.indexOf(control.currentItem) : -1
    property bool collapsed: false
    property bool collapsible: true
    property bool disabled: false
    property string accessibleName: qsTr("Ribbon")
    property string collapseLabel: qsTr("Collapse ribbon")
    property string expandLabel: qsTr("Expand ribbon")
    property int animationDuration: 160
    property color backgroundColor: Theme.semantic.backgroundDefault
    property color borderColor: Theme.semantic.borderSubtle
    readonly property bool ribbonRoot: true

    // Written only by the adoption pass.
    readonly property alias _tabs: tabList.tabs
    property bool _ready: false
    property string _previous
    property string _source: "property"
    property bool _normalizing: false

    signal tabChanged(var detail)
    signal collapseToggled(var detail)
    signal commandTriggered(var detail)
    signal commandChecked(var detail)
    signal commandInteraction(var detail)
    signal groupRequested(var detail)

    implicitWidth: 640
    implicitHeight: 34 + body.height + 1
    enabled: !control.disabled

    Accessible.role: Accessible.ToolBar
    Accessible.name: control.accessibleName

    Component.onCompleted: {
        control.collect()
        control._ready = true
    }
    onCurrentTabChanged: {
        if (control._ready)
            control.refreshSelection()
    }
    onCollapsedChanged: {
        if (!control._ready)
            return
        // The focus leaves the page before it folds away.
        if (control.collapsed && control.hasFocus(control.currentItem))
            control.focusTab(control.currentIndex)
        control.collapseToggled({ collapsed: control.collapsed, source: control._source })
    }

    function collect() {
        const found = []
        const seen = Object.create(null)
        const items = pages.children
        for (let i = 0; i < items.length; ++i) {
            const tab = items[i]
            if (tab.ribbonTab !== true)
                continue
            if (tab.tabId === "" || seen[tab.tabId] === true) {
                console.warn("KyRibbon: tabs require unique, non-empty tabId values")
                continue
            }
            seen[tab.tabId] = true
            tab.owner = control
            found.push(tab)
        }
        // A header whose tab leaves hands the focus to the nearest one that stays;
        // the others are kept as they are, the focused one with them. A tab made
        // anew under the same tabId (a host's list given again) is the same tab:
        // its new header takes the focus.
        const list = control._tabs
        let renewed = null
        let reason = Qt.OtherFocusReason
        for (let i = 0; i < tabList.count; ++i) {
            const held = tabList.itemAt(i) as RibbonTabHeader
            if (held && held.activeFocus && found.indexOf(list[i]) < 0) {
                reason = held.focusReason
                renewed = found.find(tab => tab.tabId === list[i].tabId) || null
                if (renewed)
                    control.forceActiveFocus(reason)
                else
                    internal.focusNearest(i, found, reason)
                break
            }
        }
        tabList.adopt(found)
        control.refreshSelection()
        if (renewed && control.activeFocus) {
            const at = found.indexOf(renewed)
            const header = tabList.itemAt(at)
            if (header && control.available(renewed))
                header.forceActiveFocus(reason)
            else
                internal.focusNearest(at, found, reason)
        }
    }

    function available(tab) {
        return !!tab && tab.tabVisible === true && tab.disabled !== true
    }

    function refreshSelection() {
        if (control._normalizing)
            return
        control._normalizing = true
        const list = control._tabs
        let current = null
        for (let i = 0; i < list.length && !current; ++i) {
            if (list[i].tabId === control.currentTab)
                current = list[i]
        }
        if (!control.available(current)) {
            let first = ""
            for (let j = 0; j < list.length; ++j) {
                if (control.available(list[j])) {
                    first = list[j].tabId
                    break
                }
            }
            control.currentTab = first
        }
        control._normalizing = false
        if (control._previous !== control.currentTab) {
            const previous = control._previous
            control._previous = control.currentTab
            if (control._ready) {
                let index = -1
                for (let k = 0; k < list.length; ++k) {
                    if (list[k].tabId === control.currentTab) {
                        index = k
                        break
                    }
                }
                control.tabChanged({ tabId: control.currentTab, previousTabId: previous,
                                     index: index, source: control._source })
            }
        }
    }

    function selectTab(tabId, source) {
        let tab = null
        const list = control._tabs
        for (let i = 0; i < list.length && !tab; ++i) {
            if (list[i].tabId === tabId)
                tab = list[i]
        }
        if (!control.available(tab) || !control.enabled)
            return false
        control._source = source ? OutsideData.text(source, "api") : "api"
        control.currentTab = tabId
        control._source = "property"
        return true
    }

    function setCollapsed(value, source) {
        control._source = source ? OutsideData.text(source, "api") : "api"
        // Read as a condition: undefined, as no argument, unfolds.
        control.collapsed = !!value
        control._source = "property"
    }

    // The caller's word; anything but a text is no word. A list is never turned
    // into text here: the engine does that by an unguarded recursion that ends
    // the process on a list that holds itself.
    function hasFocus(item) {
        if (!item || typeof item !== "object")
            return false
        if (item.activeFocus)
            return true
        const items = item.children
        if (!items)
            return false
        for (let i = 0; i < items.length; ++i) {
            if (control.hasFocus(items[i]))
                return true
        }
        return false
    }

    function focusTab(index) {
        const header = Number.isInteger(index) ? tabList.itemAt(index) : null
        if (!header)
            return
        header.forceActiveFocus(Qt.TabFocusReason)
        tabViewport.contentX = Math.max(0, Math.min(header.x, tabViewport.contentWidth - tabViewport.width))
    }

    function moveTab(from, step, edge) {
        const list = control._tabs
        const choices = []
        for (let i = 0; i < list.length; ++i) {
            if (control.available(list[i]))
                choices.push(list[i])
        }
        const n = choices.length
        if (n === 0)
            return
        const start = Number.isInteger(from) ? choices.indexOf(list[from]) : -1
        const target = edge === "first" ? choices[0]
                     : edge === "last" ? choices[n - 1]
                     : Number.isInteger(step) ? choices[((start + step) % n + n) % n]
                     : undefined
        if (target === undefined)
            return
        control.selectTab(target.tabId, "keyboard")
        control.focusTab(list.indexOf(target))
    }

    // The first listed presenter of a shared Action reports what no command of
    // this ribbon activated itself.
    function actionReporter(button, source) {
        if (source && source.ribbonCommand === true && source.context().owner === control)
            return source === button
        const commands = []
        control.commandsIn(pages, commands)
        for (let i = 0; i < commands.length; ++i) {
            if (commands[i].action === button.action)
                return commands[i] === button
        }
        return false
    }

    function commandsIn(item, result) {
        const items = item.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].ribbonCommand === true)
                result.push(items[i])
            else
                control.commandsIn(items[i], result)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.semantic.backgroundBold
    }

    Rectangle {
        y: 34
        width: control.width
        height: body.height + 1
        radius: 6
        color: control.backgroundColor
        border.width: 1
        border.color: control.borderColor
        visible: body.height > 0
    }

    Item {
        id: header
        width: control.width
        height: 34

        // The strip's own step, which no host calls: a child with an id, off the ribbon's members.
        QtObject {
            id: internal

            // From the header at `at`, which is going: the nearest header whose tab is
            // available and among `kept` takes the focus, with the same reason; with none
            // left the ribbon holds it, so the keyboard stays with the strip.
            function focusNearest(at, kept, reason) {
                const list = control._tabs
                for (let d = 1; d < list.length; ++d) {
                    for (let side = 0; side < 2; ++side) {
                        const i = side === 0 ? at + d : at - d
                        if (i < 0 || i >= list.length || kept.indexOf(list[i]) < 0 || !control.available(list[i]))
                            continue
                        const header = tabList.itemAt(i)
                        if (header) {
                            header.forceActiveFocus(reason)
                            return
                        }
                    }
                }
                control.forceActiveFocus(reason)
            }
        }

        Flickable {
            id: tabViewport
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: collapseButton.visible ? collapseButton.left : parent.right
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: tabList.implicitWidth
            contentHeight: tabViewport.height

            // Most strips fit: the scroll bar is made the first time the headers overflow
            // (a width of 0 is a strip whose anchors have not settled yet).
            readonly property bool overflows: tabViewport.width > 0 && tabViewport.contentWidth > tabViewport.width
            onOverflowsChanged: {
                if (tabViewport.overflows && !tabViewport.T.ScrollBar.horizontal) {
                    tabViewport.T.ScrollBar.horizontal = Qt.createComponent("private/RibbonScrollBar.qml")
                            .createObject(tabViewport)
                }
            }

            // The headers, one per tab, 2 px apart. The name, text, visibility,
            // state, weight, Tab stop, accessible role and state, click, arrow keys,
            // hover fill, keyboard-focus border, ring and selected bar of each
            // follow its tab and the ribbon natively (RibbonTabHeader).
            RibbonTabList {
                id: tabList
                onSelectRequested: tabId => control.selectTab(tabId, "interaction")
                onMoveRequested: (from, step, edge) => control.moveTab(from, step, edge)
                onFocusLeaving: (from, reason) => internal.focusNearest(from, control._tabs, reason)
            }
        }

        KyButton {
            id: collapseButton
            objectName: "ribbon-collapse"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: control.collapsible
            variant: "borderless"
            size: "small"
            iconOnly: true
            width: 26
            height: 24
            icon.source: control.collapsed ? Icons.navAngleDown : Icons.navAngleRight
            rotation: control.collapsed ? 0 : -90
            tooltip: control.collapsed ? control.expandLabel : control.collapseLabel
            onClicked: control.setCollapsed(!control.collapsed, "interaction")
        }
    }

    Item {
        id: body
        y: 34
        width: control.width
        height: control.collapsed || !control.currentItem ? 0 : control.currentItem.implicitHeight
        clip: true
        // Shown while the ribbon is being made, as the pages are: the page that
        // shows first is not hidden and shown again with all it holds.
        visible: body.height > 0 || !control._ready
        enabled: !control.collapsed

        Behavior on height {
            enabled: control._ready && !Theme.reducedMotion && control.animationDuration > 0
            NumberAnimation {
                duration: Math.max(0, control.animationDuration)
                easing.type: Easing.OutCubic
            }
        }

        Item {
            id: pages
            // Read by the tab pages until the first adoption pass has run.
            readonly property bool ribbonPending: !control._ready
            width: body.width
            height: body.height
            // Several changes in one turn make one adoption pass.
            onChildrenChanged: {
                if (control._ready)
                    Lifetime.later(control, control.collect)
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: control.width
        height: 1
        color: control.borderColor
        visible: control.collapsed
    }
}
