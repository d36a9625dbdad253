import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import "private"
import "private/CollapseRules.js" as Rules

// One folding section of a KyCollapse; what is declared inside it forms the body.
// `active` written by code opens or closes silently; the header, `toggle()` and
// the stack's methods report through `changed`.
Item {
    id: control

    readonly property bool collapsePanel: true
    property string title: ""
    property bool active: false
    property bool arrow: false
    property bool disabled: false
    property bool ghost: false
    // The stack of the column the section stands in, written by that column as the
    // section is made; the stack writes the index when it takes the section in.
    property KyCollapse owner: null
    property int index: -1
    // Set when the stack first takes the section in (a Repeater's `index` may stand for the one above).
    property bool __taken: false

    readonly property bool effectiveDisabled: control.disabled || (control.owner !== null && control.owner.disabled)
    // "default", "borderless" or "ghost": the token set the section draws with.
    readonly property string look: control.ghost || (control.owner !== null && control.owner.ghost) ? "ghost"
                                 : control.owner !== null && control.owner.borderless ? "borderless" : "default"
    readonly property real headerHeight: 40
    readonly property real bodyPadding: Foundation.spacingSmall

    default property alias contentData: body.data

    signal changed(var detail)

    function toggle() {
        Rules.setActive(control, !control.active)
    }

    // The body, the line under the header and the motion are made the first time
    // they are needed: most sections of a long stack are never opened.
    onActiveChanged: {
        Rules.opened(control)
        // The first read of a complete item's childrenRect starts following its children and
        // reports a change at once: read here, not first inside the body's height binding.
        if (control.active && control.__body === null)
            control.__body = Qt.createComponent("private/PanelBody.qml").createObject(control, {
                panel: control, body: body, contentHeight: body.childrenRect.height })
        // A section moves once its stack has taken it in; declared or bound states show at once.
        if (control.__motion === null && control.__taken && !Theme.reducedMotion)
            control.__motion = Qt.createComponent("private/PanelMotion.qml").createObject(control, {
                panel: control, openness: control.active ? 0 : 1, chevron: control.active ? 0 : 1 })
        if (control.__motion !== null)
            control.__motion.follow()
    }

    width: control.owner ? control.owner.width : control.implicitWidth
    implicitWidth: Math.max(320, label.implicitWidth + 2 * Foundation.spacingMedium + 24)
    implicitHeight: control.headerHeight + (control.__body ? control.__body.height : 0)

    property Item __body: null
    property PanelMotion __motion: null
    property Item __ring: null
    readonly property alias __header: header

    Rectangle {
        id: header

        objectName: "collapse-header"
        width: control.width
        height: control.headerHeight
        activeFocusOnTab: !control.effectiveDisabled
        color: control.look === "ghost" ? "transparent"
             : control.look === "borderless"
               ? (control.effectiveDisabled ? Theme.collapse.borderlessHeaderBackgroundDisabled
                  : header.activeFocus ? Theme.collapse.borderlessHeaderBackgroundFocus
                  : Theme.collapse.borderlessHeaderBackgroundEnabled)
               : (control.effectiveDisabled ? Theme.collapse.defaultHeaderBackgroundDisabled
                  : header.activeFocus ? Theme.collapse.defaultHeaderBackgroundFocus
                  : Theme.collapse.defaultHeaderBackgroundEnabled)

        Accessible.role: Accessible.Button
        Accessible.name: control.title
        Accessible.checkable: true
        Accessible.checked: control.active
        Accessible.onPressAction: {
            if (!control.effectiveDisabled)
                control.toggle()
        }

        // The stack takes the keys and the pointer for every header.
        onActiveFocusChanged: {
            if (!header.activeFocus)
                return
            if (control.__ring === null)
                control.__ring = Qt.createComponent("private/HeaderRing.qml").createObject(header, { panel: control })
            if (control.owner !== null)
                control.owner.__focusPanel = control
        }

        KyIcon {
            id: chevron

            objectName: "collapse-chevron"
            x: control.arrow ? Foundation.spacingMedium : header.width - Foundation.spacingMedium - chevron.width
            anchors.verticalCenter: parent.verticalCenter
            size: "medium"
            source: Icons.navAngleDown
            // Points right while closed, down while open.
            // The chevron turns faster than the body opens.
            rotation: -90 + 90 * (control.__motion !== null ? control.__motion.chevron : control.active ? 1 : 0)
            color: control.look === "ghost"
                   ? (control.effectiveDisabled ? Theme.collapse.ghostHeaderIconDisabled
                      : header.activeFocus ? Theme.collapse.ghostHeaderIconFocus : Theme.collapse.ghostHeaderIconEnabled)
                   : control.look === "borderless"
                   ? (control.effectiveDisabled ? Theme.collapse.borderlessHeaderIconDisabled
                      : header.activeFocus ? Theme.collapse.borderlessHeaderIconFocus : Theme.collapse.borderlessHeaderIconEnabled)
                   : (control.effectiveDisabled ? Theme.collapse.defaultHeaderIconDisabled
                      : header.activeFocus ? Theme.collapse.defaultHeaderIconFocus : Theme.collapse.defaultHeaderIconEnabled)
        }

        Text {
            id: label

            objectName: "collapse-title"
            x: control.arrow ? chevron.x + chevron.width + Foundation.spacingXsmall : Foundation.spacingMedium
            width: Math.max(0, (control.arrow ? header.width - Foundation.spacingMedium : chevron.x - Foundation.spacingXsmall) - label.x)
            anchors.verticalCenter: parent.verticalCenter
            text: control.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            color: control.look === "ghost"
                   ? (control.effectiveDisabled ? Theme.collapse.ghostHeaderTextDisabled
                      : header.activeFocus ? Theme.collapse.ghostHeaderTextFocus : Theme.collapse.ghostHeaderTextEnabled)
                   : control.look === "borderless"
                   ? (control.effectiveDisabled ? Theme.collapse.borderlessHeaderTextDisabled
                      : header.activeFocus ? Theme.collapse.borderlessHeaderTextFocus : Theme.collapse.borderlessHeaderTextEnabled)
                   : (control.effectiveDisabled ? Theme.collapse.defaultHeaderTextDisabled
                      : header.activeFocus ? Theme.collapse.defaultHeaderTextFocus : Theme.collapse.defaultHeaderTextEnabled)
        }
    }

    // What is declared inside the section; hidden until the body part first opens,
    // takes it in and places it.
    Item {
        id: body

        visible: false
        width: Math.max(0, control.width - 2 * control.bodyPadding)
    }

    // The line of the default look above every section but the first.
    Rectangle {
        visible: control.look === "default" && control.index > 0
        width: control.width
        height: Theme.px(Foundation.borderSmall)
        color: Theme.collapse.defaultHeaderBorderEnabled
    }
}
