import QtQuick
import Kyrane.Core.Spinner
import Kyrane.Core.Menu

// The spinner of a loading row, at the row's right, before a submenu arrow.
KySpinner {
    id: spinner

    required property var row

    objectName: "menu-row-spinner"
    z: 1
    size: "medium"
    hidden: !spinner.row.loading
    anchors.verticalCenter: parent.verticalCenter
    x: spinner.row.width - Foundation.spacingSmall - spinner.row.trailing - 16
}
