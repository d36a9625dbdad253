pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kyrane.Core.Theme
import "DateLib.js" as Lib

// One column of the time picker: a row per value, the row of `current`
// marked; it stops at its bounds and leaves room after the last row.
ListView {
    id: column

    required property string part
    required property int count_
    required property int current
    // The picker that holds the column; its pick() takes the taps.
    required property var picker

    width: 56
    height: 208
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: column.count_
    // Room after the last row, so that every row can reach the top.
    bottomMargin: 208 - 28
    ScrollBar.vertical: ScrollBar {
        width: 4
        padding: 0
        policy: ScrollBar.AsNeeded
        background: null
        contentItem: Rectangle {
            implicitWidth: 4
            radius: 2
            color: Theme.semantic.borderBold
            opacity: 0.5
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        readonly property bool picked: row.index === column.current

        width: 56
        height: 28
        radius: Foundation.borderRadiusSmall
        color: row.picked ? Theme.datepicker.dateTimePickerCalendarTimeItemBackgroundSelected
             : area.containsMouse ? Theme.datepicker.dateTimePickerCalendarTimeItemBackgroundHover
             : "transparent"

        Text {
            anchors.centerIn: parent
            text: Lib.pad2(row.index)
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: row.picked ? Theme.datepicker.dateTimePickerCalendarTimeItemTextSelected
                 : area.containsMouse ? Theme.datepicker.dateTimePickerCalendarTimeItemTextHover
                 : Theme.datepicker.dateTimePickerCalendarTimeItemTextEnabled
        }

        MouseArea {
            id: area

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: column.picker.pick(column.part, row.index)
        }
    }
}
