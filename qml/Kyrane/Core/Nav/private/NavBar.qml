import QtQuick
import Kyrane.Core.Theme

// The active bar at the left of a current row; the label starts well right of it.
Rectangle {
    id: bar

    required property var row

    objectName: "nav-bar"
    visible: bar.row.current
    width: 3
    height: bar.row.height
    color: Theme.nav.parentBorderActive
}
