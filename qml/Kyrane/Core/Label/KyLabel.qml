import QtQuick
import Kyrane.Core.Theme

Item {
    id: control

    default property alias content: slot.data
    property string value: ""
    property bool required: false
    property string requiredPosition: "right"
    property string valuePosition: "left"
    property real labelWidth: 0
    property bool disabled: false
    property Item target: null
    readonly property var control: internal.labelled

    // Without `force` only the flags that are set go out, so a control's own
    // `disabled: true` survives a label that is not disabled.
    function apply(force) {
        const item = internal.labelled
        if (!item)
            return
        if (force === true || control.required)
            internal.write(item, "required")
        if (force === true || control.disabled)
            internal.write(item, "disabled")
    }

    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight

    onTargetChanged: internal.follow()
    // Items created later with the label as their parent join the slot like declared ones.
    onChildrenChanged: internal.adoptStrays()
    // Each flag writes only itself: writing both would re-enable a control the host disabled.
    onRequiredChanged: internal.push("required")
    onDisabledChanged: internal.push("disabled")

    // Writes wait for completion: until then the control's own bindings are not in force.
    Component.onCompleted: {
        internal.ready = true
        internal.labelled = internal.derive()
        control.apply(false)
    }

    // The title is a host's text: shown as written, never as markup.
    component Caption: Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    Row {
        id: body

        spacing: 4

        Item {
            id: titleColumn

            objectName: "label-title"
            anchors.verticalCenter: parent.verticalCenter
            width: control.labelWidth > 0 ? control.labelWidth : titleRow.implicitWidth
            height: titleRow.implicitHeight

            HoverHandler {
                objectName: "label-cursor"
                cursorShape: internal.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            TapHandler {
                onTapped: internal.activate()
            }

            Row {
                id: titleRow

                objectName: "label-title-row"
                x: control.valuePosition === "right" ? titleColumn.width - titleRow.width
                   : control.valuePosition === "center" ? (titleColumn.width - titleRow.width) / 2
                   : 0
                spacing: Foundation.spacing3xsmall

                Caption {
                    objectName: "label-mark-left"
                    visible: control.required && control.requiredPosition === "left"
                    text: "*"
                    color: Theme.semantic.textError
                }

                Caption {
                    objectName: "label-text"
                    text: control.value
                    color: control.disabled ? Theme.semantic.textSubtlest : Theme.semantic.textDefault
                }

                Caption {
                    objectName: "label-mark-right"
                    visible: control.required && control.requiredPosition === "right"
                    text: "*"
                    color: Theme.semantic.textError
                }
            }
        }

        Item {
            id: slot

            objectName: "label-slot"
            anchors.verticalCenter: parent.verticalCenter
            visible: slot.children.length > 0
            width: slot.childrenRect.width
            height: slot.childrenRect.height

            onChildrenChanged: internal.follow()
        }
    }

    QtObject {
        id: internal

        property bool ready: false
        property var labelled: null
        readonly property bool clickable: internal.labelled !== null && !control.disabled

        function derive() {
            if (control.target)
                return control.target
            return slot.children.length > 0 ? slot.children[0] : null
        }

        function follow() {
            const next = internal.derive()
            if (next === internal.labelled)
                return
            internal.labelled = next
            if (internal.ready)
                control.apply(false)
        }

        function adoptStrays() {
            const strays = []
            for (let i = 0; i < control.children.length; ++i) {
                if (control.children[i] !== body)
                    strays.push(control.children[i])
            }
            for (const item of strays)
                item.parent = slot
        }

        function write(item, flag) {
            if (flag in item)
                item[flag] = control[flag]
        }

        function push(flag) {
            if (internal.ready && internal.labelled)
                internal.write(internal.labelled, flag)
        }

        function activate() {
            const item = internal.labelled
            if (!item || control.disabled)
                return
            item.forceActiveFocus(Qt.MouseFocusReason)
            if (typeof item.toggle === "function")
                item.toggle()
        }
    }
}
