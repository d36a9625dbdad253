import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Empty

// The row a list shows when nothing matches: the empty state with its own text and glyph.
KyEmpty {
    id: row

    // The list.
    required property var owner

    objectName: "emptyRow"
    anchors.centerIn: parent
    width: parent ? parent.width - 2 * Foundation.spacingXsmall : 0
    visible: row.owner.showEmpty
}
