import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Kyrane.Core.Theme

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
    // Slot items land in the content box, whose row takes them in.
    default property alias content: contentBox.data

    // Bindings read each property once, into a `var`: every read costs every
    // button, and Qt 6.4's compiler leaves bindings with `const` or `let` to the
    // interpreter.
    readonly property bool squareStart: {
        var position = control.groupPosition
        return position === "middle" || position === "last"
    }
    readonly property bool squareEnd: {
        var position = control.groupPosition
        return position === "middle" || position === "first"
    }

    readonly property string visualState: !control.enabled ? "disabled"
                                          : control.down ? "active"
                                          : control.visualFocus ? "focus"
                                          : control.hovered ? "hover"
                                          : "enabled"

    readonly property real controlHeight: {
        var size = control.size
        return size === "small" ? Foundation.componentSmall
             : size === "large" ? Foundation.componentLarge
             : Foundation.componentMedium
    }
    readonly property real cornerRadius: control.size === "small" ? Foundation.borderRadiusSmall
                                                                   : Foundation.borderRadiusMedium
    readonly property real sideSpacing: {
        var size = control.size
        return size === "small" ? Foundation.spacing3xsmall
             : size === "large" ? 10
             : Foundation.spacing2xsmall
    }
    readonly property real contentGap: {
        var size = control.size
        return size === "small" ? Foundation.spacing4xsmall
             : size === "large" ? Foundation.spacing2xsmall
             : Foundation.spacing3xsmall
    }
    readonly property real spinnerSize: {
        var size = control.size
        return size === "small" ? 12 : size === "large" ? 20 : 16
    }
    readonly property real fontPixelSize: {
        var size = control.size
        return size === "small" ? 12 : size === "large" ? 16 : 14
    }

    // Typed as QtObject: the compiler sees the singleton's palette type as another type than ours.
    readonly property QtObject defaultPalette: ButtonPalettes.defaultPalette
    readonly property QtObject primaryPalette: ButtonPalettes.primaryPalette
    readonly property QtObject secondaryPalette: ButtonPalettes.secondaryPalette
    readonly property QtObject borderlessPalette: ButtonPalettes.borderlessPalette
    // Not `palette`: the template already has Qt's colour palette.
    readonly property QtObject variantPalette: {
        var variant = control.variant
        return variant === "primary" ? control.primaryPalette
             : variant === "secondary" ? control.secondaryPalette
             : variant === "borderless" ? control.borderlessPalette
             : control.defaultPalette
    }

    // byState() written out, reading only the token in use, from plain members of
    // the singleton so that the compiler turns them into native code. Disabled
    // looks the same in every variant.
    readonly property color backgroundColor: {
        var state = control.visualState
        if (state === "disabled")
            return ButtonPalettes.disabledBackground
        var variant = control.variant
        if (state === "enabled")
            return variant === "primary" ? ButtonPalettes.primaryBackgroundEnabled
                 : variant === "secondary" ? ButtonPalettes.secondaryBackgroundEnabled
                 : variant === "borderless" ? ButtonPalettes.borderlessBackgroundEnabled
                 : ButtonPalettes.defaultBackgroundEnabled
        if (state === "hover")
            return variant === "primary" ? ButtonPalettes.primaryBackgroundHover
                 : variant === "secondary" ? ButtonPalettes.secondaryBackgroundHover
                 : variant === "borderless" ? ButtonPalettes.borderlessBackgroundHover
                 : ButtonPalettes.defaultBackgroundHover
        if (state === "active")
            return variant === "primary" ? ButtonPalettes.primaryBackgroundActive
                 : variant === "secondary" ? ButtonPalettes.secondaryBackgroundActive
                 : variant === "borderless" ? ButtonPalettes.borderlessBackgroundActive
                 : ButtonPalettes.defaultBackgroundActive
        return variant === "primary" ? ButtonPalettes.primaryBackgroundFocus
             : variant === "secondary" ? ButtonPalettes.secondaryBackgroundFocus
             : variant === "borderless" ? ButtonPalettes.borderlessBackgroundFocus
             : ButtonPalettes.defaultBackgroundFocus
    }
    readonly property color borderColor: {
        var state = control.visualState
        if (state === "disabled")
            return ButtonPalettes.disabledBorder
        var variant = control.variant
        if (state === "enabled")
            return variant === "primary" ? ButtonPalettes.primaryBorderEnabled
                 : variant === "secondary" ? ButtonPalettes.secondaryBorderEnabled
                 : variant === "borderless" ? ButtonPalettes.borderlessBorderEnabled
                 : ButtonPalettes.defaultBorderEnabled
        if (state === "hover")
            return variant === "primary" ? ButtonPalettes.primaryBorderHover
                 : variant === "secondary" ? ButtonPalettes.secondaryBorderHover
                 : variant === "borderless" ? ButtonPalettes.borderlessBorderHover
                 : ButtonPalettes.defaultBorderHover
        if (state === "active")
            return variant === "primary" ? ButtonPalettes.primaryBorderActive
                 : variant === "secondary" ? ButtonPalettes.secondaryBorderActive
                 : variant === "borderless" ? ButtonPalettes.borderlessBorderActive
                 : ButtonPalettes.defaultBorderActive
        return variant === "primary" ? ButtonPalettes.primaryBorderFocus
             : variant === "secondary" ? ButtonPalettes.secondaryBorderFocus
             : variant === "borderless" ? ButtonPalettes.borderlessBorderFocus
             : ButtonPalettes.defaultBorderFocus
    }
    readonly property color textColor: {
        var state = control.visualState
        if (state === "disabled")
            return ButtonPalettes.disabledText
        var variant = control.variant
        if (state === "enabled")
            return variant === "primary" ? ButtonPalettes.primaryTextEnabled
                 : variant === "secondary" ? ButtonPalettes.secondaryTextEnabled
                 : variant === "borderless" ? ButtonPalettes.borderlessTextEnabled
                 : ButtonPalettes.defaultTextEnabled
        if (state === "hover")
            return variant === "primary" ? ButtonPalettes.primaryTextHover
                 : variant === "secondary" ? ButtonPalettes.secondaryTextHover
                 : variant === "borderless" ? ButtonPalettes.borderlessTextHover
                 : ButtonPalettes.defaultTextHover
        if (state === "active")
            return variant === "primary" ? ButtonPalettes.primaryTextActive
                 : variant === "secondary" ? ButtonPalettes.secondaryTextActive
                 : variant === "borderless" ? ButtonPalettes.borderlessTextActive
                 : ButtonPalettes.defaultTextActive
        return variant === "primary" ? ButtonPalettes.primaryTextFocus
             : variant === "secondary" ? ButtonPalettes.secondaryTextFocus
             : variant === "borderless" ? ButtonPalettes.borderlessTextFocus
             : ButtonPalettes.defaultTextFocus
    }
    readonly property color iconColor: {
        var state = control.visualState
        if (state === "disabled")
            return ButtonPalettes.disabledIcon
        var variant = control.variant
        if (state === "enabled")
            return variant === "primary" ? ButtonPalettes.primaryIconEnabled
                 : variant === "secondary" ? ButtonPalettes.secondaryIconEnabled
                 : variant === "borderless" ? ButtonPalettes.borderlessIconEnabled
                 : ButtonPalettes.defaultIconEnabled
        if (state === "hover")
            return variant === "primary" ? ButtonPalettes.primaryIconHover
                 : variant === "secondary" ? ButtonPalettes.secondaryIconHover
                 : variant === "borderless" ? ButtonPalettes.borderlessIconHover
                 : ButtonPalettes.defaultIconHover
        if (state === "active")
            return variant === "primary" ? ButtonPalettes.primaryIconActive
                 : variant === "secondary" ? ButtonPalettes.secondaryIconActive
                 : variant === "borderless" ? ButtonPalettes.borderlessIconActive
                 : ButtonPalettes.defaultIconActive
        return variant === "primary" ? ButtonPalettes.primaryIconFocus
             : variant === "secondary" ? ButtonPalettes.secondaryIconFocus
             : variant === "borderless" ? ButtonPalettes.borderlessIconFocus
             : ButtonPalettes.defaultIconFocus
    }
    readonly property color outlineColor: {
        var variant = control.variant
        return variant === "primary" ? ButtonPalettes.primaryOutline
             : variant === "secondary" ? ButtonPalettes.secondaryOutline
             : variant === "borderless" ? ButtonPalettes.borderlessOutline
             : ButtonPalettes.defaultOutline
    }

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
    // Whole pixels: a layered corner shape would lose its last column to a fraction.
    implicitWidth: Math.ceil(Math.max(control.controlHeight,
                                      control.implicitContentWidth + control.leftPadding + control.rightPadding))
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
    // Font.Normal as a number: a literal costs no binding.
    font.weight: 400
    icon.width: control.fontPixelSize + 2
    icon.height: control.fontPixelSize + 2
    icon.color: control.iconColor

    Accessible.name: control.iconOnly && control.tooltip !== "" ? control.tooltip : control.text

    // The attached Layout and ToolTip objects, and the parts that most buttons
    // never show, are made only for the buttons that need them, from signal
    // handlers: a binding, property or Loader for each would cost every button.
    onFullWidthChanged: control.Layout.fillWidth = control.fullWidth
    onHoveredChanged: {
        // An inert button is never hovered: the first hover makes the hand cursor.
        if (control.hovered)
            control._makePart("ButtonCursor.qml", control, "button-cursor")
        if (control.tooltip !== "") {
            control.ToolTip.delay = 500
            control.ToolTip.text = control.tooltip
            control.ToolTip.visible = control.hovered
        }
    }
    onTooltipChanged: {
        if (control.hovered) {
            control.ToolTip.delay = 500
            control.ToolTip.text = control.tooltip
            control.ToolTip.visible = control.tooltip !== ""
        }
    }
    onLoadingChanged: {
        if (control.loading)
            control._makePart("ButtonSpinner.qml", contentBox, "button-spinner")
    }
    // The icon's own width and colour change with size and state; only a new
    // source can call for the icon part.
    readonly property url _iconSource: control.icon.source
    on_IconSourceChanged: control._makePart("ButtonIcon.qml", contentBox, "button-icon")
    onVisualStateChanged: {
        if (control.visualState === "focus")
            control._makePart("FocusRing.qml", backgroundBox, "button-focus-ring")
    }
    // Reads the position itself: squareStart and squareEnd may not have followed yet.
    onGroupPositionChanged: {
        if (control.groupPosition === "first" || control.groupPosition === "middle"
                || control.groupPosition === "last")
            control._makePart("JoinedBackground.qml", backgroundBox, "button-joined-background")
    }

    // The row, made with the first part or slot item that joins the label.
    property Item _row: null

    // One function: each function of the component costs every button an object.
    // The spinner and the icon go to their places in the row.
    function _makePart(file: string, parent: Item, name: string) {
        if (parent === contentBox && file !== "ButtonRow.qml") {
            if (!control._row)
                control._makePart("ButtonRow.qml", contentBox, "button-row")
            parent = file === "ButtonSpinner.qml" ? control._row.spinnerPlace : control._row.iconPlace
        }
        const children = parent.data
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === name)
                return
        }
        const part = Qt.createComponent("private/" + file).createObject(parent, { button: control })
        if (name === "button-row")
            control._row = part
        // An item takes a pointer handler only through its list of data.
        else if (name === "button-cursor")
            parent.data.push(part)
    }

    background: Rectangle {
        id: backgroundBox

        readonly property real topLeftRadius: control.squareStart ? 0 : control.cornerRadius
        readonly property real topRightRadius: (control.groupVertical ? control.squareStart : control.squareEnd)
                                               ? 0 : control.cornerRadius
        readonly property real bottomLeftRadius: (control.groupVertical ? control.squareEnd : control.squareStart)
                                                 ? 0 : control.cornerRadius
        readonly property real bottomRightRadius: control.squareEnd ? 0 : control.cornerRadius

        implicitHeight: control.controlHeight
        radius: control.cornerRadius
        // A joined button hands its fill and border to a shape with per-corner radii.
        color: control.squareStart || control.squareEnd ? "transparent" : control.backgroundColor
        border.color: control.borderColor
        border.width: control.squareStart || control.squareEnd ? 0 : ButtonPalettes.borderWidth
    }

    contentItem: Item {
        id: contentBox

        implicitWidth: label.visible ? label.implicitWidth : 0
        implicitHeight: label.visible ? label.implicitHeight : 0

        // Anything besides the label calls for the row.
        onChildrenChanged: {
            if (!control._row && contentBox.children.length > 1)
                control._makePart("ButtonRow.qml", contentBox, "button-row")
        }

        Text {
            id: label

            objectName: "button-label"
            anchors.centerIn: parent
            visible: !control.iconOnly && control.text !== ""
            text: control.text
            font: control.font
            color: control.textColor
        }
    }
}
