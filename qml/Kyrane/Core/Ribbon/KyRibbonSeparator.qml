import QtQuick
import QtQuick.Layouts
import Kyrane.Core.Theme

// A thin divider between the commands of a group, or across a column.
Item {
    id: control

    readonly property bool ribbonSeparator: true
    property string orientation: "vertical"
    property real extent: 72
    property color color: Theme.semantic.borderSubtle

    readonly property bool _vertical: control.orientation === "vertical"

    implicitWidth: control._vertical ? 8 : control.extent
    implicitHeight: control._vertical ? control.extent : 8
    width: control.implicitWidth
    height: control.implicitHeight
    Layout.fillHeight: control._vertical
    Layout.alignment: Qt.AlignCenter
    Accessible.ignored: true

    Rectangle {
        anchors.centerIn: parent
        width: control._vertical ? 1 : control.width
        height: control._vertical ? control.height : 1
        color: control.color
    }
}
