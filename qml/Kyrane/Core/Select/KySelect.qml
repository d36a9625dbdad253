import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Select
import "private"

// A field that picks one value or several from a list of KyOption rows:
// "default" and "searchable" pick one, "multiple" and "tag" show picks as
// tags. The list, the tags and the clear mark are made on first need.
KyFieldFrame {
    id: control

    property var options: []
    property var defaultValue: ""
    property string mode: "default"
    property string placeholder: ""
    property string status: "default"
    property bool clearable: false
    property bool readonly: false
    property bool loading: false
    property bool empty: false
    property bool hide: false
    property int maxTagCount: 0

    readonly property bool hasFocus: control.__editor.activeFocus || control.__open
    readonly property bool hovered: !control.disabled && hover.hovered

    // The picks, each { value, label, isCustomTag }; `value` follows them.
    // Read-only: the support singleton alone writes them, into the box's `picks`
    // (a member of a part already made, not an object more per select). What
    // every select evaluates at creation reads `__count`: an alias read there
    // costs the select's creation a tenth.
    readonly property alias __selection: box.picks
    // How many picks: what bindings that only need the count read, so that they compile.
    property int __count: 0
    // Rows and picks by value, made natively by the support singleton.
    property var __optionIndex: null
    property var __pickIndex: null
    property string __typed: ""
    property int __highlight: -1
    property bool __open: false
    property bool __valueWritten: false
    property bool __committing: false
    property bool __started: false
    property bool __listMade: false
    // Written out rather than asked of the support singleton: compiled bindings, no call per instance.
    readonly property bool __multi: control.mode === "multiple" || control.mode === "tag"
    readonly property bool __editable: control.__multi || control.mode === "searchable"
    readonly property bool __showClear: control.clearable && !control.disabled && !control.readonly
                                        && control.__count > 0
    readonly property real __tagHeight: control.iconSize === "small" ? 18 : control.iconSize === "large" ? 26 : 22
    readonly property real __tagPad: (control.controlHeight - control.__tagHeight) / 2
    readonly property Item __box: box
    // What takes the focus: the editor in the editable modes, else the box.
    readonly property Item __editor: control.__editable && editorPart.item ? editorPart.item : box
    readonly property FieldPart __tagsPart: tags
    // Where the value text ends: before the clear mark while it shows, else before the chevron.
    readonly property real __textRight: (control.__showClear && clearPart.item ? clearPart.item.x : arrow.x) - control.contentGap
    readonly property Item __arrow: arrow
    readonly property FieldPart __listPart: listPart

    signal opened()
    signal selected(var detail)
    signal removed(var detail)
    signal cleared()
    signal inputChanged(string text)

    function computeStatus() {
        return FieldRules.baseStatus(control.disabled || control.readonly, control.customError, control.required,
                                     control.__count > 0 ? "picked" : "")
    }

    function currentStatus() {
        return control.computeStatus()
    }

    function detail() {
        const state = control.currentStatus()
        return { value: control.value, selectedOptions: SelectSupport.copyOf(control, control.__selection),
                 isValid: state === "", status: state }
    }

    function setValue(values) {
        control.__valueWritten = true
        SelectSupport.apply(control, values)
    }

    function clearValue() {
        SelectSupport.clear(control)
    }

    function openDropdown() {
        SelectSupport.open(control)
    }

    function closeDropdown() {
        SelectSupport.close(control)
    }

    // The value last, for the `changed` it sends; a handler of any of these
    // changes may remove the select, which is then asked nothing more.
    function reset() {
        const self = control
        self.touched = false
        self.submitted = false
        self.customError = false
        if (Lifetime.alive(self))
            SelectSupport.apply(self, self.defaultValue)
    }

    function setFocus() {
        SelectSupport.focusBox(control)
    }

    function setBlur() {
        control.__editor.focus = false
    }

    value: ""
    validStatus: control.computeStatus()

    onOptionsChanged: {
        if (control.__started)
            SelectSupport.refresh(control)
    }
    onDefaultValueChanged: {
        if (control.__started)
            SelectSupport.apply(control, control.defaultValue)
    }
    onModeChanged: {
        if (control.__started)
            SelectSupport.refresh(control)
    }
    // The value is derived from the picks: a host's write is taken as setValue.
    onValueChanged: {
        if (!control.__committing && control.ready)
            control.setValue(control.value)
    }
    Component.onCompleted: SelectSupport.start(control)

    FieldState {
        id: look

        disabled: control.disabled
        readonly: control.readonly
        // Error tones come before the open and focus tones; validity stays the field's.
        status: control.invalid || control.status === "error" ? "error" : "default"
        // The open tone and the focus arrive together: one state change, not two.
        focusState: control.__open ? "Active" : control.hasFocus ? "Focus" : ""
        hovered: control.hovered
        tokens: Theme.select
        prefix: "form"
        ringParent: box
        ringShown: control.hasFocus && !control.disabled && !control.readonly
        ringColor: Theme.select.formFocusoutline
    }

    Rectangle {
        id: box

        property var picks: []

        objectName: "box"
        width: parent.width
        height: control.__multi && tags.item ? Math.max(control.controlHeight, tags.item.height + 2 * control.__tagPad)
                                             : control.controlHeight
        radius: control.cornerRadius
        color: look.background
        border.width: control.__borderWidth
        border.color: look.border
        // In "default" mode the box itself takes the focus and the keys. Disabled, it gives
        // the focus up; Qt refuses to drop the Tab stop of the focused item before that.
        enabled: !control.disabled
        activeFocusOnTab: (!control.__editable && !control.disabled) || box.activeFocus

        Accessible.role: Accessible.ComboBox
        Accessible.name: control.label !== "" ? control.label : control.name !== "" ? control.name : control.placeholder
        Accessible.description: control.invalid ? control.errorText
                              : control.__count > 0 ? SelectSupport.labels(control) : ""
        Accessible.readOnly: control.readonly
        Accessible.focusable: !control.disabled

        Keys.onPressed: (event) => { event.accepted = SelectSupport.key(control, event) }
        onActiveFocusChanged: SelectSupport.focusMoved(control, box.activeFocus)

        HoverHandler {
            id: hover

            enabled: !control.disabled
        }

        // Under the content: presses on the padding, the value and the tags'
        // bodies open the list; the tags' remove marks take their own.
        MouseArea {
            anchors.fill: parent
            enabled: !control.disabled
            cursorShape: control.readonly ? Qt.ArrowCursor : Qt.PointingHandCursor
            onPressed: SelectSupport.pressBox(control)
        }

        // Made the first time there is a label or a placeholder to show.
        FieldPart {
            source: "qrc:/qt/qml/Kyrane/Core/Select/private/SelectValue.qml"
            parentItem: box
            owner: control
            before: arrow
            active: control.placeholder !== "" || control.__count > 0
        }

        FieldPart {
            id: tags

            source: "qrc:/qt/qml/Kyrane/Core/Select/private/SelectTags.qml"
            parentItem: box
            owner: control
            active: control.__multi
        }

        // The editable modes type into an editor, made the first time one of them shows.
        FieldPart {
            id: editorPart

            source: "qrc:/qt/qml/Kyrane/Core/Select/private/SelectEditor.qml"
            parentItem: box
            owner: control
            active: control.__editable
        }

        SelectChevron {
            id: arrow

            x: box.width - control.sidePadding - arrow.width
            anchors.verticalCenter: parent.verticalCenter
            pixelSize: control.iconPixelSize
            color: look.icon
            rotation: control.__open ? 180 : 0
        }

        // Left of the chevron, made the first time there is something to clear.
        FieldPart {
            id: clearPart

            source: "qrc:/qt/qml/Kyrane/Core/Select/private/SelectClear.qml"
            parentItem: box
            owner: control
            active: control.__showClear
        }
    }

    FieldPart {
        id: listPart

        source: "qrc:/qt/qml/Kyrane/Core/Select/private/SelectList.qml"
        parentItem: box
        owner: control
        active: control.__listMade
    }
}
