import QtQuick
import Kyrane.Core.Theme
import "private/DateLib.js" as Lib

// Two day calendars on consecutive months: the first pick sets the start, the
// second the end (swapped when earlier), with a hover preview between.
Item {
    id: control

    property var rangestart: null
    property var rangeend: null
    property string active: "start"
    property string mode: "day"
    property string dateNames: "Su,Mo,Tu,We,Th,Fr,Sa"
    property bool mondayStart: false
    property bool hideWeekend: false
    property var hoverDate: null
    property int leftYear: 0
    property int leftMonth: 1
    readonly property var rightMonth: Lib.addMonths(control.leftYear, control.leftMonth, 1)

    // Set by the first arrow navigation: from then on the months stop following the start.
    property bool __navigated: false
    // Set at completion: before it the grids have not taken the pair yet, and a write
    // of the pair is the host's declaration.
    property bool __complete: false
    // The host declared the pair: completion keeps it rather than showing the start's
    // month. From then on the pair follows every change of the start until the arrows.
    property bool __declaredPair: false

    signal selected(var detail)

    // Placed by bindings, not a Row: a Row lays out only when polished in a shown
    // window, and the size must follow a change of the week at once.
    implicitWidth: left.implicitWidth + 1 + right.implicitWidth
    implicitHeight: Math.max(left.implicitHeight, right.implicitHeight)

    // A host's day that is no record of finite numbers is refused; a start that is none counts as no start.
    function pick(detail) {
        const day = Lib.dayOf(detail)
        if (day === null)
            return
        const d = { year: day.year, month: day.month, day: day.day }
        const start = Lib.recordOf(control.rangestart)
        if (control.active === "start" || !start) {
            control.rangestart = d
            control.rangeend = null
            control.active = "end"
        } else {
            if (Lib.compare(d, start) < 0) {
                const earlier = control.rangestart
                control.rangeend = earlier
                control.rangestart = d
            } else {
                control.rangeend = d
            }
            control.active = "start"
        }
        control.hoverDate = null
        control.selected({ rangestart: control.rangestart, rangeend: control.rangeend })
    }

    function entered(given) {
        const d = Lib.dayOf(given)
        if (d !== null && control.rangestart && !control.rangeend)
            control.hoverDate = { year: d.year, month: d.month, day: d.day }
    }

    function __showPair(year, month) {
        control.leftYear = year
        control.leftMonth = month
    }

    // Runs from completion on: the pair a host declares is written before it.
    function __follow() {
        if (control.__navigated || !control.__complete)
            return
        const start = Lib.dayOf(control.rangestart)
        const from = start !== null ? start : Lib.today()
        control.__showPair(from.year, from.month)
    }

    function __navigate(year, month, fromRight) {
        control.__navigated = true
        const left = fromRight ? Lib.addMonths(year, month, -1) : { year: year, month: month }
        control.__showPair(left.year, left.month)
    }

    // A grid that moved by itself (a dimmed day, a month or year picked above
    // the day view) takes the other grid with it, so the two stay consecutive.
    // Before completion a grid still shows its own first month, not the pair.
    function __adopt(calendar, fromRight) {
        if (!control.__complete)
            return
        const left = fromRight ? Lib.addMonths(calendar.currentYear, calendar.currentMonth, -1)
                               : { year: calendar.currentYear, month: calendar.currentMonth }
        if (left.year !== control.leftYear || left.month !== control.leftMonth)
            control.__showPair(left.year, left.month)
    }

    onRangestartChanged: control.__follow()
    onLeftYearChanged: control.__declaredPair = control.__declaredPair || !control.__complete
    onLeftMonthChanged: control.__declaredPair = control.__declaredPair || !control.__complete
    Component.onCompleted: {
        control.__complete = true
        if (!control.__declaredPair)
            control.__follow()
    }

    KyDateCalendar {
        id: left

        objectName: "left"
        range: "start"
        showFooter: false
        rangestart: control.rangestart
        rangeend: control.rangeend
        hoverDate: control.hoverDate
        dateNames: control.dateNames
        mondayStart: control.mondayStart
        hideWeekend: control.hideWeekend
        onChanged: (detail) => control.__navigate(detail.year, detail.month, false)
        onSelected: (detail) => {
            control.__adopt(left, false)
            control.pick(detail)
        }
        onModeChanged: control.__adopt(left, false)
        onEntered: (date) => control.entered(date)
    }

    Rectangle {
        x: left.width
        width: 1
        height: left.height
        color: Theme.datepicker.dateTimePickerCalendarContainerBodyBorderEnabled
    }

    KyDateCalendar {
        id: right

        objectName: "right"
        x: left.width + 1
        range: "end"
        showFooter: false
        rangestart: control.rangestart
        rangeend: control.rangeend
        hoverDate: control.hoverDate
        dateNames: control.dateNames
        mondayStart: control.mondayStart
        hideWeekend: control.hideWeekend
        onChanged: (detail) => control.__navigate(detail.year, detail.month, true)
        onSelected: (detail) => {
            control.__adopt(right, true)
            control.pick(detail)
        }
        onModeChanged: control.__adopt(right, true)
        onEntered: (date) => control.entered(date)
    }

    // The grids write their own month and view; these follow the pair and `mode` again on every change.
    Binding { target: left; property: "currentYear"; value: control.leftYear }
    Binding { target: left; property: "currentMonth"; value: control.leftMonth }
    Binding { target: right; property: "currentYear"; value: control.rightMonth.year }
    Binding { target: right; property: "currentMonth"; value: control.rightMonth.month }
    Binding { target: left; property: "mode"; value: control.mode }
    Binding { target: right; property: "mode"; value: control.mode }
}
