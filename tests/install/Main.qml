import QtQuick
import Kyrane.Core

// An application of its own: fields, a table and a popup, from whatever Kyrane the
// import path gives it.
Window {
    id: window

    width: 640
    height: 420
    visible: true

    // Opens the popup once the window is on screen; the program quits when it is open.
    function showPopup() {
        popover.setOpen()
    }

    Column {
        x: 16
        y: 16
        spacing: 12

        KyInput {
            objectName: "field"
            width: 280
            label: "Name"
            value: "Ana"
        }
        KyDatepicker {
            objectName: "date"
            width: 280
            year: "2026"
            month: "10"
            day: "9"
        }
        KyTable {
            objectName: "table"
            width: 480
            height: 140
            columns: [{ key: "name", label: "Name" }, { key: "city", label: "City" }]
            rows: [{ id: 1, name: "Ana", city: "Lisbon" }, { id: 2, name: "Ben", city: "Oslo" }]
        }
        KyButton {
            text: "Details"

            KyPopover {
                id: popover

                trigger: "click"
                onIsOpenChanged: if (isOpen) Qt.callLater(Qt.quit)

                Text { text: "Installed" }
            }
        }
    }
}
