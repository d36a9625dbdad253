import QtQuick
import Kyrane.Core.Theme
import "private/HeaderRules.js" as HeaderRules
import Kyrane.Core.Templates

// The application bar: logo items and a title, a strip of tab headers whose
// overflow folds into a menu, and at the right end search, help, notifications
// and the host's actions. It reports choices; the host navigates.
Rectangle {
    id: control

    property string title: ""
    property alias logo: logoSlot.data
    property alias tabs: tabsSlot.data
    property alias actions: actionsSlot.data
    property bool search: false
    property bool information: false
    property bool notification: false
    property bool disabled: false
    property int active: 0
    property var tabList: []
    property var overflowTabs: []
    property var wired: []
    readonly property bool tabGroup: true
    readonly property real railWidth: 0

    signal changed(var detail)
    signal actionClick(var detail)
    signal selected(var detail)

    implicitWidth: 800
    implicitHeight: Foundation.headerMedium
    width: control.parent && control.parent.width > 0 ? control.parent.width : control.implicitWidth
    height: control.implicitHeight
    color: Theme.globalHeader.globalheaderDefaultContainerBackgroundEnabled

    onActiveChanged: control.apply()
    onSearchChanged: control.__makeParts()
    onInformationChanged: control.__makeParts()
    onNotificationChanged: control.__makeParts()
    Component.onCompleted: {
        control.__makeParts()
        control.collect()
    }

    function setActiveTab(index) {
        const tab = Number.isInteger(index) && index >= 0 ? control.tabList[index] : undefined
        if (HeaderRules.alive(tab) && !tab.effectiveDisabled)
            control.activate(tab)
    }

    // A tab calls these with itself; what is no tab of the header changes nothing.
    function activate(tab) {
        if (!HeaderRules.isTab(tab))
            return
        // A change of `active` applies by itself.
        if (control.active !== tab.index)
            control.active = tab.index
        else
            control.apply()
        control.selected({ tabkey: tab.tabkey, index: tab.index })
    }

    function step(direction) {
        const enabled = control.tabList.filter(tab => HeaderRules.alive(tab) && !tab.effectiveDisabled)
        if (enabled.length === 0)
            return
        const from = enabled.findIndex(tab => tab.index === control.active)
        const to = HeaderRules.stepFrom(from, direction, enabled.length)
        if (to < 0)
            return
        const target = enabled[to]
        control.activate(target)
        target.forceActiveFocus(Qt.OtherFocusReason)
    }

    function remove(tab) {
        if (!HeaderRules.isTab(tab))
            return
        tab.visible = false
        tab.parent = null
        control.collect()
    }

    function reportClose(detail) {
    }

    // Tabs already in the strip come first, so a tab added later is appended
    // and the active tab stays the same one.
    function collect() {
        const previous = control.tabList[control.active]
        const list = []
        control.gather(strip.children, list)
        control.gather(tabsSlot.children, list)
        let wired = null
        for (let i = 0; i < list.length; ++i) {
            const tab = list[i]
            tab.owner = control
            tab.index = i
            tab.type = "line"
            tab.size = "medium"
            tab.position = "top"
            if (tab.parent !== strip)
                tab.parent = strip
            if (control.wired.indexOf(tab) < 0) {
                wired = (wired || control.wired.filter(HeaderRules.alive)).concat([tab])
                tab.implicitWidthChanged.connect(control.updateOverflowTabs)
            }
        }
        if (wired !== null)
            control.wired = wired
        control.tabList = list
        // The active tab keeps its place when others leave; when it leaves, the first takes over.
        const kept = previous === undefined ? -1 : list.indexOf(previous)
        const next = kept >= 0 ? kept
                   : previous !== undefined || control.active < 0 || control.active >= list.length ? 0
                   : control.active
        if (next !== control.active)
            control.active = next
        else
            control.apply()
    }

    // Changes of one turn give one collect.
    function __collectLater() {
        Lifetime.later(control, control.collect)
        // qmllint enable type
    }

    function gather(children, out) {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.tabItem === true && child.parent !== null && out.indexOf(child) < 0)
                out.push(child)
        }
    }

    function apply() {
        const tabs = control.tabList
        for (let i = 0; i < tabs.length; ++i) {
            if (HeaderRules.alive(tabs[i]))
                tabs[i].active = tabs[i].index === control.active
        }
        control.updateOverflowTabs()
    }

    function updateOverflowTabs() {
        // A tab destroyed since the last collect is skipped until the next one drops it.
        const tabs = control.tabList.filter(HeaderRules.alive)
        const xs = HeaderRules.fit(tabs.map(tab => tab.implicitWidth), strip.width)
        const folded = []
        for (let i = 0; i < tabs.length; ++i) {
            const tab = tabs[i]
            if (xs[i] < 0) {
                tab.visible = false
                folded.push(tab)
            } else {
                tab.visible = true
                tab.x = xs[i]
                tab.y = 0
            }
        }
        control.overflowTabs = folded
        if (folded.length > 0 && control.__overflow === null)
            control.__overflow = control.__part("HeaderOverflow.qml", strip, {})
    }

    // The overflow button and menu, the search field and the two buttons are
    // made the first time they show: most headers never need some of them.
    property Item __overflow: null
    property Item __search: null
    property Item __information: null
    property Item __notification: null
    function __makeParts() {
        if (control.search && control.__search === null)
            control.__search = control.__part("HeaderSearch.qml", searchPlace, {})
        if (control.information && control.__information === null)
            control.__information = control.__part("HeaderAction.qml", informationPlace, { kind: "information" })
        if (control.notification && control.__notification === null)
            control.__notification = control.__part("HeaderAction.qml", notificationPlace, { kind: "notification" })
    }
    function __part(file, parent, properties) {
        properties.header = control
        return Qt.createComponent("private/" + file).createObject(parent, properties)
    }

    Rectangle {
        objectName: "bottomRule"
        y: control.height - 1
        width: control.width
        height: 1
        color: Theme.globalHeader.globalheaderDefaultContainerBorderEnabled
    }

    // Declared tabs wait here until they are collected into the strip.
    Item {
        id: tabsSlot

        objectName: "tabsSlot"
        visible: false
        onChildrenChanged: control.__collectLater()
    }

    Row {
        id: titleArea

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: Foundation.spacingXsmall
        rightPadding: Foundation.spacingMedium

        Row {
            id: logoSlot

            anchors.verticalCenter: parent.verticalCenter
            height: Foundation.headerMedium
            spacing: Foundation.spacingXsmall
        }
        Text {
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            visible: control.title !== ""
            text: control.title
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Theme.globalHeader.globalheaderDefaultTitleTextEnabled
        }
    }

    Item {
        id: strip

        objectName: "strip"
        anchors.left: titleArea.right
        anchors.right: endArea.left
        anchors.rightMargin: Foundation.spacingXsmall
        height: control.height
        clip: true
        onWidthChanged: control.updateOverflowTabs()
        // A tab destroyed in the strip leaves the list at the next collect.
        onChildrenChanged: control.__collectLater()
    }

    Row {
        id: endArea

        anchors.right: parent.right
        anchors.rightMargin: Foundation.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Foundation.spacing3xsmall

        // The places of the search field and the two buttons keep their order
        // in the row whichever is made first; a hidden place takes no room.
        Item {
            id: searchPlace

            anchors.verticalCenter: parent.verticalCenter
            visible: control.search
            width: childrenRect.width
            height: childrenRect.height
        }
        Item {
            id: informationPlace

            anchors.verticalCenter: parent.verticalCenter
            visible: control.information
            width: childrenRect.width
            height: childrenRect.height
        }
        Item {
            id: notificationPlace

            anchors.verticalCenter: parent.verticalCenter
            visible: control.notification
            width: childrenRect.width
            height: childrenRect.height
        }
        Row {
            id: actionsSlot

            anchors.verticalCenter: parent.verticalCenter
            spacing: Foundation.spacing3xsmall
            enabled: !control.disabled
        }
    }
}
