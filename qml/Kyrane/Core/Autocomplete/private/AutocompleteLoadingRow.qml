import QtQuick
import Kyrane.Core.Spinner

// The spinner row a loading list shows instead of its suggestions.
KySpinner {
    id: row

    // The autocomplete.
    required property var owner

    anchors.centerIn: parent
    visible: row.owner.loading
    size: "medium"
}
