import QtQuick
import QtQuick.Layouts
import Kyrane.Core.Theme

Item {
    id: control

    property string type: "horizontal"
    readonly property bool horizontal: control.type !== "vertical"
    property bool inset: false
    readonly property real insetLength: control.inset ? Foundation.spacingMedium : 0
    property real thickness: 1
    property color color: control.horizontal ? Theme.divider.horizontalBorderEnabled
                                             : Theme.divider.verticalBorderEnabled
    property real margin: Foundation.spacingMedium

    implicitWidth: control.horizontal ? 240 : control.thickness + 2 * control.margin
    implicitHeight: control.horizontal ? control.thickness + 2 * control.margin : Foundation.componentMedium
    Layout.fillWidth: control.horizontal
    Layout.fillHeight: !control.horizontal

    // Extra room across the axis stays after the line: it sits `margin` from the start edge.
    Rectangle {
        objectName: "divider-line"
        x: control.horizontal ? control.insetLength : control.margin
        y: control.horizontal ? control.margin : control.insetLength
        width: control.horizontal ? Math.max(0, control.width - 2 * control.insetLength) : control.thickness
        height: control.horizontal ? control.thickness : Math.max(0, control.height - 2 * control.insetLength)
        color: control.color
    }
}
