pragma Singleton
import QtQml

// The picker's calls into its popup part, which the picker knows only as an item.
QtObject {
    function open(part) {
        part.popup.open()
    }

    function close(part) {
        part.popup.close()
    }

    function fromPanel(picker, detail) {
        picker.fromPanel(detail)
    }
}
