import QtQuick
import QtQuick.Layouts

// The attached Layout of a button that fills its row's width, made the first time
// a button sets `fullWidth`: the layouts module loads then, not with the first button.
QtObject {
    id: fill

    // The KyButton this part belongs to.
    required property var button

    objectName: "button-fill"

    Component.onCompleted: fill.button.Layout.fillWidth = fill.button.fullWidth

    property Connections follow: Connections {
        target: fill.button

        function onFullWidthChanged() {
            fill.button.Layout.fillWidth = fill.button.fullWidth
        }
    }
}
