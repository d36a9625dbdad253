pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Button
import "private"
import "private/DateLib.js" as Lib
import Kyrane.Core.Templates

// Hour, minute and second columns under a header with the chosen time, and an
// OK button that only confirms: a row tap sets its part at once.
Item {
    id: control

    property int hour: 0
    property int minute: 0
    property int second: 0
    property string format: "hh:mm:ss"
    property string timeSeparator: ":"
    property bool hideButton: false
    // Set by the first scroll, made once the picker first shows.
    property bool __scrolled: false

    readonly property bool showHour: control.format.indexOf("hh") >= 0
    readonly property bool showMinute: control.format.indexOf("mm") >= 0
    readonly property bool showSecond: control.format.indexOf("ss") >= 0
    readonly property int columnCount: (control.showHour ? 1 : 0) + (control.showMinute ? 1 : 0)
                                       + (control.showSecond ? 1 : 0)
    readonly property real columnWidth: 56
    readonly property real rowHeight: 28
    readonly property string selectedTime: {
        const parts = []
        if (control.showHour)
            parts.push(Lib.pad2(control.hour))
        if (control.showMinute)
            parts.push(Lib.pad2(control.minute))
        if (control.showSecond)
            parts.push(Lib.pad2(control.second))
        return parts.join(control.timeSeparator)
    }

    signal changed(var detail)
    signal selected(var detail)

    implicitWidth: Math.max(168, control.columnCount * control.columnWidth)
    implicitHeight: control.hideButton ? 244 : 280

    function detail() {
        return { hour: control.hour, minute: control.minute, second: control.second }
    }

    // A value that is no finite number is refused: nothing changes, nothing is sent.
    function pick(part, given) {
        const value = Lib.finiteOf(given)
        if (value === undefined)
            return
        // A host may handle the change, or a report, by removing the picker:
        // what is gone sends nothing more.
        const self = control
        if (part === "hour")
            self.hour = value
        else if (part === "minute")
            self.minute = value
        else
            self.second = value
        if (!Lifetime.alive(self))
            return
        control.changed(control.detail())
        if (Lifetime.alive(self))
            self.selected({ closable: false, hour: self.hour, minute: self.minute, second: self.second })
    }

    function confirm() {
        control.selected({ closable: true, hour: control.hour, minute: control.minute, second: control.second })
    }

    function scrollToSelection() {
        // By the format, not `visible`, which is false in a hidden window or popup too.
        const shown = [control.showHour, control.showMinute, control.showSecond]
        const columns = [hours, minutes, seconds]
        for (let i = 0; i < 3; ++i) {
            const column = columns[i]
            if (shown[i] && column.current >= 0 && column.current < column.count_)
                column.positionViewAtIndex(column.current, ListView.Beginning)
        }
    }

    // The first scroll waits until the picker shows (a hidden list places no
    // rows); host values given at creation are in place by the next turn.
    function __firstScroll() {
        if (control.__scrolled || !control.visible)
            return
        control.__scrolled = true
        control.scrollToSelection()
    }

    onVisibleChanged: Lifetime.later(control, control.__firstScroll)
    Component.onCompleted: Lifetime.later(control, control.__firstScroll)

    Rectangle {
        width: control.width
        height: 36
        color: Theme.datepicker.dateTimePickerCalendarContainerHeaderBackgroundEnabled

        Text {
            objectName: "header"
            anchors.centerIn: parent
            text: control.selectedTime
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.datepicker.dateTimePickerCalendarContainerHeaderTextEnabled
        }
    }

    Row {
        objectName: "columns"
        y: 36
        anchors.horizontalCenter: parent.horizontalCenter

        TimeColumn {
            id: hours

            objectName: "hourColumn"
            visible: control.showHour
            picker: control
            part: "hour"
            count_: 24
            current: control.hour
        }
        TimeColumn {
            id: minutes

            objectName: "minuteColumn"
            visible: control.showMinute
            picker: control
            part: "minute"
            count_: 60
            current: control.minute
        }
        TimeColumn {
            id: seconds

            objectName: "secondColumn"
            visible: control.showSecond
            picker: control
            part: "second"
            count_: 60
            current: control.second
        }
    }

    Rectangle {
        y: control.height - 36
        width: control.width
        height: 36
        visible: !control.hideButton
        color: Theme.datepicker.dateTimePickerCalendarContainerFooterBackgroundEnabled

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.datepicker.dateTimePickerCalendarContainerFooterBorderEnabled
        }

        KyButton {
            objectName: "ok"
            x: parent.width - Foundation.spacingXsmall - width
            anchors.verticalCenter: parent.verticalCenter
            text: "OK"
            size: "small"
            variant: "primary"
            onClicked: control.confirm()
        }
    }
}
