import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Form

// The base of every form field: the title line, the body the field declares,
// the message or error line, and the validity vocabulary. It emits no signal
// of its own; the fields emit `changed`, `focused` and `blured`.
FocusScope {
    id: control

    // The field's own items. `data`, so popups declared in a field land here too.
    default property alias body: bodyItem.data

    property var value: ""
    property var initialValue
    readonly property bool ready: control.__ready
    property string validStatus: control.computeStatus()
    readonly property bool valid: control.validStatus === ""
    readonly property bool invalid: (control.touched || control.submitted) && !control.valid

    property bool touched: false
    property bool submitted: false
    property bool customError: false
    property bool required: false
    property bool disabled: false

    property string name: ""
    property string label: ""
    property string message: ""
    property string error: ""
    property string size: "medium"
    property bool showTitle: true
    property real lineSpacing: 4
    property real preferredWidth: 240
    readonly property bool formField: true
    property var validationContext: ({})

    readonly property string errorText: control.error !== "" ? control.error : control.messageFor(control.validStatus)
    readonly property bool showsError: control.invalid && control.errorText !== ""
    readonly property bool showsMessage: !control.showsError && control.message !== ""

    readonly property string __sizeKey: control.size === "small" || control.size === "large" ? control.size : "medium"
    readonly property real controlHeight: control.__sizeKey === "small" ? Foundation.componentSmall
                                        : control.__sizeKey === "large" ? Foundation.componentLarge
                                        : Foundation.componentMedium
    readonly property real fontPixelSize: control.__sizeKey === "small" ? 12 : control.__sizeKey === "large" ? 16 : 14
    readonly property real cornerRadius: Foundation.borderRadiusMedium
    readonly property real sidePadding: control.__sizeKey === "small" ? Foundation.spacingXsmall
                                      : control.__sizeKey === "large" ? Foundation.spacingMedium
                                      : Foundation.spacingSmall
    readonly property real contentGap: control.__sizeKey === "small" ? Foundation.spacing3xsmall : Foundation.spacingXsmall
    readonly property string iconSize: control.__sizeKey
    readonly property real iconPixelSize: control.__sizeKey === "small" ? 14 : control.__sizeKey === "large" ? 18 : 16

    property bool __ready: false
    property bool __initialValueWritten: false
    // The value the last value step saw: equal writes report nothing.
    property var __reported
    readonly property real __bodyBottom: bodyItem.y + bodyItem.height

    signal changed(var detail)
    signal focused(var detail)
    signal blured(var detail)

    // Hooks a field replaces; the base reaches them through `control.` so the
    // field's version runs.
    function computeStatus() {
        return FieldRules.baseStatus(control.disabled, control.customError, control.required, control.value)
    }

    function currentStatus() {
        return control.computeStatus()
    }

    function detail() {
        const status = control.currentStatus()
        return { value: control.value, isValid: status === "", status: status }
    }

    function getStatus() {
        return control.currentStatus()
    }

    function checkValidity() {
        return control.currentStatus() === ""
    }

    function reportValidity() {
        control.submitted = true
        return control.checkValidity()
    }

    function setCustomError() {
        control.customError = true
        control.touched = true
    }

    function clearCustomError() {
        control.customError = false
    }

    function reset() {
        control.value = control.initialValue
        control.touched = false
        control.submitted = false
        control.customError = false
    }

    function setFocus() {
        if (!control.disabled)
            control.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        control.focus = false
    }

    function ownerForm() {
        for (let item = control.parent; item; item = item.parent) {
            if (item.kyForm === true)
                return item
        }
        return null
    }

    function messageFor(status) {
        if (!status)
            return ""
        return Theme.message(FieldRules.messageKey(status), control.validationContext,
                             FieldRules.errorCopy(status, control.validationContext))
    }

    function typeMatches(type, text) {
        return FieldRules.typeMatches(type, text)
    }

    // The value step every field shares: true when `value` differs from the
    // value the last step saw (a var notifies equal writes too).
    function __takeValue() {
        const moved = !FieldRules.sameValue(control.value, control.__reported)
        control.__reported = control.value
        return moved
    }

    function __announce(moved) {
        if (control.ready && moved)
            control.changed(control.detail())
    }

    implicitWidth: control.preferredWidth
    implicitHeight: messageLine.item && messageLine.item.visible ? messageLine.item.y + messageLine.item.height
                                                                 : control.__bodyBottom

    onInitialValueChanged: control.__initialValueWritten = true

    // Laid out by bindings, not a positioner, so sizes are right at once. The
    // two lines are made the first time they have something to show: most
    // fields have neither, and a text costs more than the rest of the frame.
    FieldPart {
        id: titleLine

        source: "qrc:/qt/qml/Kyrane/Core/Form/private/FieldTitle.qml"
        parentItem: control
        owner: control
        active: control.showTitle && control.label !== ""
    }

    Item {
        id: bodyItem

        y: titleLine.item && titleLine.item.visible ? titleLine.item.height + control.lineSpacing : 0
        width: control.width
        // Children's bottom edge; fields keep overhanging decorations inside their boxes.
        height: Math.max(0, bodyItem.childrenRect.y + bodyItem.childrenRect.height)
    }

    FieldPart {
        id: messageLine

        source: "qrc:/qt/qml/Kyrane/Core/Form/private/FieldMessage.qml"
        parentItem: control
        owner: control
        active: control.showsError || control.showsMessage
    }

    // Created before the field's own handlers, so it completes after them: the
    // field's start-up writes stay silent and `initialValue` sees their result.
    QtObject {
        Component.onCompleted: {
            if (!control.__initialValueWritten)
                control.initialValue = control.value
            control.__ready = true
        }
    }
}
