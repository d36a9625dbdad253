import QtQuick
import Kyrane.Core.Theme

HeaderIcon {
    id: icon

    objectName: "maximizeIcon"
    visible: icon.owner.isModal && icon.owner.enableModalMaximize
    source: icon.owner.maximized ? Icons.modalCompress : Icons.modalExpand
    onSelected: icon.owner.setMaximum()
}
