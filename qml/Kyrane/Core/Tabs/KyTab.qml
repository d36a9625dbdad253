import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import "private"

// One header of a tab strip. Its owner (a tab group or a global header) places
// it, writes `owner`, `index`, `type`, `size`, `position` and `active`, and
// receives its activation, steps and close reports.
Item {
    id: control

    readonly property bool tabItem: true
    property string tabkey: ""
    property string text: ""
    property var owner: null
    property int index: -1
    property string type: "line"
    property string size: "medium"
    property string position: "top"
    property bool active: false
    property bool disabled: false
    readonly property bool effectiveDisabled: control.disabled
                                              || (control.owner !== null && control.owner !== undefined
                                                  && control.owner.disabled === true)
    property bool closable: false
    property bool manualClose: false

    readonly property bool hovered: area.containsMouse
    readonly property string visualState: control.effectiveDisabled ? "disabled"
                                        : control.active ? "selected"
                                        : control.hovered ? "hover" : "enabled"
    readonly property bool vertical: control.position === "left" || control.position === "right"
    readonly property int textSize: control.size === "small" ? 12 : control.size === "large" ? 16 : 14
    readonly property real sidePadding: control.size === "small" ? Foundation.spacingSmall
                                      : control.size === "large" ? Foundation.spacingLarge
                                      : Foundation.spacingMedium
    readonly property real closeSize: control.textSize + 2

    signal selected(var detail)

    implicitWidth: 2 * control.sidePadding + label.implicitWidth
                   + (control.closable ? Foundation.spacing3xsmall + control.closeSize : 0)
    implicitHeight: control.size === "small" ? 36 : control.size === "large" ? 52 : 44

    // An inert header gives its focus up: Qt keeps the Tab stop of the focused
    // item, so the stop goes only once the focus has.
    enabled: !control.effectiveDisabled
    activeFocusOnTab: !control.effectiveDisabled || control.activeFocus

    Accessible.role: Accessible.PageTab
    Accessible.name: control.text
    Accessible.selectable: true
    Accessible.selected: control.active
    Accessible.onPressAction: control.click()

    // A host's handler may remove the header, or its group: what is gone is asked nothing more.
    function click() {
        if (control.effectiveDisabled)
            return
        const self = control
        control.selected({ tabkey: control.tabkey, index: control.index })
        if (!Lifetime.alive(self))
            return
        const owner = control.owner
        if (!owner || !Lifetime.alive(owner))
            return
        if (typeof owner.setActiveTab === "function")
            owner.setActiveTab(control.index)
        else if (typeof owner.activate === "function")
            owner.activate(control)
    }

    // The ×: report, then leave the strip unless the host closes it itself.
    function requestClose() {
        const owner = control.owner
        if (!control.closable || control.effectiveDisabled || !owner)
            return
        const self = control
        owner.reportClose({ tabkey: control.tabkey, index: control.index })
        if (Lifetime.alive(self) && Lifetime.alive(owner) && !control.manualClose)
            owner.remove(control)
    }

    Keys.onPressed: (event) => {
        const owner = control.owner
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Up) {
            if (owner)
                owner.step(-1)
        } else if (event.key === Qt.Key_Right || event.key === Qt.Key_Down) {
            if (owner)
                owner.step(1)
        } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            // An owner without edges (the global header) leaves the keys alone.
            if (!owner || typeof owner.stepToEdge !== "function")
                return
            owner.stepToEdge(event.key === Qt.Key_Home ? -1 : 1)
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
            control.click()
        } else if (event.key === Qt.Key_Delete && control.closable) {
            control.requestClose()
        } else {
            return
        }
        event.accepted = true
    }

    // The × and the card face are made the first time they are needed, once the
    // tab is complete: a part made earlier reads the tab's bindings before they
    // have settled, which runs these handlers again in the middle of the making.
    property Item closeButton: null
    property Item cardFace: null
    property bool __complete: false
    onClosableChanged: control.makeParts()
    onTypeChanged: control.makeParts()
    Component.onCompleted: {
        control.__complete = true
        control.makeParts()
    }
    function makeParts() {
        if (!control.__complete)
            return
        if (control.closable && !control.closeButton)
            control.closeButton = closePart.createObject(control, { tab: control, label: label })
        if (control.type === "card" && !control.cardFace)
            control.cardFace = cardPart.createObject(control, { tab: control, z: -1 })
    }
    Component {
        id: closePart
        TabClose {}
    }
    Component {
        id: cardPart
        TabCard {}
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: !control.effectiveDisabled
        onClicked: control.click()
    }

    Text {
        id: label
        objectName: "tab-label"
        // The text and the × are centred together; a rail starts them at the padding.
        x: control.vertical ? control.sidePadding
                            : (control.width - control.implicitWidth) / 2 + control.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: control.textSize
        color: control.type === "card"
               ? (control.visualState === "disabled" ? Theme.tabs.cardListTextDisabled
                  : control.visualState === "selected" ? Theme.tabs.cardListTextSelected
                  : control.visualState === "hover" ? Theme.tabs.cardListTextHover
                  : Theme.tabs.cardListTextEnabled)
               : (control.visualState === "disabled" ? Theme.tabs.lineListTextDisabled
                  : control.visualState === "selected" ? Theme.tabs.lineListTextSelected
                  : control.visualState === "hover" ? Theme.tabs.lineListTextHover
                  : Theme.tabs.lineListTextEnabled)
    }

    // The active "line" header's marker, on the side that faces the panel.
    Rectangle {
        objectName: "tab-marker"
        visible: control.active && control.type !== "card"
        color: Theme.tabs.lineListBorderSelected
        x: control.position === "left" ? control.width - 2 : 0
        y: control.position === "top" ? control.height - 2 : 0
        width: control.vertical ? 2 : control.width
        height: control.vertical ? control.height : 2
    }

    Rectangle {
        anchors.fill: parent
        visible: control.activeFocus
        color: "transparent"
        radius: Foundation.borderRadiusSmall
        border.width: 2
        border.color: Theme.semantic.focusOutline
    }
}
