import QtQuick
import "LayoutRules.js" as Rules

// What the four section types share: the slot they fill and the resolved extent.
// Their layout listens to every member that moves them.
Item {
    id: section

    readonly property bool layoutSection: true
    property var size: "medium"
    property string kind: ""
    // The section type's own kind, which picks its extent table.
    property string __type: ""
    readonly property real extent: Rules.extent(section.__type, section.size)
    readonly property bool preset: Rules.isPreset(section.size)
    // Whether its layout places it. One it leaves out (kind "", a second section of
    // its slot) stays 0×0 at the corner and must draw nothing there, its content included.
    readonly property bool __counted: {
        const frame = section.parent
        return frame !== null && frame.layoutFrame === true
               && (frame.header === section || frame.footer === section || frame.siderStart === section
                   || frame.siderEnd === section || frame.body === section)
    }

    // The layout writes the size; an unplaced section stays empty rather than
    // following its children, whose anchors follow it.
    width: 0
    height: 0
    clip: !section.__counted
    implicitWidth: section.childrenRect.width
    implicitHeight: section.childrenRect.height
}
