import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Kyrane.Core.Theme
import "private" as Private

T.Button {
    id: control

    property string variant: "default"
    property string size: "medium"
    property bool disabled: false
    property bool loading: false
    property bool fullWidth: false
    property bool iconOnly: false
    property string tooltip: ""
    property string groupPosition: ""
    property bool groupVertical: false
    default property alias content: row.data

    readonly property bool squareStart: control.groupPosition === "middle" || control.groupPosition === "last"
    readonly property bool squareEnd: control.groupPosition === "middle" || control.groupPosition === "first"

    readonly property string visualState: !control.enabled ? "disabled"
                                          : control.down ? "active"
                                          : control.visualFocus ? "focus"
                                          : control.hovered ? "hover"
                                          : "enabled"

    readonly property real controlHeight: control.size === "small" ? Foundation.componentSmall
                                          : control.size === "large" ? Foundation.componentLarge
                                          : Foundation.componentMedium
    readonly property real cornerRadius: control.size === "small" ? Foundation.borderRadiusSmall
                                                                   : Foundation.borderRadiusMedium
    readonly property real sideSpacing: control.size === "small" ? Foundation.spacing3xsmall
                                        : control.size === "large" ? 10
                                        : Foundation.spacing2xsmall
    readonly property real contentGap: control.size === "small" ? Foundation.spacing4xsmall
                                       : control.size === "large" ? Foundation.spacing2xsmall
                                       : Foundation.spacing3xsmall
    readonly property real spinnerSize: control.size === "small" ? 12 : control.size === "large" ? 20 : 16
    readonly property real fontPixelSize: control.size === "small" ? 12 : control.size === "large" ? 16 : 14

    readonly property Private.Palette defaultPalette: ButtonPalettes.defaultPalette
    readonly property Private.Palette primaryPalette: ButtonPalettes.primaryPalette
    readonly property Private.Palette secondaryPalette: ButtonPalettes.secondaryPalette
    readonly property Private.Palette borderlessPalette: ButtonPalettes.borderlessPalette
    // Not `palette`: the template already has Qt's colour palette.
    readonly property Private.Palette variantPalette: control.variant === "primary" ? control.primaryPalette
                                              : control.variant === "secondary" ? control.secondaryPalette
                                              : control.variant === "borderless" ? control.borderlessPalette
                                              : control.defaultPalette

    // byState() written out, reading only the token in use and the state once.
    // Disabled looks the same in every variant: the default variant's tokens.
    readonly property color backgroundColor: {
        const state = control.visualState
        return state === "disabled" ? Theme.button.defaultBackgroundDisabled
             : state === "hover" ? control.variantPalette.backgroundHover
             : state === "active" ? control.variantPalette.backgroundActive
             : state === "focus" ? control.variantPalette.backgroundFocus
             : control.variantPalette.backgroundEnabled
    }
    readonly property color borderColor: {
        const state = control.visualState
        return state === "disabled" ? Theme.button.defaultBorderDisabled
             : state === "hover" ? control.variantPalette.borderHover
             : state === "active" ? control.variantPalette.borderActive
             : state === "focus" ? control.variantPalette.borderFocus
             : control.variantPalette.borderEnabled
    }
    readonly property color textColor: {
        const state = control.visualState
        return state === "disabled" ? Theme.button.defaultTextDisabled
             : state === "hover" ? control.variantPalette.textHover
             : state === "active" ? control.variantPalette.textActive
             : state === "focus" ? control.variantPalette.textFocus
             : control.variantPalette.textEnabled
    }
    readonly property color iconColor: {
        const state = control.visualState
        return state === "disabled" ? Theme.button.defaultIconDisabled
             : state === "hover" ? control.variantPalette.iconHover
             : state === "active" ? control.variantPalette.iconActive
             : state === "focus" ? control.variantPalette.iconFocus
             : control.variantPalette.iconEnabled
    }
    readonly property color outlineColor: control.variantPalette.outlineFocus

    function byState(enabledColor, hoverColor, activeColor, focusColor) {
        switch (control.visualState) {
        case "hover": return hoverColor
        case "active": return activeColor
        case "focus": return focusColor
        default: return enabledColor
        }
    }

    function setFocus() {
        control.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        control.focus = false
    }

    // Tests the button's own flags, not `enabled`: a disabled ancestor does not stop it.
    function setClick() {
        if (!control.disabled && !control.loading)
            control.clicked()
    }

    enabled: !control.disabled && !control.loading
    width: control.implicitWidth
    implicitWidth: Math.max(control.controlHeight,
                            control.implicitContentWidth + control.leftPadding + control.rightPadding)
    implicitHeight: control.controlHeight
    topPadding: 0
    bottomPadding: 0
    leftPadding: control.sideSpacing
    rightPadding: control.sideSpacing
    spacing: control.contentGap
    // An inert button reports no hover: no hover state, no tool tip.
    hoverEnabled: control.enabled
    font.family: Theme.fontFamily
    font.pixelSize: control.fontPixelSize
    font.weight: Font.Normal
    icon.width: control.fontPixelSize + 2
    icon.height: control.fontPixelSize + 2
    icon.color: control.iconColor

    Accessible.name: control.iconOnly && control.tooltip !== "" ? control.tooltip : control.text

    // The attached Layout and ToolTip objects, and the parts that most buttons
    // never show, are made only for the buttons that need them: bindings or
    // Loaders for them would cost every button.
    readonly property string _toolTipText: control.hovered && control.enabled ? control.tooltip : ""
    readonly property bool _hasIcon: String(control.icon.source) !== ""
    property Item _spinner: null
    property Item _icon: null
    property Item _focusRing: null
    property Item _joinedBackground: null

    onFullWidthChanged: control.Layout.fillWidth = control.fullWidth
    on_ToolTipTextChanged: {
        if (control._toolTipText !== "") {
            control.ToolTip.delay = 500
            control.ToolTip.text = control._toolTipText
        }
        control.ToolTip.visible = control._toolTipText !== ""
    }
    onLoadingChanged: {
        if (control.loading && !control._spinner)
            control._spinner = control._makePart("ButtonSpinner.qml", spinnerPlace)
    }
    on_HasIconChanged: {
        if (control._hasIcon && !control._icon)
            control._icon = control._makePart("ButtonIcon.qml", iconPlace)
    }
    onVisualStateChanged: {
        if (control.visualState === "focus" && !control._focusRing)
            control._focusRing = control._makePart("FocusRing.qml", backgroundBox)
    }

    function _makePart(file, parent) {
        return Qt.createComponent("private/" + file).createObject(parent, { button: control })
    }

    background: Rectangle {
        id: backgroundBox

        readonly property real topLeftRadius: control.squareStart ? 0 : control.cornerRadius
        readonly property real topRightRadius: (control.groupVertical ? control.squareStart : control.squareEnd)
                                               ? 0 : control.cornerRadius
        readonly property real bottomLeftRadius: (control.groupVertical ? control.squareEnd : control.squareStart)
                                                 ? 0 : control.cornerRadius
        readonly property real bottomRightRadius: control.squareEnd ? 0 : control.cornerRadius
        // A joined button hands its fill and border to a shape with per-corner radii.
        readonly property bool joined: control.squareStart || control.squareEnd

        implicitHeight: control.controlHeight
        radius: control.cornerRadius
        color: backgroundBox.joined ? "transparent" : control.backgroundColor
        border.color: control.borderColor
        border.width: backgroundBox.joined ? 0 : Theme.px(Foundation.borderSmall)

        onJoinedChanged: {
            if (backgroundBox.joined && !control._joinedBackground)
                control._joinedBackground = control._makePart("JoinedBackground.qml", backgroundBox)
        }
    }

    contentItem: Item {
        id: contentBox

        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: control.spacing

            // Slot items join the row's vertical centre unless they chose their own.
            // The two places centre what they hold themselves.
            onChildrenChanged: {
                const unset = contentBox.anchors.verticalCenter
                for (let i = 2; i < row.children.length; ++i) {
                    const child = row.children[i]
                    if (child.anchors.verticalCenter === unset)
                        child.anchors.verticalCenter = row.verticalCenter
                }
            }

            // Places kept in front of the label for the spinner and the icon, which
            // are made on first use; each place follows what it holds.
            Item {
                id: spinnerPlace
                visible: false
            }
            Item {
                id: iconPlace
                visible: false
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !control.iconOnly && control.text !== ""
                text: control.text
                font: control.font
                color: control.textColor
                elide: Text.ElideNone
            }
        }
    }

    HoverHandler {
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
