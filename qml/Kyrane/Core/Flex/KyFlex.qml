import QtQuick
import Kyrane.Core.Theme
import "private/FlexLayout.js" as FlexLayout

Item {
    id: control

    default property alias content: slot.data
    property string direction: "horizontal"
    readonly property bool horizontal: control.direction.startsWith("horizontal")
    readonly property bool reverse: control.direction.indexOf("-reverse", 1) > 0
    property string justify: "start"
    property string align: "start"
    property string wrap: "nowrap"
    property string rowGap: "medium"
    property string columnGap: "medium"
    property string padding: "medium"
    readonly property real rowGapPx: control.gapPx(control.rowGap)
    readonly property real columnGapPx: control.gapPx(control.columnGap)
    readonly property real paddingPx: control.gapPx(control.padding)
    readonly property var children_: internal.laidOut
    property int lineCount: 0
    property real naturalWidth: 0
    property real naturalHeight: 0
    property bool alive: true
    // How many layouts ran; the tests count the deferral with it.
    property int __layouts: 0

    implicitWidth: control.naturalWidth
    implicitHeight: control.naturalHeight

    function gapPx(name) {
        switch (name) {
        case "none": return 0
        case "xsmall": return Foundation.spacingXsmall
        case "small": return Foundation.spacingSmall
        case "large": return Foundation.spacingLarge
        case "xlarge": return Foundation.spacingXlarge
        default: return Foundation.spacingMedium
        }
    }

    function schedule() {
        // Children still report while they are torn down after the flex itself.
        if (!control || !control.alive || !internal.complete || internal.pending)
            return
        internal.pending = true
        const self = control
        // A flex destroyed before the next turn reads as not alive here.
        Qt.callLater(function () {
            if (!self || self.alive !== true)
                return
            self.__runScheduled()
        })
    }

    function __runScheduled() {
        internal.pending = false
        control.layout()
    }

    function layout() {
        control.__layouts++
        const row = control.horizontal
        const items = []
        const entries = []
        const children = slot.children
        // A list property is not iterable in Qt 6.4: index it.
        for (let c = 0; c < children.length; ++c) {
            const child = children[c]
            // A Repeater stands beside the items it makes and, as in Qt's positioners, takes no place.
            if (!child.visible || (child.delegate !== undefined && typeof child.itemAt === "function"
                                   && child.contentItem === undefined))
                continue
            const baseline = child.baselineOffset > 0 ? child.baselineOffset : child.height
            items.push(child)
            entries.push(row ? { main: child.width, cross: child.height, baseline: baseline }
                             : { main: child.height, cross: child.width, baseline: baseline })
        }
        const result = FlexLayout.arrange(entries, {
            length: row ? control.width : control.height,
            pad: control.paddingPx,
            mainGap: row ? control.columnGapPx : control.rowGapPx,
            crossGap: row ? control.rowGapPx : control.columnGapPx,
            justify: control.justify,
            align: control.align,
            wrap: control.wrap,
            reverse: control.reverse,
            baseline: row && control.align === "baseline"
        })
        internal.laidOut = items
        control.naturalWidth = row ? result.naturalMain : result.naturalCross
        control.naturalHeight = row ? result.naturalCross : result.naturalMain
        control.lineCount = result.lineCount
        for (let i = 0; i < items.length; ++i) {
            const place = result.places[i]
            const child = items[i]
            if (row) {
                child.x = place.main
                child.y = place.cross
                if (place.stretch >= 0)
                    child.height = place.stretch
            } else {
                child.x = place.cross
                child.y = place.main
                if (place.stretch >= 0)
                    child.width = place.stretch
            }
        }
    }

    onWidthChanged: control.schedule()
    onHeightChanged: control.schedule()
    onAlignChanged: control.schedule()
    onJustifyChanged: control.schedule()
    onDirectionChanged: control.schedule()
    onWrapChanged: control.schedule()
    onRowGapChanged: control.schedule()
    onColumnGapChanged: control.schedule()
    onPaddingChanged: control.schedule()

    Component.onCompleted: {
        internal.complete = true
        control.layout()
    }
    Component.onDestruction: control.alive = false

    QtObject {
        id: internal

        property bool complete: false
        property bool pending: false
        property var laidOut: []
        // Observes every child's size, visibility and baseline in one binding, whose captures are
        // native: a script connection per child signal costs more than the layout itself. A new
        // object each time, so every re-evaluation notifies.
        readonly property var watch: {
            if (!internal.complete)
                return null
            const children = slot.children
            for (let c = 0; c < children.length; ++c) {
                const child = children[c]
                void [child.width, child.height, child.baselineOffset, child.visible]
            }
            return {}
        }

        onWatchChanged: control.schedule()
    }

    // Fills the flex and leaves placing to the layout above.
    Item {
        id: slot

        anchors.fill: parent
        onChildrenChanged: control.schedule()
    }
}
