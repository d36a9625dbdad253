pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button
import Kyrane.Core.Datepicker
import "private/DateLib.js" as Lib
import Kyrane.Core.Templates

// One month as a grid of day cells under « ‹ title › », climbing to months,
// years and decades by the title. It paints no background of its own.
Item {
    id: control

    property var datetime: null
    property string mode: "day"
    property string pickerMode: "day"
    property int currentYear: control.today.year
    property int currentMonth: control.today.month
    property string range: ""
    property var rangestart: null
    property var rangeend: null
    property var hoverDate: null
    property string dateNames: "Su,Mo,Tu,We,Th,Fr,Sa"
    property bool mondayStart: false
    property bool hideWeekend: false
    property bool showFooter: true

    // Taken once: a calendar left open over midnight keeps outlining its first day.
    readonly property var today: Lib.today()
    readonly property real cellSize: 32
    readonly property int columns: control.hideWeekend ? 5 : 7
    readonly property var names: control.dateNames.split(",")
    readonly property var weekdays: Lib.weekdays(control.mondayStart, control.hideWeekend)
    readonly property var dayCells: Lib.dayCells(control.currentYear, control.currentMonth, control.mondayStart,
                                                 control.hideWeekend)
    readonly property int decadeStart: Math.floor(control.currentYear / 10) * 10
    readonly property int centuryStart: Math.floor(control.currentYear / 100) * 100
    readonly property string title: Lib.title(control.mode, control.currentYear, control.currentMonth)

    readonly property bool __dayView: control.mode === "day"
    readonly property bool __unitView: control.mode === "month" || control.mode === "year" || control.mode === "decade"
    readonly property real __gridWidth: control.__dayView ? control.columns * control.cellSize : 7 * control.cellSize
    readonly property real __gridHeight: control.__dayView ? 7 * control.cellSize : 160
    readonly property bool __ranged: control.range !== ""
    // The host's records, each read once into a plain copy: one that is no record,
    // or holds a field that is no finite number, marks nothing.
    readonly property var __datetime: Lib.recordOf(control.datetime) || null
    readonly property var __rangestart: Lib.recordOf(control.rangestart) || null
    readonly property var __rangeend: Lib.recordOf(control.rangeend) || null
    readonly property var __hoverDate: Lib.recordOf(control.hoverDate) || null
    // Day keys (yyyymmdd) of the marked days, so that each cell compares numbers.
    readonly property int __firstKey: Lib.keyOf(control.__ranged ? control.__rangestart : control.__datetime)
    readonly property int __secondKey: control.__ranged ? Lib.keyOf(control.__rangeend) : -1
    readonly property int __todayKey: Lib.keyOf(control.today)
    // The band's open ends as day keys: lo and hi, or -1 without both ends.
    readonly property var __band: control.__ranged ? Lib.bandKeys(control.__rangestart, control.__rangeend,
                                                                  control.__hoverDate)
                                                   : [-1, -1]
    // The month, year or decade cell under the pointer; -1 for none.
    property int __hoverIndex: -1

    signal selected(var detail)
    signal changed(var detail)
    signal entered(var date)

    implicitWidth: control.__gridWidth + 16
    implicitHeight: 36 + control.__gridHeight + 16 + (control.showFooter ? 36 : 0)

    function timeOf(part) {
        return typeof part === "string" ? Lib.timePart(control.__datetime, part) : 0
    }

    // A host's cell, day, month or year that is no record or no finite number is refused below.
    function isSelected(cell) {
        const d = Lib.dayOf(cell)
        return control.__ranged ? Lib.sameDay(d, control.__rangestart) || Lib.sameDay(d, control.__rangeend)
                                : Lib.sameDay(d, control.__datetime)
    }

    function inRange(cell) {
        const d = Lib.dayOf(cell)
        return d !== null && Lib.inRange(d, control.__rangestart, control.__rangeend, control.__hoverDate)
    }

    function goMonths(delta) {
        const steps = Lib.finiteOf(delta)
        if (steps === undefined)
            return
        const to = Lib.addMonths(control.currentYear, control.currentMonth, steps)
        control.currentYear = to.year
        control.currentMonth = to.month
        control.changed({ year: control.currentYear, month: control.currentMonth })
    }

    function goYears(delta) {
        const steps = Lib.finiteOf(delta)
        if (steps === undefined)
            return
        control.currentYear += steps
        control.changed({ year: control.currentYear, month: control.currentMonth })
    }

    function previous() {
        control.__step(-1)
    }

    function next() {
        control.__step(1)
    }

    function previousFar() {
        if (control.__dayView)
            control.goYears(-1)
        else
            control.previous()
    }

    function nextFar() {
        if (control.__dayView)
            control.goYears(1)
        else
            control.next()
    }

    function __step(sign) {
        if (control.mode === "day")
            control.goMonths(sign)
        else
            control.goYears(sign * (control.mode === "month" ? 1 : control.mode === "year" ? 10 : 100))
    }

    function setMode(m) {
        const text = Lib.textOf(m, null)
        if (text !== null && control.mode !== text)
            control.mode = text
    }

    function up() {
        control.setMode(control.mode === "day" ? "month" : control.mode === "month" ? "year" : "decade")
    }

    function showMonth(year, month) {
        const y = Lib.finiteOf(year)
        const m = Lib.finiteOf(month)
        if (y === undefined || m === undefined)
            return
        control.currentYear = y
        control.currentMonth = m
    }

    function pickDay(given) {
        const cell = Lib.dayOf(given)
        if (cell === null)
            return
        if (!cell.current)
            control.showMonth(cell.year, cell.month)
        control.selected({ year: cell.year, month: cell.month, day: cell.day, hour: control.timeOf("hour"),
                           minute: control.timeOf("minute"), second: control.timeOf("second") })
    }

    function pickMonth(given) {
        const month = Lib.finiteOf(given)
        if (month === undefined)
            return
        control.currentMonth = month
        if (control.pickerMode === "month")
            control.selected({ year: control.currentYear, month: month, day: 1, hour: 0, minute: 0, second: 0 })
        else
            control.setMode("day")
    }

    function pickYear(given) {
        const year = Lib.finiteOf(given)
        if (year === undefined)
            return
        control.currentYear = year
        if (control.pickerMode === "year")
            control.selected({ year: year, month: 1, day: 1, hour: 0, minute: 0, second: 0 })
        else
            control.setMode("month")
    }

    function pickDecade(given) {
        const start = Lib.finiteOf(given)
        if (start === undefined)
            return
        control.currentYear = start
        control.setMode("year")
    }

    function pickToday() {
        const now = Lib.today()
        control.showMonth(now.year, now.month)
        control.selected(now)
    }

    // The cell's place in the twelve of the view; anything else picks nothing.
    function __pickUnit(given) {
        const index = Lib.finiteOf(given)
        if (index === undefined || index !== Math.floor(index) || index < 0 || index > 11)
            return
        const cell = Lib.unitCell(control.mode, index, control.currentYear)
        if (control.mode === "month")
            control.pickMonth(cell.value)
        else if (control.mode === "year")
            control.pickYear(cell.value)
        else
            control.pickDecade(cell.value)
    }

    Rectangle {
        width: control.width
        height: 36
        color: Theme.datepicker.dateTimePickerCalendarContainerHeaderBackgroundEnabled

        Row {
            x: Foundation.spacingXsmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: Foundation.spacing3xsmall

            KyIcon {
                objectName: "previousFar"
                source: Icons.datepickerAnglesLeft
                selectable: true
                color: Theme.datepicker.dateTimePickerCalendarContainerHeaderIconEnabled
                onSelected: control.previousFar()
            }
            KyIcon {
                objectName: "previous"
                visible: control.__dayView
                source: Icons.datepickerAngleLeft
                selectable: true
                color: Theme.datepicker.dateTimePickerCalendarContainerHeaderIconEnabled
                onSelected: control.previous()
            }
        }

        Text {
            objectName: "title"
            anchors.centerIn: parent
            text: control.title
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            color: titleArea.containsMouse ? Theme.datepicker.dateTimePickerCalendarContainerHeaderTextHover
                                           : Theme.datepicker.dateTimePickerCalendarContainerHeaderTextEnabled

            MouseArea {
                id: titleArea

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: control.mode === "decade" ? Qt.ArrowCursor : Qt.PointingHandCursor
                onClicked: {
                    if (control.mode !== "decade")
                        control.up()
                }
            }
        }

        Row {
            x: parent.width - Foundation.spacingXsmall - width
            anchors.verticalCenter: parent.verticalCenter
            spacing: Foundation.spacing3xsmall
            layoutDirection: Qt.LeftToRight

            KyIcon {
                objectName: "next"
                visible: control.__dayView
                source: Icons.datepickerAngleRight
                selectable: true
                color: Theme.datepicker.dateTimePickerCalendarContainerHeaderIconEnabled
                onSelected: control.next()
            }
            KyIcon {
                objectName: "nextFar"
                source: Icons.datepickerAnglesRight
                selectable: true
                color: Theme.datepicker.dateTimePickerCalendarContainerHeaderIconEnabled
                onSelected: control.nextFar()
            }
        }
    }

    Item {
        id: grid

        objectName: "grid"
        x: 8
        y: 44
        width: control.__gridWidth
        height: control.__gridHeight

        // The day view: one native item draws the names row above its own
        // area, and the chips, numbers and band of every cell in it.
        DayGrid {
            objectName: "days"
            y: control.cellSize
            width: grid.width
            height: grid.height - control.cellSize
            visible: control.__dayView
            cells: control.dayCells
            columns: control.columns
            names: control.names
            weekdays: control.weekdays
            firstKey: control.__firstKey
            secondKey: control.__secondKey
            todayKey: control.__todayKey
            ranged: control.__ranged
            bandLow: control.__band[0]
            bandHigh: control.__band[1]
            animated: !Theme.reducedMotion
            fontFamily: Theme.fontFamily
            chipRadius: Foundation.borderRadiusSmall
            nameColor: Theme.datepicker.dateTimePickerCalendarContainerBodyTextDisabled
            selectedFill: Theme.datepicker.dateTimePickerCalendarMenuItemBackgroundSelected
            hoverFill: Theme.datepicker.dateTimePickerCalendarMenuItemBackgroundHover
            todayBorder: Theme.datepicker.dateTimePickerCalendarMenuItemBorderCurrent
            bandFill: Theme.datepicker.dateTimePickerCalendarTimeItemBackgroundHover
            selectedText: Theme.datepicker.dateTimePickerCalendarMenuItemTextSelected
            outsideText: Theme.datepicker.dateTimePickerCalendarMenuItemTextDisabled
            todayText: Theme.datepicker.dateTimePickerCalendarMenuItemTextCurrent
            hoverText: Theme.datepicker.dateTimePickerCalendarMenuItemTextHover
            textColor: Theme.datepicker.dateTimePickerCalendarMenuItemTextEnabled
            onEntered: (index) => control.entered(control.dayCells[index])
            onClicked: (index) => control.pickDay(control.dayCells[index])
        }

        Repeater {
            id: units

            model: control.__unitView ? 12 : 0

            Item {
                id: unit

                required property int index
                readonly property var cell: Lib.unitCell(control.mode, unit.index, control.currentYear)
                readonly property bool picked: Lib.inUnit(control.mode, unit.cell, control.__datetime)
                readonly property bool isToday: Lib.inUnit(control.mode, unit.cell, control.today)

                x: (unit.index % 3) * (224 / 3)
                y: Math.floor(unit.index / 3) * 40
                width: 224 / 3
                height: 40

                Rectangle {
                    anchors.centerIn: parent
                    width: control.mode === "decade" ? 68 : 48
                    height: 24
                    radius: Foundation.borderRadiusSmall
                    color: unit.picked ? Theme.datepicker.dateTimePickerCalendarMenuItemBackgroundSelected
                         : control.__hoverIndex === unit.index ? Theme.datepicker.dateTimePickerCalendarMenuItemBackgroundHover
                         : "transparent"
                    border.width: unit.isToday && !unit.picked ? 1 : 0
                    border.color: Theme.datepicker.dateTimePickerCalendarMenuItemBorderCurrent

                    Text {
                        anchors.centerIn: parent
                        text: unit.cell.label
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: unit.picked ? Theme.datepicker.dateTimePickerCalendarMenuItemTextSelected
                             : unit.cell.outside ? Theme.datepicker.dateTimePickerCalendarMenuItemTextDisabled
                             : unit.isToday ? Theme.datepicker.dateTimePickerCalendarMenuItemTextCurrent
                             : Theme.datepicker.dateTimePickerCalendarMenuItemTextEnabled
                    }
                }
            }
        }

        // One pointer area for the month, year and decade cells.
        MouseArea {
            id: cells

            width: grid.width
            height: grid.height
            visible: control.__unitView
            hoverEnabled: true
            cursorShape: units.count > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor

            function indexAt(px, py) {
                if (px < 0 || py < 0 || px >= cells.width || py >= cells.height)
                    return -1
                const index = Math.floor(py / 40) * 3 + Math.floor(px / (224 / 3))
                return index < units.count ? index : -1
            }

            function track(px, py) {
                control.__hoverIndex = cells.containsMouse ? cells.indexAt(px, py) : -1
            }

            // A cell picks only when pressed and released on it.
            property int pressedIndex: -1

            onPositionChanged: (mouse) => cells.track(mouse.x, mouse.y)
            onContainsMouseChanged: cells.track(cells.mouseX, cells.mouseY)
            onPressed: (mouse) => cells.pressedIndex = cells.indexAt(mouse.x, mouse.y)
            onCanceled: cells.pressedIndex = -1
            onReleased: (mouse) => {
                const index = cells.indexAt(mouse.x, mouse.y)
                const pressed = cells.pressedIndex
                cells.pressedIndex = -1
                if (index >= 0 && index === pressed)
                    control.__pickUnit(index)
            }
        }
    }

    Rectangle {
        objectName: "footer"
        y: control.height - 36
        width: control.width
        height: 36
        visible: control.showFooter
        color: Theme.datepicker.dateTimePickerCalendarContainerFooterBackgroundEnabled

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.datepicker.dateTimePickerCalendarContainerFooterBorderEnabled
        }

        KyButton {
            objectName: "now"
            x: Foundation.spacingXsmall
            anchors.verticalCenter: parent.verticalCenter
            visible: control.__dayView && !control.__ranged
            text: "Now"
            size: "small"
            variant: "borderless"
            onClicked: control.pickToday()
        }
    }
}
