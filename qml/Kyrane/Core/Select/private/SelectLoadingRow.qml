import QtQuick
import Kyrane.Core.Spinner

// The spinner row a loading list shows instead of its rows.
KySpinner {
    id: row

    // The select.
    required property var owner

    anchors.centerIn: parent
    visible: row.owner.loading
    size: "medium"
}
