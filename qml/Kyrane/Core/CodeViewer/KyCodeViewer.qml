import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
// For Tokenizer: the plug-in's C++ types are not part of this folder's implicit import.
import Kyrane.Core.CodeViewer
import "private/CodeMarkup.js" as CodeMarkup
import Kyrane.Core.Templates

Item {
    id: control

    readonly property bool codeViewer: true
    default property alias content: slot.data
    property string language: "plaintext"
    property bool showLineNumbers: false
    property bool showCopyButton: true
    property bool wrap: false
    property real scriptHeight: 0
    property string highlightLines: ""
    property bool defaultExpanded: true
    property bool expanded: control.defaultExpanded
    property bool collapsible: true
    property string triggerLabel: "SOURCE"
    property Item render: null
    property Item script: null
    property string lastExpandSource: "prop"

    readonly property bool hasRender: control.render !== null
    readonly property bool hasScript: control.script !== null
    // Any item with the marker can be the render: its source is read untyped, and
    // as a host's value, whose text the engine would make by an unguarded recursion.
    readonly property string renderSource: {
        const source = control.render !== null ? control.render["source"] : undefined
        return source !== undefined ? CodeMarkup.textOf(source) : ""
    }
    // The viewer knows no line count of its own: the tokenizer's default bound applies.
    readonly property var highlightedLines: Tokenizer.parseHighlightLines(control.highlightLines)
    readonly property bool showsTrigger: control.collapsible && control.hasRender && control.hasScript
    readonly property bool scriptShown: control.hasScript && (!control.showsTrigger || control.expanded)

    signal ready(var detail)

    function toggleExpanded() {
        control.setExpanded(!control.expanded)
    }

    // A host may handle either change by removing the viewer: what is gone goes no further.
    function setExpanded(expanded) {
        const self = control
        self.lastExpandSource = "user"
        self.expanded = !!expanded
        // Also when the value did not change: no expandedChanged follows then,
        // and the source must not stay "user".
        if (Lifetime.alive(self))
            Lifetime.later(control, internal.resetExpandSource)
    }

    function collect() {
        // A copy: moving a part out of the slot must not skip the next one.
        const found = []
        for (let i = 0; i < slot.children.length; ++i)
            found.push(slot.children[i])
        for (let i = 0; i < found.length; ++i) {
            const child = found[i]
            if (child.codeRender === true)
                control.render = internal.adopt(child, renderArea, control.render)
            else if (child.codeScript === true)
                control.script = internal.adopt(child, scriptArea, control.script)
        }
    }

    implicitWidth: 480
    implicitHeight: renderArea.height + (control.showsTrigger ? bar.height : 0)
                    + (control.scriptShown ? scriptArea.height : 0) + 2

    // Items given the viewer as parent at run time (createObject(viewer)) join the
    // declared ones in the slot, so they are collected the same way.
    onChildrenChanged: {
        if (internal.completed)
            internal.adoptStrays()
    }

    onExpandedChanged: {
        if (control.lastExpandSource === "user")
            Lifetime.later(control, internal.resetExpandSource)
    }

    Component.onCompleted: {
        internal.completed = true
        internal.adoptStrays()
        control.collect()
        control.ready({ hasRender: control.hasRender, hasScript: control.hasScript })
    }

    QtObject {
        id: internal

        property bool completed: false

        function adoptStrays() {
            const strays = []
            for (let i = 0; i < control.children.length; ++i) {
                const child = control.children[i]
                if (child !== slot && child !== box && child !== frame && child !== border)
                    strays.push(child)
            }
            for (let i = 0; i < strays.length; ++i)
                strays[i].parent = slot
        }

        // The last part of a kind wins its area; an earlier one stays there hidden.
        function adopt(child, area, previous) {
            if (previous !== null && previous !== child && previous.parent === area)
                previous.visible = false
            if ("owner" in child)
                child.owner = control
            child.parent = area
            return child
        }

        function resetExpandSource() {
            control.lastExpandSource = "prop"
        }
    }

    Item {
        id: slot

        visible: false
        onChildrenChanged: Lifetime.later(control, control.collect)
    }

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 4
        color: Theme.editor.codeViewerBg
    }

    Item {
        id: frame

        objectName: "code-viewer-frame"
        anchors.fill: parent
        clip: true

        Item {
            id: renderArea

            objectName: "code-viewer-render-area"
            x: 1
            y: 1
            width: control.width - 2
            height: control.render !== null ? control.render.implicitHeight : 0
        }

        Item {
            id: bar

            objectName: "code-viewer-trigger"
            x: 1
            y: renderArea.y + renderArea.height
            width: control.width - 2
            height: 28
            visible: control.showsTrigger
            activeFocusOnTab: true

            readonly property color foreground: barHover.hovered ? Theme.editor.codeViewerTriggerHoverFg
                                                                 : Theme.editor.codeViewerTriggerFg

            Keys.onPressed: function(event) {
                if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return)
                    return
                event.accepted = true
                if (!event.isAutoRepeat)
                    control.toggleExpanded()
            }

            Rectangle {
                anchors.fill: parent
                color: barHover.hovered ? Theme.editor.codeViewerTriggerHoverBg : Theme.editor.codeViewerTriggerBg
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.editor.codeViewerBorder
            }

            Row {
                x: Foundation.spacingXsmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: Foundation.spacing3xsmall

                KyIcon {
                    objectName: "code-viewer-chevron"
                    anchors.verticalCenter: parent.verticalCenter
                    source: Icons.navAngleDown
                    size: "small"
                    rotation: control.expanded ? 180 : 0
                    color: bar.foreground
                }

                Text {
                    objectName: "code-viewer-trigger-label"
                    anchors.verticalCenter: parent.verticalCenter
                    text: control.triggerLabel
                    textFormat: Text.PlainText
                    font.family: Theme.monoFontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: bar.foreground
                }
            }

            HoverHandler {
                id: barHover

                cursorShape: Qt.PointingHandCursor
            }

            TapHandler {
                onTapped: control.toggleExpanded()
            }
        }

        Item {
            id: scriptArea

            objectName: "code-viewer-script-area"
            x: 1
            y: control.showsTrigger ? bar.y + bar.height : renderArea.y + renderArea.height
            width: control.width - 2
            height: control.script !== null ? control.script.implicitHeight : 0
            visible: control.scriptShown

            Rectangle {
                z: 1
                width: parent.width
                height: 1
                visible: !control.showsTrigger && control.hasRender
                color: Theme.editor.codeViewerBorder
            }
        }
    }

    // Drawn over the areas so their square corners stay inside the round border.
    Rectangle {
        id: border

        anchors.fill: parent
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: Theme.editor.codeViewerBorder
    }
}
