import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Form
import Kyrane.Core.Tooltip

// The yes / no choice: a 16 px box with a check mark or an indeterminate
// square, its text and slot items beside it, and a hover title.
KyFieldFrame {
    id: control

    // Items declared where the checkbox is used go after the text.
    default property alias content: labelSlot.children

    property bool checked: false
    property bool initialChecked: false
    property bool indeterminate: false
    property bool readonly: false
    property string text: ""
    property string title: ""

    readonly property bool hasFocus: row.activeFocus
    // `row.enabled` is false too when the checkbox item itself is disabled.
    readonly property bool hovered: row.enabled && hover.hovered
    readonly property var formValue: control.checked ? control.value : null
    readonly property string mode: control.indeterminate ? "indeterminate" : control.checked ? "checked" : "unchecked"
    readonly property string visualState: control.disabled ? "disabled"
                                        : control.readonly ? "readonly"
                                        : control.hasFocus ? "focus"
                                        : control.hovered ? "hover"
                                        : "enabled"

    // The checked mode has no hover tokens: a hovered checked box keeps its
    // enabled tones. A box that is not indeterminate takes the checked marks.
    readonly property color boxColor: control.mode === "indeterminate"
        ? control.byState(Theme.checkbox.indeterminateBackgroundEnabled, Theme.checkbox.indeterminateBackgroundHover,
                          Theme.checkbox.indeterminateBackgroundFocus, Theme.checkbox.indeterminateBackgroundDisabled,
                          Theme.checkbox.indeterminateBackgroundReadonly)
        : control.mode === "checked"
        ? control.byState(Theme.checkbox.checkedBackgroundEnabled, Theme.checkbox.checkedBackgroundEnabled,
                          Theme.checkbox.checkedBackgroundFocus, Theme.checkbox.checkedBackgroundDisabled,
                          Theme.checkbox.checkedBackgroundReadonly)
        : control.byState(Theme.checkbox.uncheckedBackgroundEnabled, Theme.checkbox.uncheckedBackgroundHover,
                          Theme.checkbox.uncheckedBackgroundFocus, Theme.checkbox.uncheckedBackgroundDisabled,
                          Theme.checkbox.uncheckedBackgroundReadonly)
    readonly property color borderColor: control.mode === "indeterminate"
        ? control.byState(Theme.checkbox.indeterminateBorderEnabled, Theme.checkbox.indeterminateBorderHover,
                          Theme.checkbox.indeterminateBorderFocus, Theme.checkbox.indeterminateBorderDisabled,
                          Theme.checkbox.indeterminateBorderReadonly)
        : control.mode === "checked"
        ? control.byState(Theme.checkbox.checkedBorderEnabled, Theme.checkbox.checkedBorderEnabled,
                          Theme.checkbox.checkedBorderFocus, Theme.checkbox.checkedBorderDisabled,
                          Theme.checkbox.checkedBorderReadonly)
        : control.byState(Theme.checkbox.uncheckedBorderEnabled, Theme.checkbox.uncheckedBorderHover,
                          Theme.checkbox.uncheckedBorderFocus, Theme.checkbox.uncheckedBorderDisabled,
                          Theme.checkbox.uncheckedBorderReadonly)
    readonly property color markColor: control.mode === "indeterminate"
        ? control.byState(Theme.checkbox.indeterminateIconEnabled, Theme.checkbox.indeterminateIconHover,
                          Theme.checkbox.indeterminateIconFocus, Theme.checkbox.indeterminateIconDisabled,
                          Theme.checkbox.indeterminateIconReadonly)
        : control.byState(Theme.checkbox.checkedIconEnabled, Theme.checkbox.checkedIconEnabled,
                          Theme.checkbox.checkedIconFocus, Theme.checkbox.checkedIconDisabled,
                          Theme.checkbox.checkedIconReadonly)
    readonly property color textColor: control.mode === "indeterminate"
        ? control.byState(Theme.checkbox.indeterminateTextEnabled, Theme.checkbox.indeterminateTextHover,
                          Theme.checkbox.indeterminateTextFocus, Theme.checkbox.indeterminateTextDisabled,
                          Theme.checkbox.indeterminateTextReadonly)
        : control.mode === "checked"
        ? control.byState(Theme.checkbox.checkedTextEnabled, Theme.checkbox.checkedTextEnabled,
                          Theme.checkbox.checkedTextFocus, Theme.checkbox.checkedTextDisabled,
                          Theme.checkbox.checkedTextReadonly)
        : control.byState(Theme.checkbox.uncheckedTextEnabled, Theme.checkbox.uncheckedTextHover,
                          Theme.checkbox.uncheckedTextFocus, Theme.checkbox.uncheckedTextDisabled,
                          Theme.checkbox.uncheckedTextReadonly)
    // Parented to the checkbox, whose `hovered` makes it the tooltip's anchor.
    property KyTooltip __tooltip: null

    readonly property color outlineColor: control.mode === "indeterminate" ? Theme.checkbox.indeterminateFocusoutline
                                        : control.mode === "checked" ? Theme.checkbox.checkedFocusoutline
                                        : Theme.checkbox.uncheckedFocusoutline

    function byState(enabled, hover, focus, disabled, readonly) {
        switch (control.visualState) {
        case "disabled": return disabled
        case "readonly": return readonly
        case "focus": return focus
        case "hover": return hover
        default: return enabled
        }
    }

    function computeStatus() {
        if (control.disabled || control.readonly)
            return ""
        if (control.customError)
            return "custom"
        if (control.required && !control.checked)
            return "valueMissing"
        return ""
    }

    function currentStatus() {
        return control.computeStatus()
    }

    function detail() {
        return {
            value: control.checked,
            isValid: control.computeStatus() === "",
            checked: control.checked,
            indeterminate: control.indeterminate
        }
    }

    function getValidStatus() {
        return control.getStatus()
    }

    function toggle() {
        if (control.disabled || control.readonly)
            return
        if (control.indeterminate) {
            control.indeterminate = false
            control.checked = true
        } else {
            control.checked = !control.checked
        }
    }

    function setFocus() {
        row.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        row.focus = false
    }

    function reset() {
        control.checked = control.initialChecked
        control.value = control.initialValue
        control.touched = false
        control.submitted = false
        control.customError = false
    }

    value: "on"
    preferredWidth: row.implicitWidth
    validStatus: control.computeStatus()

    function __makeTooltip() {
        if (!control.__tooltip && control.title !== "")
            control.__tooltip = tooltipComponent.createObject(control)
    }

    onTitleChanged: control.__makeTooltip()
    onCheckedChanged: {
        if (control.ready)
            control.changed(control.detail())
    }

    Component.onCompleted: {
        control.initialChecked = control.checked
        control.__makeTooltip()
    }

    Item {
        id: row

        implicitWidth: labelRow.implicitWidth
        implicitHeight: Math.max(Foundation.componentSmall, labelRow.implicitHeight)
        width: implicitWidth
        height: implicitHeight
        activeFocusOnTab: true
        enabled: !control.disabled

        Keys.onSpacePressed: function(event) {
            control.toggle()
            event.accepted = true
        }

        onActiveFocusChanged: {
            if (row.activeFocus) {
                control.focused(true)
            } else {
                control.touched = true
                control.blured(false)
            }
        }

        HoverHandler {
            id: hover

            enabled: row.enabled
            cursorShape: control.readonly ? Qt.ArrowCursor : Qt.PointingHandCursor
        }

        TapHandler {
            enabled: row.enabled
            acceptedButtons: Qt.LeftButton
            onTapped: control.toggle()
        }

        Row {
            id: labelRow

            anchors.verticalCenter: parent.verticalCenter
            spacing: Foundation.spacing3xsmall

            Rectangle {
                id: box

                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                radius: Foundation.borderRadiusMedium
                color: control.boxColor
                border.width: Theme.px(Foundation.borderSmall)
                border.color: control.borderColor

                Rectangle {
                    objectName: "focusRing"
                    anchors.fill: parent
                    anchors.margins: -1
                    visible: control.hasFocus && !control.disabled
                    radius: box.radius + 1
                    color: "transparent"
                    border.width: Theme.px(Foundation.borderSmall)
                    border.color: control.outlineColor
                }

                // Made when first needed: a table may hold thousands of unchecked boxes.
                Loader {
                    anchors.centerIn: parent
                    active: control.mode === "checked"
                    sourceComponent: KyIcon {
                        objectName: "checkMark"
                        source: Icons.checkboxChecked
                        size: "xsmall"
                        color: control.markColor
                    }
                }

                Rectangle {
                    objectName: "indeterminateMark"
                    anchors.centerIn: parent
                    width: 8
                    height: 8
                    radius: 1
                    visible: control.mode === "indeterminate"
                    color: control.markColor
                }
            }

            Text {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                visible: control.text !== ""
                text: control.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: control.textColor
            }

            Row {
                id: labelSlot

                anchors.verticalCenter: parent.verticalCenter
                spacing: Foundation.spacing3xsmall
            }
        }
    }

    // The title's tooltip is made with the first non-empty title: a popup costs
    // more than the rest of the checkbox, and most boxes have no title.
    Component {
        id: tooltipComponent

        KyTooltip {
            content: control.title
            trigger: control.title !== "" ? "hover" : "none"
        }
    }
}
