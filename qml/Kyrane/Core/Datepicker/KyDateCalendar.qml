pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button
import "private/DateLib.js" as Lib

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
    // Day keys (yyyymmdd) of the marked days, so that each cell compares numbers.
    readonly property int __firstKey: Lib.keyOf(control.__ranged ? control.rangestart : control.datetime)
    readonly property int __secondKey: control.__ranged ? Lib.keyOf(control.rangeend) : -1
    readonly property int __todayKey: Lib.keyOf(control.today)
    // The cell under the pointer, by index in the view shown; -1 for none.
    property int __hoverIndex: -1

    signal selected(var detail)
    signal changed(var detail)
    signal entered(var date)

    implicitWidth: control.__gridWidth + 16
    implicitHeight: 36 + control.__gridHeight + 16 + (control.showFooter ? 36 : 0)

    function timeOf(part) {
        return Lib.timePart(control.datetime, part)
    }

    function isSelected(cell) {
        return control.__ranged ? Lib.sameDay(cell, control.rangestart) || Lib.sameDay(cell, control.rangeend)
                                : Lib.sameDay(cell, control.datetime)
    }

    function inRange(cell) {
        return Lib.inRange(cell, control.rangestart, control.rangeend, control.hoverDate)
    }

    function goMonths(delta) {
        const to = Lib.addMonths(control.currentYear, control.currentMonth, delta)
        control.currentYear = to.year
        control.currentMonth = to.month
        control.changed({ year: control.currentYear, month: control.currentMonth })
    }

    function goYears(delta) {
        control.currentYear += delta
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
        if (control.mode !== m)
            control.mode = m
    }

    function up() {
        control.setMode(control.mode === "day" ? "month" : control.mode === "month" ? "year" : "decade")
    }

    function showMonth(year, month) {
        control.currentYear = year
        control.currentMonth = month
    }

    function pickDay(cell) {
        if (!cell.current)
            control.showMonth(cell.year, cell.month)
        control.selected({ year: cell.year, month: cell.month, day: cell.day, hour: control.timeOf("hour"),
                           minute: control.timeOf("minute"), second: control.timeOf("second") })
    }

    function pickMonth(month) {
        control.currentMonth = month
        if (control.pickerMode === "month")
            control.selected({ year: control.currentYear, month: month, day: 1, hour: 0, minute: 0, second: 0 })
        else
            control.setMode("day")
    }

    function pickYear(year) {
        control.currentYear = year
        if (control.pickerMode === "year")
            control.selected({ year: year, month: 1, day: 1, hour: 0, minute: 0, second: 0 })
        else
            control.setMode("month")
    }

    function pickDecade(start) {
        control.currentYear = start
        control.setMode("year")
    }

    function pickToday() {
        const now = Lib.today()
        control.showMonth(now.year, now.month)
        control.selected(now)
    }

    function __pickUnit(index) {
        const cell = Lib.unitCell(control.mode, index, control.currentYear)
        if (control.mode === "month")
            control.pickMonth(cell.value)
        else if (control.mode === "year")
            control.pickYear(cell.value)
        else
            control.pickDecade(cell.value)
    }

    // The chip of one day cell with its number, centred in the 32 px cell.
    component DayCell: Rectangle {
        id: chip

        required property int index
        // Past the end for a moment while the cell count shrinks.
        readonly property var cell: control.dayCells[chip.index] || Lib.noCell
        readonly property int key: chip.cell.year * 10000 + chip.cell.month * 100 + chip.cell.day
        readonly property bool picked: chip.key === control.__firstKey || chip.key === control.__secondKey
        readonly property bool isToday: chip.key === control.__todayKey
        readonly property bool hovered: control.__hoverIndex === chip.index

        width: 24
        height: 24
        radius: Foundation.borderRadiusSmall
        color: chip.picked ? Theme.datepicker.dateTimePickerCalendarMenuItemBackgroundSelected
             : chip.hovered ? Theme.datepicker.dateTimePickerCalendarMenuItemBackgroundHover
             : "transparent"
        border.width: chip.isToday && !chip.picked ? 1 : 0
        border.color: Theme.datepicker.dateTimePickerCalendarMenuItemBorderCurrent

        Text {
            width: 24
            height: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: chip.cell.day
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: chip.picked ? Theme.datepicker.dateTimePickerCalendarMenuItemTextSelected
                 : !chip.cell.current ? Theme.datepicker.dateTimePickerCalendarMenuItemTextDisabled
                 : chip.isToday ? Theme.datepicker.dateTimePickerCalendarMenuItemTextCurrent
                 : chip.hovered ? Theme.datepicker.dateTimePickerCalendarMenuItemTextHover
                 : Theme.datepicker.dateTimePickerCalendarMenuItemTextEnabled
        }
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

        Repeater {
            model: control.__dayView ? control.weekdays : 0

            Text {
                required property int modelData
                required property int index

                x: index * control.cellSize
                width: control.cellSize
                height: control.cellSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData < control.names.length ? control.names[modelData] : ""
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.datepicker.dateTimePickerCalendarContainerBodyTextDisabled
            }
        }

        // Day cells by position: a new month rewrites the cells, it makes none.
        // Only a range calendar's cells carry the band, below the chip (z -1).
        Grid {
            x: 4
            y: control.cellSize + 4
            columns: control.columns
            spacing: 8

            Repeater {
                id: days

                model: control.__dayView ? control.dayCells.length : 0
                delegate: control.__ranged ? rangedCell : plainCell
            }
        }

        Repeater {
            id: units

            model: control.__unitView ? 12 : 0

            Item {
                id: unit

                required property int index
                readonly property var cell: Lib.unitCell(control.mode, unit.index, control.currentYear)
                readonly property bool picked: Lib.inUnit(control.mode, unit.cell, control.datetime)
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

        // One pointer area for every cell: the cell is found from the position.
        MouseArea {
            id: cells

            readonly property int count: control.__dayView ? days.count : units.count

            y: control.__dayView ? control.cellSize : 0
            width: grid.width
            height: control.__dayView ? grid.height - control.cellSize : grid.height
            hoverEnabled: true
            cursorShape: cells.count > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor

            function indexAt(px, py) {
                if (px < 0 || py < 0 || px >= cells.width || py >= cells.height)
                    return -1
                const index = control.__dayView
                        ? Math.floor(py / control.cellSize) * control.columns + Math.floor(px / control.cellSize)
                        : Math.floor(py / 40) * 3 + Math.floor(px / (224 / 3))
                return index < cells.count ? index : -1
            }

            function track(px, py) {
                const index = cells.containsMouse ? cells.indexAt(px, py) : -1
                if (index === control.__hoverIndex)
                    return
                control.__hoverIndex = index
                if (index >= 0 && control.__dayView && control.__ranged)
                    control.entered(control.dayCells[index])
            }

            onPositionChanged: (mouse) => cells.track(mouse.x, mouse.y)
            onContainsMouseChanged: cells.track(cells.mouseX, cells.mouseY)
            onClicked: (mouse) => {
                const index = cells.indexAt(mouse.x, mouse.y)
                if (index < 0)
                    return
                if (control.__dayView)
                    control.pickDay(control.dayCells[index])
                else
                    control.__pickUnit(index)
            }
        }
    }

    Component {
        id: plainCell

        DayCell {}
    }

    Component {
        id: rangedCell

        DayCell {
            id: ranged

            Rectangle {
                objectName: "band"
                z: -1
                x: -4
                width: control.cellSize
                height: 24
                color: Theme.datepicker.dateTimePickerCalendarTimeItemBackgroundHover
                opacity: control.inRange(ranged.cell) ? 1 : 0
                visible: opacity > 0

                Behavior on opacity {
                    enabled: !Theme.reducedMotion
                    NumberAnimation { duration: 300 }
                }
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
