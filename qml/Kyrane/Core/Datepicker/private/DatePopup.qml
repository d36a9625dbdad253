import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Popup
import Kyrane.Core.Datepicker

// The calendar under the field box, made the first time it opens and kept,
// with its navigation, from then on. Presses on the box leave it open.
Item {
    id: part

    required property KyDatepicker owner
    // A field that turns read-only or disabled takes no more picks: its calendar goes.
    readonly property bool locked: part.owner.disabled || part.owner.readonly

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
            onSelected: (detail) => part.owner.__pick(detail)
            onClosed: popup.close()
        }
    }
}
