import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// An icon of the modal's header row, made the first time it shows.
KyIcon {
    id: icon

    required property var owner

    size: "large"
    selectable: true
    color: iconHover.hovered ? Theme.modal.headerIconHover : Theme.modal.headerIconEnabled
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    HoverHandler { id: iconHover }
}
