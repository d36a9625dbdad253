import QtQuick
import Kyrane.Core.InputNumber
import Kyrane.Core.Pagination

// The Go-to field, made when the pagination first shows it or when its
// `jumperField` is first read.
KyInputNumber {
    id: field

    required property KyPagination owner

    objectName: "jumper-field"
    min: 1
    max: field.owner.totalPages
    size: "small"
    width: 60
    disabled: field.owner.disabled
    // Hidden (the jumper turned off, the pagination hidden on a single page) it
    // gives the focus up: a hidden field keeps it, and a digit would still move.
    onVisibleChanged: {
        if (!field.visible && field.hasFocus)
            field.setBlur()
    }
    // Moves while the text has focus, digit by digit: no Enter needed.
    onChanged: (detail) => {
        if (detail.value !== null && field.hasFocus)
            field.owner.goTo(detail.value)
    }
}
