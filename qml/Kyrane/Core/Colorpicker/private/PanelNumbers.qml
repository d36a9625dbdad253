pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.InputNumber
import Kyrane.Core.Colorpicker

// The R G B or H S B fields of a panel. Each field remembers the number the
// panel last wrote into it: any other number is the user's (typed or stepped,
// with or without focus) and is applied; the panel's own writes never come back.
Row {
    id: part

    required property KyColorpickerContent owner
    readonly property bool hsb: part.owner.format === "hsb"
    readonly property real fieldWidth: (part.owner.__fieldRowWidth - 2 * part.spacing) / 3

    function shown(channel) {
        if (!part.hsb)
            return part.owner.rgb[channel]
        return Math.round(channel === 0 ? part.owner.hue : channel === 1 ? part.owner.saturation : part.owner.brightness)
    }

    function sync() {
        for (const field of [red, green, blue]) {
            field.written = part.shown(field.channel)
            field.value = field.written
        }
    }

    function apply(field, number) {
        if (typeof number !== "number" || isNaN(number) || number === field.written)
            return
        if (part.hsb) {
            const next = [part.owner.hue, part.owner.saturation, part.owner.brightness]
            next[field.channel] = number
            part.owner.setHsb(next[0], next[1], next[2])
        } else {
            const next = part.owner.rgb.slice()
            next[field.channel] = ColorUtil.clamp(number, 0, 255)
            part.owner.setRgb(next[0], next[1], next[2])
        }
        // A clamped or ignored entry still gives way to the working colour.
        part.sync()
    }

    visible: part.owner.format === "rgb" || part.owner.format === "hsb"
    spacing: Foundation.spacing3xsmall

    Component.onCompleted: part.sync()

    Connections {
        target: part.owner

        function onRgbChanged() { part.sync() }
        function onHueChanged() { part.sync() }
        function onSaturationChanged() { part.sync() }
        function onBrightnessChanged() { part.sync() }
        // A switch of notation stands for new fields: the focus leaves them.
        function onFormatChanged() {
            for (const field of [red, green, blue]) {
                if (field.hasFocus)
                    field.setBlur()
            }
            part.sync()
        }
    }

    // Inline components do not see the document's ids: the row comes in as `host`.
    component ChannelField: KyInputNumber {
        id: field

        required property var host
        required property int channel
        property var written: null

        width: field.host.fieldWidth
        size: "small"
        min: 0
        max: field.host.hsb ? (field.channel === 0 ? 359 : 100) : 255
        disabled: field.host.owner.disabled
        readonly: field.host.owner.readonly
        onChanged: (detail) => field.host.apply(field, detail.value)
    }

    ChannelField {
        id: red

        objectName: "field0"
        host: part
        channel: 0
    }

    ChannelField {
        id: green

        objectName: "field1"
        host: part
        channel: 1
    }

    ChannelField {
        id: blue

        objectName: "field2"
        host: part
        channel: 2
    }
}
