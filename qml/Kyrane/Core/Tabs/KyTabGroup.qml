import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Icon
import "private"
import "private/TabFold.js" as Fold

// Headers and panels declared inside, paired by `KyTab.tabkey` = `KyTabContent.name`.
// The group owns its headers: it places them, folds those a horizontal strip
// cannot hold into a ⋯ list, and takes their activations, steps and closes.
Item {
    id: control

    property string type: "line"
    property string size: "medium"
    property string position: "top"
    property string align: "left"
    property string padding: "none"
    property bool disabled: false
    property bool addNewTab: false
    property int active: 0

    readonly property bool tabGroup: true
    readonly property bool vertical: control.position === "left" || control.position === "right"
    readonly property real railWidth: control.vertical ? 160 : 0
    readonly property real headerHeight: control.size === "small" ? 36 : control.size === "large" ? 52 : 44
    readonly property real leadPadding: control.padding === "small" ? 8 : control.padding === "medium" ? 12
                                      : control.padding === "large" ? 16 : 0
    readonly property real addButtonSize: 28
    readonly property real overflowButtonWidth: 36
    // Headers and panels in declaration order; a removed header leaves the list.
    property var tabList: []
    property var panelList: []
    property var overflowTabs: []

    default property alias contentData: slot.data

    signal selected(var detail)
    signal tabSelected(var detail)
    signal closed(var detail)
    signal tabClosed(var detail)
    signal tabAdded()

    implicitWidth: 480
    implicitHeight: 180

    function getActiveTab() {
        return control.active
    }

    // Only a whole number names a header: any other value used as a key is
    // turned into text first, which a cyclic array or a throwing toString turns
    // into a crash or an exception.
    function setActiveTab(index) {
        const tab = Number.isInteger(index) ? control.tabList[index] : undefined
        if (!tab || tab.effectiveDisabled)
            return
        // A host may handle the change, or a report, by removing the group: what is gone reports no more.
        const self = control
        control.__setActive(tab.index)
        if (!Lifetime.alive(self))
            return
        control.selected({ tabkey: tab.tabkey, index: tab.index })
        if (Lifetime.alive(self))
            self.tabSelected({ index: tab.index, value: tab.tabkey })
    }

    function activate(tab) {
        control.setActiveTab(control.tabList.indexOf(tab))
    }

    // Moves to the next enabled header from the focused one (or the active one).
    function step(direction) {
        const list = control.tabList
        let from = control.active
        for (let i = 0; i < list.length; ++i) {
            if (list[i].activeFocus)
                from = i
        }
        const next = Fold.step(control.disabledFlags(), from, direction)
        if (next !== from)
            control.activateAndFocus(next)
    }

    // Home (-1) and End (+1): the first or the last enabled header.
    function stepToEdge(direction) {
        if (typeof direction !== "number" || isNaN(direction))
            return
        const flags = control.disabledFlags()
        control.activateAndFocus(direction < 0 ? Fold.step(flags, flags.length - 1, 1) : Fold.step(flags, 0, -1))
    }

    // As setActiveTab, only a whole number names a header: comparing any other
    // value converts it, which a list that holds itself ends the process with.
    function activateAndFocus(index) {
        if (!Number.isInteger(index) || index < 0 || index >= control.tabList.length)
            return
        const self = control
        control.setActiveTab(index)
        if (Lifetime.alive(self))
            control.tabList[index].forceActiveFocus(Qt.OtherFocusReason)
    }

    // A report with no record reports nothing.
    function reportClose(detail) {
        if (detail === null || typeof detail !== "object")
            return
        const self = control
        control.closed({ tabkey: detail.tabkey, index: detail.index })
        if (Lifetime.alive(self))
            self.tabClosed({ index: detail.index, value: detail.tabkey })
    }

    // Takes a header out of the strip; the active index follows the headers it
    // pointed at, and a closed active header hands over to its enabled neighbour,
    // or to none when no enabled header is left. A header closed while it (or its
    // ×) held the focus hands the focus to the header now active.
    function remove(tab) {
        const at = control.tabList.indexOf(tab)
        if (at < 0)
            return
        const hadFocus = tab.activeFocus || (tab.closeButton !== null && tab.closeButton.activeFocus)
        const flags = control.disabledFlags()
        flags.splice(at, 1)
        let next = control.active
        if (at < control.active)
            next = control.active - 1
        else if (at === control.active)
            next = Fold.nearestEnabled(flags, at)
        const self = control
        tab.visible = false
        tab.parent = null
        if (!Lifetime.alive(self))
            return
        control.collect()
        if (!Lifetime.alive(self))
            return
        control.__setActive(next)
        if (Lifetime.alive(self) && hadFocus && next >= 0 && !control.tabList[next].effectiveDisabled)
            control.tabList[next].forceActiveFocus(Qt.TabFocusReason)
    }

    // The group's own writes of `active`, which the guard below lets through.
    function __setActive(index) {
        const self = control
        const state = internal
        state.settingActive = true
        self.active = index
        state.settingActive = false
        state.lastActive = self.active
    }

    // A write from outside that names no header, or a disabled one, is refused
    // as setActiveTab refuses it: `active` goes back to the header it named.
    function __guardActive() {
        if (!internal.completed || internal.settingActive)
            return true
        const tab = control.tabList[control.active]
        if (tab && !tab.effectiveDisabled) {
            internal.lastActive = control.active
            return true
        }
        control.__setActive(internal.lastActive)
        return false
    }

    // Reports and removes whatever the header's flags say; a key or index matching no header does nothing.
    function closeTab(which) {
        const list = control.tabList
        let tab = null
        if (typeof which === "number") {
            tab = list[which] || null
        } else {
            const key = OutsideData.text(which)
            for (let i = 0; i < list.length && !tab; ++i) {
                if (list[i].tabkey === key)
                    tab = list[i]
            }
        }
        if (!tab)
            return
        const self = control
        control.reportClose({ tabkey: tab.tabkey, index: tab.index })
        if (Lifetime.alive(self))
            control.remove(tab)
    }

    function disabledFlags() {
        const flags = []
        for (let i = 0; i < control.tabList.length; ++i)
            flags.push(control.tabList[i].effectiveDisabled)
        return flags
    }

    // Book-keeping that is not part of the group's interface.
    QtObject {
        id: internal

        property bool completed: false
        property bool collecting: false
        property bool settingActive: false
        property int lastActive: 0
        property var wired: []
        property Item addButton: null
        property Item overflowButton: null
    }
    Component.onCompleted: {
        internal.completed = true
        control.collect()
        // The first header shown is the first enabled one at or after `active`.
        // With none enabled (a disabled group) none is preferred: the declared
        // header stays, as it does when `disabled` is written after `active`.
        const flags = control.disabledFlags()
        if (flags.length > 0 && (control.active < 0 || control.active >= flags.length || flags[control.active])) {
            const next = Fold.nearestEnabled(flags, Math.max(0, control.active))
            if (next >= 0)
                control.__setActive(next)
            else if (control.active < 0 || control.active >= flags.length)
                control.__setActive(0)
        }
        internal.lastActive = control.active
        control.apply()
    }
    onActiveChanged: {
        if (control.__guardActive())
            control.apply()
    }
    onTypeChanged: control.collect()
    onSizeChanged: control.collect()
    onPositionChanged: control.collect()
    onAlignChanged: control.layoutTabs()
    // The layout reads the sizes made from `padding`, `size` and `position`:
    // follow those, since a handler of the word itself can run before they have.
    onLeadPaddingChanged: control.layoutTabs()
    onHeaderHeightChanged: control.layoutTabs()
    onRailWidthChanged: control.layoutTabs()
    onAddNewTabChanged: control.layoutTabs()

    function gather(children, tabs, panels) {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.tabItem === true && tabs.indexOf(child) < 0)
                tabs.push(child)
            else if (child.tabContent === true && panels.indexOf(child) < 0)
                panels.push(child)
        }
    }

    function collect() {
        if (!internal.completed)
            return
        internal.collecting = true
        const tabs = []
        const panels = []
        control.gather(slot.children, tabs, panels)
        control.gather(strip.children, tabs, panels)
        control.gather(panelArea.children, tabs, panels)
        // Made at run time with the group itself as their parent.
        control.gather(control.children, tabs, panels)
        for (let i = 0; i < tabs.length; ++i) {
            const tab = tabs[i]
            tab.owner = control
            tab.index = i
            tab.type = control.type
            tab.size = control.size
            tab.position = control.position
            if (tab.parent !== strip)
                tab.parent = strip
            if (internal.wired.indexOf(tab) < 0) {
                internal.wired.push(tab)
                tab.implicitWidthChanged.connect(control.layoutTabs)
            }
        }
        for (let i = 0; i < panels.length; ++i) {
            if (panels[i].parent !== panelArea)
                panels[i].parent = panelArea
            panels[i].anchors.fill = panelArea
        }
        internal.collecting = false
        control.tabList = tabs
        control.panelList = panels
        control.apply()
    }

    function apply() {
        if (!internal.completed)
            return
        const list = control.tabList
        const current = list[control.active]
        const key = current ? current.tabkey : null
        for (let i = 0; i < list.length; ++i)
            list[i].active = i === control.active
        for (let i = 0; i < control.panelList.length; ++i)
            control.panelList[i].visible = key !== null && control.panelList[i].name === key
        control.layoutTabs()
    }

    function layoutTabs() {
        if (!internal.completed)
            return
        const list = control.tabList
        const folded = []
        let addX = 0
        let addY = 0
        if (control.vertical) {
            let y = control.leadPadding
            for (let i = 0; i < list.length; ++i) {
                const tab = list[i]
                tab.visible = true
                tab.x = 0
                tab.y = y
                tab.width = control.railWidth
                y += tab.height
            }
            addX = (control.railWidth - control.addButtonSize) / 2
            addY = y + Foundation.spacing3xsmall
        } else {
            const widths = []
            for (let i = 0; i < list.length; ++i)
                widths.push(list[i].implicitWidth)
            const room = strip.width - control.leadPadding
                       - (control.addNewTab ? control.addButtonSize + Foundation.spacingXsmall : 0)
            const flags = Fold.fold(widths, room, control.active, control.overflowButtonWidth)
            let shownWidth = 0
            for (let i = 0; i < list.length; ++i) {
                if (!flags[i])
                    shownWidth += widths[i]
            }
            let x = control.leadPadding + (control.align === "center" ? Math.max(0, (room - shownWidth) / 2) : 0)
            for (let i = 0; i < list.length; ++i) {
                const tab = list[i]
                tab.width = widths[i]
                tab.y = 0
                tab.visible = !flags[i]
                if (flags[i]) {
                    folded.push(tab)
                } else {
                    tab.x = x
                    x += widths[i]
                }
            }
            addX = x + Foundation.spacingXsmall
            addY = (control.headerHeight - control.addButtonSize) / 2
        }
        // A new list only when the folded headers changed: the ⋯ list rebuilds its rows from it.
        if (folded.length !== control.overflowTabs.length || folded.some((tab, i) => tab !== control.overflowTabs[i]))
            control.overflowTabs = folded
        // The + and ⋯ buttons are made the first time they are needed.
        if (control.addNewTab && !internal.addButton)
            internal.addButton = addPart.createObject(strip, { group: control })
        if (internal.addButton) {
            internal.addButton.x = addX
            internal.addButton.y = addY
        }
        if (folded.length > 0 && !internal.overflowButton)
            internal.overflowButton = overflowPart.createObject(strip, { group: control })
        control.__keepFocusShown(folded)
    }

    // A header that folds while it, or its ×, holds the focus hands it to the ⋯
    // it went into; a ⋯ that hides with the focus hands it to the active header.
    // A hidden item would keep the focus and take the keys.
    function __keepFocusShown(folded) {
        const more = internal.overflowButton
        for (let i = 0; i < folded.length; ++i) {
            const tab = folded[i]
            if (tab.activeFocus || (tab.closeButton !== null && tab.closeButton.activeFocus)) {
                more.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
        if (more !== null && !more.visible && more.activeFocus) {
            const tab = control.tabList[control.active]
            if (tab && !tab.effectiveDisabled)
                tab.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    // Headers and panels made at run time with the group itself as their parent
    // are taken in like those a Repeater adds.
    onChildrenChanged: control.__collectLater()

    function __collectLater() {
        if (internal.completed && !internal.collecting)
            Lifetime.later(control, control.collect)
        // qmllint enable type
    }

    // Declared content waits here until the group sorts it into strip and panels.
    Item {
        id: slot
        visible: false
        onChildrenChanged: control.__collectLater()
    }

    Item {
        id: strip
        objectName: "tabs-strip"
        x: control.position === "right" ? control.width - control.railWidth : 0
        y: control.position === "bottom" ? control.height - control.headerHeight : 0
        width: control.vertical ? control.railWidth : control.width
        height: control.vertical ? control.height : control.headerHeight
        onWidthChanged: control.layoutTabs()

        Accessible.role: Accessible.PageTabList

        // The line between the headers and the panels.
        Rectangle {
            z: -1
            color: control.type === "card" ? Theme.tabs.cardShadowBorderEnabled : Theme.tabs.lineShadowBorderEnabled
            readonly property real stroke: Theme.px(Foundation.borderSmall)
            x: control.position === "left" ? strip.width - stroke : 0
            y: control.position === "top" ? strip.height - stroke : 0
            width: control.vertical ? stroke : strip.width
            height: control.vertical ? strip.height : stroke
        }
    }

    // A header that leaves the strip (its Repeater's model replaced, or destroyed)
    // is let go in the next pass; one that held the focus hands it to the header
    // with the same key, or the nearest one, once that pass has taken them in.
    ChildWatch {
        target: strip
        keepFocus: true
        focusKey: "tabkey"
        onSettled: {
            if (internal.completed && !internal.collecting)
                control.collect()
        }
    }

    Component {
        id: addPart
        TabAddButton {}
    }
    Component {
        id: overflowPart
        TabOverflowButton {}
    }

    Item {
        id: panelArea
        objectName: "tabs-panels"
        x: control.position === "left" ? control.railWidth : 0
        y: control.position === "top" ? control.headerHeight : 0
        width: control.width - control.railWidth
        height: control.vertical ? control.height : control.height - control.headerHeight
        clip: true
    }
}
