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

    // The shell's record read once into a plain copy: one that is no record of finite numbers gives no time.
    readonly property var __given: Lib.recordOf(surface.owner.datetime) || null

    // Picks write the parts; the shell's record reaches them again whenever it changes.
    Binding { target: surface; property: "hour"; value: Lib.timePart(surface.__given, "hour") }
    Binding { target: surface; property: "minute"; value: Lib.timePart(surface.__given, "minute") }
    Binding { target: surface; property: "second"; value: Lib.timePart(surface.__given, "second") }
}
