import QtQuick
import QtQuick.Layouts

// The explicit vertical stack of a group: its commands share one width and
// present themselves compact.
Item {
    id: control

    default property alias content: stack.data
    property real spacing: 0

    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight
    width: control.implicitWidth
    height: control.implicitHeight
    Layout.alignment: Qt.AlignCenter

    ColumnLayout {
        id: stack
        objectName: "ribbon-column-commands"
        width: control.width
        height: stack.implicitHeight
        anchors.verticalCenter: parent.verticalCenter
        spacing: control.spacing

        // Rows without an alignment of their own (a Row of glyphs, any control)
        // share the column's centre line, also when added later.
        function alignContent() {
            const rows = stack.children
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].Layout.alignment === 0)
                    rows[i].Layout.alignment = Qt.AlignCenter
            }
        }
        Component.onCompleted: stack.alignContent()
        onChildrenChanged: Qt.callLater(stack.alignContent) // qmllint disable
    }
}
