import QtQuick
import Kyrane.Core.Datepicker

// The shell's "range" surface: final once both ends are set.
KyRangeCalendar {
    id: surface

    required property KyCalendar owner

    anchors.fill: parent
    mode: surface.owner.mode
    dateNames: surface.owner.dateNames
    mondayStart: surface.owner.mondayStart
    hideWeekend: surface.owner.hideWeekend
    onSelected: (detail) => surface.owner.__forward(detail, !!detail.rangestart && !!detail.rangeend)

    // Picks write the ends; the shell's values reach them again whenever they change.
    Binding { target: surface; property: "rangestart"; value: surface.owner.rangestart }
    Binding { target: surface; property: "rangeend"; value: surface.owner.rangeend }
}
