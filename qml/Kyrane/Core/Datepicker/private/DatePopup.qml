import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Popup
import Kyrane.Core.Datepicker
import "DateLib.js" as Lib

// The calendar under the field box, made the first time it opens and kept,
// with its navigation, from then on. Presses on the box leave it open.
Item {
    id: part

    required property KyDatepicker owner
    // A field that turns read-only or disabled takes no more picks: its calendar goes.
    readonly property bool locked: part.owner.disabled || part.owner.readonly

    // A calendar pick: the field is touched, takes the date and tells of it.
    function pick(detail) {
        const field = part.owner
        // A pick that lands as the field turns read-only or disabled writes nothing.
        if (field.disabled || field.readonly)
            return
        field.touched = true
        if (field.isRange) {
            field.applyRange(detail.rangestart ? detail.rangestart : null, detail.rangeend ? detail.rangeend : null)
            field.changed({ mode: field.active, value: field.active === "end" ? field.endText : field.startText })
        } else {
            // A time pick carries no date: today's, as typing gives, so the record is always whole.
            const date = detail.year === undefined ? Lib.today() : detail
            field.applyDate({ year: date.year, month: date.month, day: date.day,
                              hour: detail.hour ? detail.hour : 0, minute: detail.minute ? detail.minute : 0,
                              second: detail.second ? detail.second : 0 })
            field.changed({ value: field.startText })
        }
        field.selected(detail)
    }

    onLockedChanged: {
        if (part.locked)
            popup.close()
    }
    Component.onCompleted: part.owner.__box.popup = popup

    KyAnchoredPopup {
        id: popup

        anchor: part.owner.__box
        placement: "bottom-start"
        gap: 4
        // The calendar's header and footer fill edge to edge: inside the border, so
        // the surface frames the whole calendar.
        padding: Theme.px(Foundation.borderSmall)
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent

        contentItem: KyCalendar {
            variant: part.owner.variant
            mode: part.owner.mode
            format: part.owner.format
            datetime: part.owner.datetime
            rangestart: part.owner.rangestart
            rangeend: part.owner.rangeend
            dateNames: part.owner.dateNames
            mondayStart: part.owner.mondayStart
            hideWeekend: part.owner.hideWeekend
            onSelected: (detail) => part.pick(detail)
            onClosed: popup.close()
        }
    }
}
