import QtQuick
import Kyrane.Core.Datepicker

// The shell's "datetime" surface; it opens in the day view whatever the unit.
KyDateTimeCalendar {
    id: surface

    required property KyCalendar owner

    anchors.fill: parent
    datetime: surface.owner.datetime
    pickerMode: surface.owner.mode
    format: surface.owner.format
    dateNames: surface.owner.dateNames
    mondayStart: surface.owner.mondayStart
    hideWeekend: surface.owner.hideWeekend
    onSelected: (detail) => surface.owner.__forward(detail, detail.closable === true)
}
