import QtQuick
import Kyrane.Core.Select
import Kyrane.Core.Pagination
import "PageRules.js" as PageRules

// The page-size select, made when the pagination first has sizes to offer or
// when its `sizeSelect` is first read.
KySelect {
    id: select

    required property KyPagination owner

    objectName: "size-select"
    width: 98
    size: "small"
    disabled: select.owner.disabled
    visible: select.owner.sizeOptions.length > 0
    Component.onCompleted: select.owner.rebuildSizeOptions()
    // Hidden (no sizes left, the pagination hidden) it gives the focus up: a
    // hidden select keeps it, and its keys would still pick.
    onVisibleChanged: {
        if (!select.visible && select.hasFocus)
            select.setBlur()
    }
    onSelected: (detail) => {
        const size = PageRules.whole(detail.selectedOptions[0].value)
        if (size > 0 && size !== select.owner.pageSize)
            select.owner.pageSize = size
    }
}
