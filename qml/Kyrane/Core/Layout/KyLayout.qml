import QtQuick
import Kyrane.Core.Theme
import "private/LayoutRules.js" as Rules

// A page frame: the sections declared inside it, in any order, are placed by
// slot (header, footer, start and end sider, content). Only the first section
// of each slot counts; a hidden one or one of kind "" takes no space.
Rectangle {
    id: control

    readonly property bool layoutFrame: true
    readonly property Item header: internal.header
    readonly property Item footer: internal.footer
    readonly property Item siderStart: internal.siderStart
    readonly property Item siderEnd: internal.siderEnd
    readonly property Item body: internal.body
    readonly property var sections: internal.sections
    readonly property real headerHeight: internal.headerHeight
    readonly property real footerHeight: internal.footerHeight
    readonly property real siderStartWidth: internal.siderStartWidth
    readonly property real siderEndWidth: internal.siderEndWidth
    readonly property real mainHeight: internal.mainHeight
    readonly property real contentWidth: internal.contentWidth

    color: Theme.semantic.backgroundDefault
    implicitWidth: 480
    implicitHeight: internal.naturalHeader + (internal.body !== null ? internal.body.implicitHeight : 0)
                    + internal.naturalFooter

    // Sizes and positions every counted section at once; runs on every change.
    function place() {
        if (!internal.completed)
            return
        // A write below may resize the layout (its implicit height), which asks again: run once more.
        if (internal.placing) {
            internal.again = true
            return
        }
        internal.placing = true
        do {
            internal.again = false
            internal.placeOnce()
        } while (internal.again)
        internal.placing = false
    }

    QtObject {
        id: internal

        property bool completed: false
        property var sections: []
        property Item header: null
        property Item footer: null
        property Item siderStart: null
        property Item siderEnd: null
        property Item body: null
        property real headerHeight: 0
        property real footerHeight: 0
        property real siderStartWidth: 0
        property real siderEndWidth: 0
        property real mainHeight: 0
        property real contentWidth: 0
        property real naturalHeader: 0
        property real naturalFooter: 0
        property bool placing: false
        property bool again: false
        property var watched: []
        property int childCount: 0
        property Item lastChild: null
        property bool lastIsSection: false

        function sectionsAsBefore() {
            const children = control.children
            const count = children.length
            const was = internal.childCount
            const last = internal.lastChild
            const lastWasSection = internal.lastIsSection
            internal.childCount = count
            internal.lastChild = count > 0 ? children[count - 1] : null
            internal.lastIsSection = count > 0 && children[count - 1].layoutSection === true
            // The child before the new one was the last before it, or one that is no
            // section and has since moved (a Repeater stacks its items before itself):
            // the sections kept their order.
            if (count === was + 1 && (count === 1 || children[count - 2] === last
                                      || (last !== null && !lastWasSection)))
                return children[count - 1].layoutSection !== true
            if (count === was - 1)
                return internal.watched.every(section => section !== null && section.parent === control)
            return false
        }
        // The sections the last run sized.
        property var placed: []

        // A section moves when its extent, visibility, kind or side changes.
        function watch(section) {
            if (internal.watched.indexOf(section) >= 0)
                return
            internal.watched.push(section)
            section.extentChanged.connect(control.place)
            section.visibleChanged.connect(control.place)
            section.kindChanged.connect(control.place)
            if (section.positionChanged !== undefined)
                section.positionChanged.connect(control.place)
        }

        // A destroyed section reads as no section and took its connections
        // with it; one that lives on must not call into this layout any more.
        function release(section) {
            if (section.layoutSection !== true)
                return
            section.extentChanged.disconnect(control.place)
            section.visibleChanged.disconnect(control.place)
            section.kindChanged.disconnect(control.place)
            if (section.positionChanged !== undefined)
                section.positionChanged.disconnect(control.place)
        }

        // The sections outlive the layout's context while a page is torn down and
        // still report their visibility: they must not call into it any more.
        function unwatch() {
            for (const section of internal.watched)
                internal.release(section)
            internal.watched = []
        }

        function placeOnce() {
            const list = []
            const current = []
            const children = control.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.layoutSection !== true)
                    continue
                current.push(child)
                if (child.kind !== "")
                    list.push(child)
            }
            // Sections that left (a Repeater's model shrank, a host moved one out) are let go.
            const kept = []
            for (const section of internal.watched) {
                if (current.indexOf(section) >= 0)
                    kept.push(section)
                else
                    internal.release(section)
            }
            internal.watched = kept
            for (const section of current)
                internal.watch(section)
            const found = Rules.slots(list)
            const space = (section) => section !== null && section.visible ? section.extent : 0
            // The members the implicit height reads go first, so it settles before the sections move.
            internal.naturalHeader = space(found.header)
            internal.naturalFooter = space(found.footer)
            internal.body = found.body
            const rects = Rules.geometry(control.width, control.height, space(found.header), space(found.footer),
                                         space(found.siderStart), space(found.siderEnd))
            const placed = []
            for (const slot of ["header", "footer", "siderStart", "siderEnd", "body"]) {
                const section = found[slot]
                if (section === null || !section.visible)
                    continue
                const rect = rects[slot]
                section.x = rect.x
                section.y = rect.y
                section.width = rect.width
                section.height = rect.height
                placed.push(section)
            }
            // A section that no longer counts (kind "" or unknown, no longer first in
            // its slot) gives its area back instead of covering its neighbours.
            for (const section of internal.placed) {
                if (placed.indexOf(section) < 0)
                    Rules.empty(section)
            }
            internal.placed = placed
            internal.sections = list
            internal.header = found.header
            internal.footer = found.footer
            internal.siderStart = found.siderStart
            internal.siderEnd = found.siderEnd
            internal.headerHeight = rects.header.height
            internal.footerHeight = rects.footer.height
            internal.siderStartWidth = rects.siderStart.width
            internal.siderEndWidth = rects.siderEnd.width
            internal.mainHeight = rects.mainHeight
            internal.contentWidth = rects.contentWidth
        }
    }

    Component.onCompleted: {
        internal.completed = true
        control.place()
    }
    Component.onDestruction: {
        internal.completed = false
        internal.unwatch()
    }
    onWidthChanged: control.place()
    onHeightChanged: control.place()
    // A Repeater that adds or takes away many plain items would scan them all
    // once per item: a child that is no section, added last or taken away with
    // every section left in place, moves nothing.
    onChildrenChanged: {
        if (!internal.sectionsAsBefore())
            control.place()
    }
}
