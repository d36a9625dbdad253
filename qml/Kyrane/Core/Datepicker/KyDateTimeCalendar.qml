import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Button
import "private/DateLib.js" as Lib

// A day calendar beside a time picker under one footer: every pick reports
// the whole date and time as not closable, OK reports it as closable.
Item {
    id: control

    property var datetime: null
    property string mode: "day"
    property string pickerMode: "day"
    property string format: "yyyy-MM-dd hh:mm:ss"
    property string dateNames: "Su,Mo,Tu,We,Th,Fr,Sa"
    property bool mondayStart: false
    property bool hideWeekend: false
    property var picked: control.datetime

    // Set at completion: the values declared before it are the host's.
    property bool __complete: false

    signal selected(var detail)

    // Placed by bindings, not a Row: a Row lays out only when polished in a shown
    // window, and the size must follow a change of the week at once.
    implicitWidth: calendar.implicitWidth + 1 + time.implicitWidth
    implicitHeight: calendar.implicitHeight + 36

    // A host's value that is no day (a record with year, month and day as finite numbers) counts as none.
    function current() {
        const picked = Lib.dayOf(control.picked)
        const date = picked !== null ? picked : calendar.today
        return { year: date.year, month: date.month, day: date.day,
                 hour: time.hour, minute: time.minute, second: time.second }
    }

    function confirm() {
        control.__report(true)
    }

    function __report(closable) {
        const detail = control.current()
        detail.closable = closable
        control.selected(detail)
    }

    function __setTime(d) {
        time.hour = Lib.timePart(d, "hour")
        time.minute = Lib.timePart(d, "minute")
        time.second = Lib.timePart(d, "second")
    }

    // A `picked` the host declares stays at completion: the pick follows only a
    // change of `datetime` (the default binding gives it a declared `datetime`).
    function __applyDatetime() {
        if (control.__complete)
            control.picked = control.datetime
        const d = Lib.recordOf(control.datetime)
        if (!d)
            return
        calendar.showMonth(d.year, d.month)
        control.__setTime(d)
    }

    // Reads the clock at the click, as the day calendar's own Now does.
    function __now() {
        const t = Lib.today()
        control.picked = t
        calendar.showMonth(t.year, t.month)
        control.__setTime(t)
        control.__report(false)
    }

    onDatetimeChanged: {
        if (control.__complete)
            control.__applyDatetime()
    }
    // Before the time picker's first scroll, which waits for the next turn.
    Component.onCompleted: {
        control.__applyDatetime()
        control.__complete = true
    }

    KyDateCalendar {
        id: calendar

        objectName: "calendar"
        showFooter: false
        datetime: control.picked
        mode: control.mode
        pickerMode: control.pickerMode
        dateNames: control.dateNames
        mondayStart: control.mondayStart
        hideWeekend: control.hideWeekend
        onSelected: (detail) => {
            control.picked = { year: detail.year, month: detail.month, day: detail.day }
            control.__report(false)
        }
    }

    Rectangle {
        x: calendar.width
        width: 1
        height: calendar.height
        color: Theme.datepicker.dateTimePickerCalendarContainerBodyBorderEnabled
    }

    KyTimepicker {
        id: time

        objectName: "time"
        x: calendar.width + 1
        height: calendar.height
        hideButton: true
        format: Lib.timeColumns(control.format)
        onChanged: control.__report(false)
    }

    Rectangle {
        y: control.height - 36
        width: control.width
        height: 36
        color: Theme.datepicker.dateTimePickerCalendarContainerFooterBackgroundEnabled

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.datepicker.dateTimePickerCalendarContainerFooterBorderEnabled
        }

        KyButton {
            objectName: "dateTimeNow"
            x: Foundation.spacingXsmall
            anchors.verticalCenter: parent.verticalCenter
            text: "Now"
            size: "small"
            variant: "borderless"
            onClicked: control.__now()
        }

        KyButton {
            objectName: "dateTimeOk"
            x: parent.width - Foundation.spacingXsmall - width
            anchors.verticalCenter: parent.verticalCenter
            text: "OK"
            size: "small"
            variant: "primary"
            onClicked: control.confirm()
        }
    }
}
