import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Select
import Kyrane.Core.Input

// The colour panel: a saturation and brightness area, hue and opacity bars, a
// preview and the value fields of the current notation. The working colour is
// hue, saturation and brightness; everything shown derives from it.
Item {
    id: control

    property string value: "#ff0000"
    property real colorOpacity: 1
    property bool hideOpacity: false
    property string format: "hex"
    property bool disabled: false
    property bool readonly: false
    property real hue: 0
    property real saturation: 100
    property real brightness: 100
    property bool syncing: false

    readonly property bool interactive: !control.disabled && !control.readonly
    // Derived natively from the working colour, each told only when it moves.
    readonly property alias rgb: model.rgb
    readonly property alias hex: model.hex
    readonly property alias displayColor: model.color
    readonly property alias hueRgb: model.hueRgb
    readonly property alias hueColor: model.hueColor

    readonly property Item __area: areaPaint
    readonly property Item __hueSlider: hueSlider
    readonly property Item __opacitySlider: opacitySlider
    readonly property KyInput __hexField: hexField
    readonly property KySelect __formatSelect: formatSelect
    readonly property FieldPart __numbersPart: numbersPart
    readonly property real __fieldRowWidth: control.width - formatSelect.width - formatRow.spacing
    readonly property PanelColor __model: PanelColor {
        id: model

        hue: control.hue
        saturation: control.saturation
        brightness: control.brightness
    }

    signal colorChange(var detail)

    function load(v) {
        // A text is read natively; any other value as the colour script reads it.
        let hsb = null
        if (typeof v === "string") {
            hsb = model.hsbOf(v)
        } else {
            const parsed = ColorUtil.parse(v)
            if (parsed !== null)
                hsb = ColorUtil.rgbToHsb(parsed[0], parsed[1], parsed[2])
        }
        if (hsb === null)
            return
        // A host may handle each change by removing the panel: written on as an object only.
        const self = control
        self.syncing = true
        // A grey, white or black has no hue of its own: keep the one the user had.
        if (hsb[1] > 0 && hsb[2] > 0)
            self.hue = hsb[0]
        self.saturation = hsb[1]
        self.brightness = hsb[2]
        self.syncing = false
    }

    function emit() {
        if (!control.syncing)
            control.colorChange({ value: ColorUtil.format(control.rgb, control.format), opacity: control.colorOpacity,
                                  format: control.format })
    }

    function setHsb(hue, saturation, brightness) {
        if (!control.interactive)
            return
        // A component that reads as no finite number spoils the call: nothing changes, nothing is sent.
        const read = (v) => v === null || v === undefined || typeof v === "number" ? v : OutsideData.number(v)
        const h = read(hue)
        const s = read(saturation)
        const b = read(brightness)
        for (const v of [h, s, b]) {
            if (v !== null && v !== undefined && !isFinite(v))
                return
        }
        // A host may handle each change by removing the panel: what is gone sends nothing.
        const self = control
        if (h !== null && h !== undefined)
            self.hue = ColorUtil.clamp(h, 0, 359)
        if (s !== null && s !== undefined)
            self.saturation = ColorUtil.clamp(s, 0, 100)
        if (b !== null && b !== undefined)
            self.brightness = ColorUtil.clamp(b, 0, 100)
        if (Lifetime.alive(self))
            self.emit()
    }

    function setRgb(r, g, b) {
        const hsb = ColorUtil.rgbToHsb(r, g, b)
        control.setHsb(hsb[1] === 0 || hsb[2] === 0 ? null : hsb[0], hsb[1], hsb[2])
    }

    function setOpacity(given) {
        const o = typeof given === "number" ? given : OutsideData.number(given)
        if (!control.interactive || !isFinite(o))
            return
        const self = control
        control.colorOpacity = ColorUtil.clamp(o, 0, 1)
        if (Lifetime.alive(self))
            self.emit()
    }

    // A format with no text changes nothing.
    function setFormat(given) {
        const f = OutsideData.text(given)
        if (f === undefined || control.format === f)
            return
        const self = control
        control.format = f
        if (Lifetime.alive(self))
            self.emit()
    }

    implicitWidth: 314
    implicitHeight: column.implicitHeight

    onValueChanged: control.load(control.value)
    onHexChanged: hexField.value = control.hex
    Component.onCompleted: {
        control.load(control.value)
        hexField.value = control.hex
    }

    Column {
        id: column

        width: control.width
        spacing: Foundation.spacingXsmall

        Rectangle {
            id: areaFrame

            width: control.width
            height: 152
            radius: Foundation.borderRadiusSmall
            color: Theme.colorpicker.colorPickerPanelColorAreaBackgroundEnabled
            border.width: Theme.px(Foundation.borderSmall)
            border.color: Theme.colorpicker.colorPickerPanelColorAreaBorderEnabled
            clip: true
            opacity: control.interactive ? 1 : 0.5

            // White to the pure hue across, then transparent to black downwards.
            Rectangle {
                id: areaPaint

                objectName: "colorArea"
                x: 1
                y: 1
                width: areaFrame.width - 2
                height: areaFrame.height - 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#ffffff" }
                    GradientStop { position: 1; color: control.hueColor }
                }

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#00000000" }
                        GradientStop { position: 1; color: "#000000" }
                    }
                }

                Rectangle {
                    objectName: "indicator"
                    x: control.saturation / 100 * areaPaint.width - 5
                    y: (1 - control.brightness / 100) * areaPaint.height - 5
                    width: 10
                    height: 10
                    radius: 5
                    color: control.displayColor
                    border.width: 2
                    border.color: "#ffffff"
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: control.interactive
                    preventStealing: true
                    onPressed: (mouse) => control.setHsb(null, ColorUtil.clamp(mouse.x / areaPaint.width, 0, 1) * 100,
                                                         (1 - ColorUtil.clamp(mouse.y / areaPaint.height, 0, 1)) * 100)
                    onPositionChanged: (mouse) => control.setHsb(null, ColorUtil.clamp(mouse.x / areaPaint.width, 0, 1) * 100,
                                                                 (1 - ColorUtil.clamp(mouse.y / areaPaint.height, 0, 1)) * 100)
                }
            }
        }

        Item {
            id: sliderRow

            width: control.width
            height: control.hideOpacity ? 28 : 36

            Item {
                id: hueSlider

                objectName: "hueSlider"
                width: control.width - 28 - Foundation.spacingXsmall
                height: 14

                Rectangle {
                    y: 2
                    width: hueSlider.width
                    height: 10
                    radius: Foundation.borderRadiusLarge
                    border.width: Theme.px(Foundation.borderSmall)
                    border.color: Theme.colorpicker.colorPickerPanelSlidersSliderBorderEnabled
                    opacity: control.interactive ? 1 : 0.5
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#ff0000" }
                        GradientStop { position: 1 / 6; color: "#ffff00" }
                        GradientStop { position: 2 / 6; color: "#00ff00" }
                        GradientStop { position: 3 / 6; color: "#00ffff" }
                        GradientStop { position: 4 / 6; color: "#0000ff" }
                        GradientStop { position: 5 / 6; color: "#ff00ff" }
                        GradientStop { position: 1; color: "#ff0000" }
                    }
                }

                Rectangle {
                    objectName: "hueHandle"
                    x: control.hue / 359 * (hueSlider.width - 14)
                    width: 14
                    height: 14
                    radius: 7
                    color: control.hueColor
                    border.width: 2
                    border.color: Theme.colorpicker.colorPickerPanelSlidersHandleBorderEnabled
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: control.interactive
                    preventStealing: true
                    onPressed: (mouse) => control.setHsb(ColorUtil.clamp((mouse.x - 7) / (hueSlider.width - 14), 0, 1) * 359,
                                                         null, null)
                    onPositionChanged: (mouse) => control.setHsb(ColorUtil.clamp((mouse.x - 7) / (hueSlider.width - 14), 0, 1) * 359,
                                                                 null, null)
                }
            }

            Item {
                id: opacitySlider

                objectName: "opacitySlider"
                y: 22
                width: hueSlider.width
                height: 14
                visible: !control.hideOpacity

                Rectangle {
                    y: 2
                    width: opacitySlider.width
                    height: 10
                    radius: Foundation.borderRadiusLarge
                    border.width: Theme.px(Foundation.borderSmall)
                    border.color: Theme.colorpicker.colorPickerPanelSlidersSliderBorderEnabled
                    opacity: control.interactive ? 1 : 0.5
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(control.displayColor.r, control.displayColor.g, control.displayColor.b, 0) }
                        GradientStop { position: 1; color: control.displayColor }
                    }
                }

                Rectangle {
                    objectName: "opacityHandle"
                    x: control.colorOpacity * (opacitySlider.width - 14)
                    width: 14
                    height: 14
                    radius: 7
                    color: Qt.rgba(control.displayColor.r, control.displayColor.g, control.displayColor.b, control.colorOpacity)
                    border.width: 2
                    border.color: Theme.colorpicker.colorPickerPanelSlidersHandleBorderEnabled
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: control.interactive
                    preventStealing: true
                    onPressed: (mouse) => control.setOpacity(Math.round(ColorUtil.clamp((mouse.x - 7) / (opacitySlider.width - 14), 0, 1) * 100) / 100)
                    onPositionChanged: (mouse) => control.setOpacity(Math.round(ColorUtil.clamp((mouse.x - 7) / (opacitySlider.width - 14), 0, 1) * 100) / 100)
                }
            }

            Rectangle {
                objectName: "preview"
                x: control.width - 28
                width: 28
                height: 28
                radius: Foundation.borderRadiusSmall
                color: Theme.colorpicker.colorPickerPanelSlidersPreviewBackgroundEnabled
                border.width: Theme.px(Foundation.borderSmall)
                border.color: Theme.colorpicker.colorPickerPanelSlidersPreviewBorderEnabled

                Rectangle {
                    x: 1
                    y: 1
                    width: 26
                    height: 26
                    radius: Foundation.borderRadiusSmall - 1
                    color: control.displayColor
                    opacity: control.interactive ? control.colorOpacity : 0.5
                }
            }
        }

        Row {
            id: formatRow

            width: control.width
            spacing: Foundation.spacing3xsmall

            KySelect {
                id: formatSelect

                objectName: "formatSelect"
                width: 84
                size: "small"
                disabled: control.disabled
                readonly: control.readonly
                defaultValue: control.format
                onSelected: (detail) => control.setFormat(detail.selectedOptions[0].value)

                KyOption { value: "hex"; label: "HEX" }
                KyOption { value: "rgb"; label: "RGB" }
                KyOption { value: "hsb"; label: "HSB" }
            }

            // A hex text is applied when the field is left; one that is no colour gives way to the current one.
            KyInput {
                id: hexField

                objectName: "hexField"
                visible: control.format === "hex"
                width: control.__fieldRowWidth
                size: "small"
                max: 7
                disabled: control.disabled
                readonly: control.readonly
                onBlured: {
                    const parsed = ColorUtil.hexToRgb(hexField.value)
                    if (parsed !== null)
                        control.setRgb(parsed[0], parsed[1], parsed[2])
                    hexField.value = control.hex
                }
            }

            // The three number fields, made the first time a notation needs them.
            FieldPart {
                id: numbersPart

                source: "qrc:/qt/qml/Kyrane/Core/Colorpicker/private/PanelNumbers.qml"
                parentItem: formatRow
                owner: control
                active: control.format === "rgb" || control.format === "hsb"
            }
        }
    }
}
