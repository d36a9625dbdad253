import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import "private/CollapseRules.js" as Rules

// A stack of folding sections, declared inside it in order. The stack owns its
// sections: the column writes the stack into each as its `owner` as it is made, the stack
// takes each in and writes its `index` once per turn, and its methods and the accordion rule
// report through each section's own `changed`.
Item {
    id: control

    property bool accordion: false
    property bool borderless: false
    property bool ghost: false
    property bool disabled: false

    readonly property bool collapseStack: true
    // The sections in declaration order.
    readonly property var panels: internal.panels

    default property alias contentData: column.data

    // The section whose header last took the focus.
    property var __focusPanel: null

    implicitWidth: Math.max(320, column.implicitWidth)
    implicitHeight: column.implicitHeight

    // Ignored in accordion mode; disabled sections stay closed.
    function openAll() {
        if (control.accordion)
            return
        for (let i = 0; i < internal.panels.length; ++i)
            Rules.setActive(internal.panels[i], true)
    }

    function closeAll() {
        for (let i = 0; i < internal.panels.length; ++i)
            Rules.setActive(internal.panels[i], false)
    }

    Keys.onPressed: (event) => {
        const panel = control.__focusPanel
        if (panel === null || !panel.__header.activeFocus)
            return
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Return)
            return
        event.accepted = true
        if (!panel.effectiveDisabled)
            panel.toggle()
    }

    function openPanel(index) {
        const panel = Rules.at(internal.panels, index)
        if (panel)
            Rules.setActive(panel, true)
    }

    function closePanel(index) {
        const panel = Rules.at(internal.panels, index)
        if (panel)
            Rules.setActive(panel, false)
    }

    QtObject {
        id: internal

        property var panels: []
        property bool completed: false
        // The section whose enabled header is under the pointer, or null.
        property var pointed: null

        function headerAt(x, y) {
            const at = control.mapToItem(column, x, y)
            return Rules.headerAt(column, at.x, at.y)
        }

        // The sections as the watch numbered them; only those taken in for the first
        // time (declared or made since the last turn) are written to.
        function collect() {
            const fresh = watch.fresh.filter((panel) => !panel.__taken)
            if (control.accordion)
                Rules.keepOneOpen(watch.marked, fresh)
            for (let i = 0; i < fresh.length; ++i)
                fresh[i].__taken = true
            internal.panels = watch.marked
        }
    }

    Component.onCompleted: {
        internal.completed = true
        watch.settle()
        internal.collect()
    }

    // One pointer for every header, under the sections: a header takes no presses of
    // its own, and what a body holds keeps its own.
    MouseArea {
        id: pointer

        // Sections that overflow a stack given a lower height are still under it.
        width: control.width
        height: Math.max(control.height, column.height)
        hoverEnabled: true
        cursorShape: internal.pointed !== null && !internal.pointed.effectiveDisabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPositionChanged: (mouse) => internal.pointed = internal.headerAt(mouse.x, mouse.y)
        onEntered: internal.pointed = internal.headerAt(pointer.mouseX, pointer.mouseY)
        onExited: internal.pointed = null
        onClicked: (mouse) => {
            const panel = internal.headerAt(mouse.x, mouse.y)
            if (panel !== null)
                panel.toggle()
        }
    }

    Column {
        id: column

        width: control.width
    }

    // Each section takes the stack as its owner as it is made; sections a Repeater
    // adds or drops, or made with the stack as their parent, are numbered natively
    // once per turn, however many. A rebuilt section whose header held the focus
    // hands it to its successor's header.
    ChildWatch {
        id: watch

        assign: ({ owner: control })
        marker: "collapsePanel"
        numberMember: "index"
        target: column
        strays: control
        keepFocus: true
        focusKey: "title"
        focusMember: "__header"
        onSettled: {
            if (internal.completed)
                internal.collect()
        }
    }

    // The outline of the default look; sections draw the lines between them.
    Rectangle {
        objectName: "collapse-outline"
        anchors.fill: parent
        visible: !control.ghost && !control.borderless && internal.panels.length > 0
        color: "transparent"
        border.width: Theme.px(Foundation.borderSmall)
        border.color: Theme.collapse.defaultHeaderBorderEnabled
    }
}
