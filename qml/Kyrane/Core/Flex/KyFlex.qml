import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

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
        slot.schedule()
    }

    function layout() {
        control.__layouts++
        const row = control.horizontal
        slot.arrange(row, row ? control.width : control.height, control.paddingPx,
                     row ? control.columnGapPx : control.rowGapPx, row ? control.rowGapPx : control.columnGapPx,
                     control.justify, control.align, control.wrap, control.reverse)
        internal.laidOut = slot.items
        control.naturalWidth = slot.naturalWidth
        control.naturalHeight = slot.naturalHeight
        control.lineCount = slot.lineCount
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
        property var laidOut: []
    }

    // Fills the flex, holds its children and places them; their sizes, visibility and
    // baselines come back as one report per turn.
    FlexSlot {
        id: slot

        anchors.fill: parent
        active: internal.complete && control.alive
        onSettled: control.layout()
    }
}
