import QtQuick
import Kyrane.Core.Theme

HeaderIcon {
    id: icon

    objectName: "closeIcon"
    visible: icon.owner.closable
    source: Icons.modalClose
    onSelected: icon.owner.setClose(undefined)
}
