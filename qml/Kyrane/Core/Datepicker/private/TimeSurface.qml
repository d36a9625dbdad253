import QtQuick
import Kyrane.Core.Datepicker
import "DateLib.js" as Lib

// The shell's "time" surface, with its OK button: final on OK only.
KyTimepicker {
    id: surface

    required property KyCalendar owner

    anchors.fill: parent
    format: Lib.timeTemplate(surface.owner.format)
    onSelected: (detail) => surface.owner.__forward(detail, detail.closable === true)

    // Picks write the parts; the shell's record reaches them again whenever it changes.
    Binding { target: surface; property: "hour"; value: Lib.timePart(surface.owner.datetime, "hour") }
    Binding { target: surface; property: "minute"; value: Lib.timePart(surface.owner.datetime, "minute") }
    Binding { target: surface; property: "second"; value: Lib.timePart(surface.owner.datetime, "second") }
}
