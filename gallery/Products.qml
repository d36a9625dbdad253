import QtQuick
import Kyrane.Gallery.Core

// The maker's products in menu order; only "core" has a gallery pack so far.
QtObject {
    id: control

    readonly property QtObject core: CoreProduct {}
    readonly property var list: [
        { id: "core", pack: control.core },
        { id: "grid", pack: null },
        { id: "charts", pack: null }
    ]
}
