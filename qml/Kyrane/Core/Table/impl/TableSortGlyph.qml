import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Table.impl

// A sortable column's sort glyph, last in its header cell's row: made the first
// time the column can be sorted, so that a column that cannot makes no icon.
KyIcon {
    id: glyph

    required property TableHeaderCell owner

    objectName: "table-sort-glyph-" + glyph.owner.key
    anchors.verticalCenter: parent.verticalCenter
    visible: glyph.owner.sortable
    size: "xsmall"
    source: glyph.owner.table.sortKey === glyph.owner.key && glyph.owner.table.sortDirection === "asc" ? Icons.tableSortAsc
          : glyph.owner.table.sortKey === glyph.owner.key && glyph.owner.table.sortDirection === "desc" ? Icons.tableSortDesc
          : Icons.tableSortNone
    color: glyph.owner.sorted ? Theme.semantic.iconBrandDefault : Theme.semantic.iconSubtler

    Behavior on color {
        enabled: !Theme.reducedMotion

        ColorAnimation {
            duration: Foundation.transitionXFast
        }
    }

    TapHandler {
        onTapped: glyph.owner.sort()
    }
}
