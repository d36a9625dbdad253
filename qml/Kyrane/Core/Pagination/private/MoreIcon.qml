import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Pagination

// The ellipsis of a gap cell, made the first time the cell stands for a gap:
// most cells of a bar are numbers.
KyIcon {
    id: icon

    required property PageCell owner

    anchors.centerIn: icon.parent
    visible: icon.owner.isMore
    source: icon.owner.isMore ? Icons.paginationEllipsis : ""
    size: "medium"
    color: Theme.pagination.indexMoreTextEnabled
}
