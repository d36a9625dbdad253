import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import "private"

// A colour picker: a swatch that opens the colour panel in a popup above it,
// or the panel itself in place. The popup, the inline panel, the focus ring
// and the swatch text are made the first time they are needed.
Item {
    id: control

    property string value: "#5A2A82"
    property string defaultValue: ""
    property real colorOpacity: 1
    property string format: "hex"
    property bool hideOpacity: false
    property string trigger: "click"
    property bool disabled: false
    property bool readonly: false
    property bool inline: false
    property bool showText: false

    // Aliases rather than bindings: each binding costs every picker made.
    readonly property alias isOpen: control.__open
    readonly property bool interactive: !control.disabled && !control.readonly
    readonly property alias hasFocus: swatch.activeFocus
    // Read natively by ColorUtil's rules, with no script call per picker made.
    readonly property alias rgb: reading.channels
    readonly property alias displayColor: reading.color
    readonly property alias formattedValue: reading.written

    property bool __open: false
    property bool __popupMade: false
    readonly property alias __hovered: swatchPointer.containsMouse
    readonly property alias __swatch: swatch
    readonly property alias __popupPart: popupPart
    // Parts made the first time they show (PickerSupport): no part object waits in every picker.
    property Item __text: null
    property Item __ring: null
    property Item __inlinePanel: null
    // Written by the inline panel: a member read through an `Item` would keep this binding uncompiled.
    property real __inlineHeight: 0
    readonly property ColorReading __reading: ColorReading {
        id: reading

        text: control.value
        notation: control.format
    }

    signal changed(var detail)
    signal formatChange(var detail)
    signal opened()
    signal closed()

    function open() {
        if (!control.interactive || control.inline || control.__open)
            return
        PickerSupport.open(control)
    }

    function close() {
        if (control.__open)
            PickerSupport.close(popupPart.item)
    }

    function setColor(v, fmt) {
        if (ColorUtil.parse(v) === null)
            return
        let next = null
        if (fmt !== undefined && fmt !== null) {
            // A format that cannot be written as text changes nothing.
            next = OutsideData.text(fmt)
            if (next === undefined)
                return
            next = next.toLowerCase()
        }
        if (next !== null) {
            // Compared after lower-casing: "HEX" while the format is "hex" is no switch.
            if (next !== control.format) {
                control.format = next
                // The colour held so far, in the new notation.
                control.formatChange({ format: control.format, value: control.formattedValue })
            }
        }
        control.value = OutsideData.text(v, "")
        control.changed({ value: control.formattedValue, opacity: control.colorOpacity, format: control.format })
    }

    // A panel's report, read once: one that is no record, or whose value or format has
    // no text or whose opacity is no finite number, changes nothing.
    function fromPanel(given) {
        const detail = OutsideData.plain(given, 1)
        if (detail === null || typeof detail !== "object")
            return
        const text = (v) => v === undefined || v === null ? undefined : typeof v === "string" ? v : OutsideData.text(v)
        const value = text(detail.value)
        const format = text(detail.format)
        const opacity = typeof detail.opacity === "number" ? detail.opacity : OutsideData.number(detail.opacity)
        if (value === undefined || format === undefined || !isFinite(opacity))
            return
        if (format !== control.format) {
            control.format = format
            control.formatChange({ format: control.format, value: value })
        }
        control.value = value
        control.colorOpacity = opacity
        control.changed({ value: value, opacity: opacity, format: format })
    }

    implicitWidth: control.inline ? 314 : swatch.width
    implicitHeight: control.inline ? control.__inlineHeight : swatch.height

    onShowTextChanged: PickerSupport.makeText(control)
    onInlineChanged: {
        PickerSupport.makeInline(control)
        PickerSupport.dropFocus(control)
    }
    onInteractiveChanged: PickerSupport.dropFocus(control)
    Component.onCompleted: {
        if (control.defaultValue !== "" && ColorText.holdsColor(control.defaultValue))
            control.value = control.defaultValue
        PickerSupport.prepare(control)
    }

    Rectangle {
        id: swatch

        objectName: "swatch"
        visible: !control.inline
        width: 2 * Foundation.spacing2xsmall + 20
               + (control.showText && control.__text ? Foundation.spacing2xsmall + control.__text.width : 0)
        height: Foundation.componentMedium
        radius: Foundation.borderRadiusMedium
        border.width: PickerSupport.borderWidth
        color: control.disabled ? Theme.colorpicker.colorPickerTriggerContainerBackgroundDisabled
             : control.readonly ? Theme.colorpicker.colorPickerTriggerContainerBackgroundReadonly
             : swatch.activeFocus ? Theme.colorpicker.colorPickerTriggerContainerBackgroundFocus
             : control.__hovered ? Theme.colorpicker.colorPickerTriggerContainerBackgroundHover
             : Theme.colorpicker.colorPickerTriggerContainerBackgroundEnabled
        border.color: control.disabled ? Theme.colorpicker.colorPickerTriggerContainerBorderDisabled
                    : control.readonly ? Theme.colorpicker.colorPickerTriggerContainerBorderReadonly
                    : swatch.activeFocus ? Theme.colorpicker.colorPickerTriggerContainerBorderFocus
                    : control.__hovered ? Theme.colorpicker.colorPickerTriggerContainerBorderHover
                    : Theme.colorpicker.colorPickerTriggerContainerBorderEnabled
        // A swatch that stops taking the focus gives it up (PickerSupport.dropFocus); Qt
        // refuses to drop the Tab stop of the focused item before that.
        activeFocusOnTab: (control.interactive && !control.inline) || swatch.activeFocus
        onActiveFocusChanged: PickerSupport.makeRing(control)
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                control.open()
                event.accepted = true
            }
        }

        // Block and text placed by hand: a positioner would lay them out a turn later.
        Rectangle {
            objectName: "colorBlock"
            x: Foundation.spacing2xsmall
            y: (swatch.height - 20) / 2
            width: 20
            height: 20
            radius: Foundation.borderRadiusSmall
            color: Theme.colorpicker.colorPickerTriggerColorBlockBackgroundEnabled
            border.width: PickerSupport.borderWidth
            border.color: Theme.colorpicker.colorPickerTriggerColorBlockBorderEnabled

            Rectangle {
                x: 1
                y: 1
                width: 18
                height: 18
                radius: Foundation.borderRadiusSmall - 1
                color: control.displayColor
                opacity: control.colorOpacity
            }
        }

        // Hover is tracked unless disabled; a tap toggles only while interactive.
        MouseArea {
            id: swatchPointer

            anchors.fill: parent
            enabled: !control.disabled
            hoverEnabled: !control.disabled
            cursorShape: control.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
            onEntered: {
                if (control.trigger === "hover")
                    control.open()
            }
            onClicked: {
                if (!control.interactive)
                    return
                if (control.__open)
                    control.close()
                else
                    control.open()
            }
        }

        FieldPart {
            id: popupPart

            source: "qrc:/qt/qml/Kyrane/Core/Colorpicker/private/PickerPopup.qml"
            parentItem: swatch
            owner: control
            active: control.__popupMade
        }
    }
}
