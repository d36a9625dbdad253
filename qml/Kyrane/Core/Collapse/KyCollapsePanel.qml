import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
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
    // Written by the stack.
    property var owner: null
    property int index: -1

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

    onActiveChanged: Rules.opened(control)

    width: control.owner !== null ? control.owner.width : control.implicitWidth
    implicitWidth: Math.max(320, label.implicitWidth + 2 * Foundation.spacingMedium + 24)
    implicitHeight: control.headerHeight + bodyClip.height

    // 0 closed, 1 open; the body and the chevron follow it.
    property real __openness: control.active ? 1 : 0
    Behavior on __openness {
        enabled: !Theme.reducedMotion
        NumberAnimation { duration: Foundation.collapseTransitionDuration; easing.type: Easing.InOutQuad }
    }

    Item {
        id: header

        objectName: "collapse-header"
        width: control.width
        height: control.headerHeight
        activeFocusOnTab: !control.effectiveDisabled

        Accessible.role: Accessible.Button
        Accessible.name: control.title
        Accessible.checkable: true
        Accessible.checked: control.active
        Accessible.onPressAction: {
            if (!control.effectiveDisabled)
                control.toggle()
        }

        Keys.onPressed: (event) => {
            if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Return)
                return
            event.accepted = true
            if (!control.effectiveDisabled)
                control.toggle()
        }

        Rectangle {
            anchors.fill: parent
            visible: control.look !== "ghost"
            color: control.look === "borderless"
                   ? (control.effectiveDisabled ? Theme.collapse.borderlessHeaderBackgroundDisabled
                      : header.activeFocus ? Theme.collapse.borderlessHeaderBackgroundFocus
                      : Theme.collapse.borderlessHeaderBackgroundEnabled)
                   : (control.effectiveDisabled ? Theme.collapse.defaultHeaderBackgroundDisabled
                      : header.activeFocus ? Theme.collapse.defaultHeaderBackgroundFocus
                      : Theme.collapse.defaultHeaderBackgroundEnabled)
        }

        KyIcon {
            id: chevron

            objectName: "collapse-chevron"
            x: control.arrow ? Foundation.spacingMedium : header.width - Foundation.spacingMedium - chevron.width
            anchors.verticalCenter: parent.verticalCenter
            size: "medium"
            source: Icons.navAngleDown
            // Points right while closed, down while open.
            rotation: -90 + 90 * control.__chevron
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

        MouseArea {
            anchors.fill: parent
            enabled: !control.effectiveDisabled
            cursorShape: Qt.PointingHandCursor
            onClicked: control.toggle()
        }

        Rectangle {
            objectName: "collapse-focus"
            anchors.fill: parent
            visible: header.activeFocus
            color: "transparent"
            border.width: 2
            border.color: control.look === "ghost" ? Theme.collapse.ghostHeaderBorderFocus
                        : control.look === "borderless" ? Theme.collapse.borderlessHeaderBorderFocus
                        : Theme.collapse.defaultHeaderBorderFocus
        }
    }

    // The chevron turns faster than the body opens.
    property real __chevron: control.active ? 1 : 0
    Behavior on __chevron {
        enabled: !Theme.reducedMotion
        NumberAnimation { duration: 100 }
    }

    Item {
        id: bodyClip

        objectName: "collapse-body"
        y: control.headerHeight
        width: control.width
        height: Math.round(control.__openness * (body.height + 2 * control.bodyPadding))
        visible: bodyClip.height > 0
        clip: true

        Rectangle {
            anchors.fill: parent
            visible: control.look !== "ghost"
            color: control.look === "borderless" ? Theme.collapse.borderlessBodyBackgroundEnabled
                                                 : Theme.collapse.defaultBodyBackgroundEnabled
        }

        Item {
            id: body

            x: control.bodyPadding
            y: control.bodyPadding
            width: Math.max(0, control.width - 2 * control.bodyPadding)
            height: body.childrenRect.height
        }
    }

    // The lines of the default look: above every section but the first, and under an open header.
    Rectangle {
        visible: control.look === "default" && control.index > 0
        width: control.width
        height: Theme.px(Foundation.borderSmall)
        color: Theme.collapse.defaultHeaderBorderEnabled
    }
    Rectangle {
        visible: control.look === "default" && bodyClip.visible
        y: control.headerHeight
        width: control.width
        height: Theme.px(Foundation.borderSmall)
        color: Theme.collapse.defaultHeaderBorderEnabled
    }
}
