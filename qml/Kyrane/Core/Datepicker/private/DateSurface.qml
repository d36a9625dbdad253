import QtQuick
import Kyrane.Core.Datepicker
import "DateLib.js" as Lib

// The shell's "date" surface: the day calendar at the shell's unit, shown at
// the month of its date once, when it is made.
KyDateCalendar {
    id: surface

    required property KyCalendar owner

    anchors.fill: parent
    datetime: surface.owner.datetime
    pickerMode: surface.owner.mode
    dateNames: surface.owner.dateNames
    mondayStart: surface.owner.mondayStart
    hideWeekend: surface.owner.hideWeekend
    onSelected: (detail) => surface.owner.__forward(detail, true)
    Component.onCompleted: {
        const d = Lib.recordOf(surface.owner.datetime)
        if (d)
            surface.showMonth(d.year, d.month)
    }

    // The calendar writes its own view; a new unit still reaches it.
    Binding {
        target: surface
        property: "mode"
        value: surface.owner.mode === "year" || surface.owner.mode === "month" ? surface.owner.mode : "day"
    }
}
