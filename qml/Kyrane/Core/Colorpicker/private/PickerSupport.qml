pragma Singleton
import QtQml

// The picker's calls into its popup part, which the picker knows only as an item.
QtObject {
    id: support

    // The popup's documents (the panel, the select, the fields), read once per engine in
    // the loader's thread as soon as a picker exists, so the first opening only makes objects.
    property Component __prepared: null

    function prepare() {
        if (support.__prepared === null)
            support.__prepared = Qt.createComponent("qrc:/qt/qml/Kyrane/Core/Colorpicker/private/PickerPopup.qml",
                                                    Component.Asynchronous)
    }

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
