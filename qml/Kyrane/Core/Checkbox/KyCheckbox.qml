pragma ComponentBehavior: Bound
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
    readonly property bool hovered: row.enabled && row.hovered
    readonly property var formValue: control.checked ? control.value : null
    readonly property string mode: control.indeterminate ? "indeterminate" : control.checked ? "checked" : "unchecked"
    readonly property alias visualState: look.visualState

    // The checked mode has no hover tokens: a hovered checked box keeps its
    // enabled tones. A box that is not indeterminate takes the checked marks.
    readonly property alias boxColor: look.background
    readonly property alias borderColor: look.border
    readonly property alias markColor: look.icon
    readonly property alias textColor: look.text
    readonly property color outlineColor: control.mode === "indeterminate" ? Theme.checkbox.indeterminateFocusoutline
                                        : control.mode === "checked" ? Theme.checkbox.checkedFocusoutline
                                        : Theme.checkbox.uncheckedFocusoutline
    // Parented to the checkbox, whose `hovered` makes it the tooltip's anchor.
    property KyTooltip __tooltip: null

    function byState(enabled, hover, focus, disabled, readonly) {
        return FieldRules.pick(control.visualState, [enabled, hover, focus, disabled, readonly])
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

    // The title's tooltip is made with the first non-empty title: a popup costs
    // more than the rest of the checkbox, and most boxes have no title.
    function __makeTooltip() {
        if (control.__tooltip || control.title === "")
            return
        const tip = Qt.createComponent("qrc:/qt/qml/Kyrane/Core/Checkbox/private/TitleTooltip.qml")
        control.__tooltip = tip.createObject(control, { owner: control })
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

    FieldHit {
        id: row

        implicitWidth: labelRow.implicitWidth
        implicitHeight: Math.max(Foundation.componentSmall, labelRow.implicitHeight)
        activeFocusOnTab: true
        enabled: !control.disabled
        cursorShape: control.readonly ? Qt.ArrowCursor : Qt.PointingHandCursor

        onTapped: control.toggle()

        Keys.onSpacePressed: function(event) {
            control.toggle()
            event.accepted = true
        }

        onActiveFocusChanged: {
            if (row.activeFocus) {
                control.focused(true)
            } else {
                // Focus given to the checkbox item later (a label's click)
                // must not come back to the box through the focus scope.
                row.focus = false
                control.touched = true
                control.blured(false)
            }
        }

        FieldRow {
            id: labelRow

            height: row.height
            spacing: Foundation.spacing3xsmall

            Rectangle {
                id: box

                objectName: "box"
                width: 16
                height: 16
                radius: Foundation.borderRadiusMedium
                color: control.boxColor
                border.width: control.__borderWidth
                border.color: control.borderColor

                // Made when first needed: a table may hold thousands of unchecked boxes.
                FieldPart {
                    source: "qrc:/qt/qml/Kyrane/Core/Checkbox/private/CheckMark.qml"
                    active: control.mode === "checked"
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
                visible: control.text !== ""
                text: control.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: control.textColor
            }

            FieldRow {
                id: labelSlot
            }
        }
    }

    // Declared last: bindings settle last-made first, so the state's inputs are
    // in before the box first reads its colours.
    FieldState {
        id: look

        disabled: control.disabled
        readonly: control.readonly
        hasFocus: control.hasFocus
        hovered: control.hovered
        tokens: Theme.checkbox
        prefix: control.mode
        iconPrefix: control.mode === "indeterminate" ? "indeterminate" : "checked"
        ringParent: box
        ringShown: control.hasFocus && !control.disabled
        ringColor: control.outlineColor
    }
}
