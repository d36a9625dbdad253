import QtQuick
import Kyrane.Core.Empty

// The empty state a list shows when it has no row to show, or is told it is empty.
KyEmpty {
    id: row

    // The list.
    required property var owner

    width: parent ? parent.width : 0
    visible: row.owner.showEmpty
}
