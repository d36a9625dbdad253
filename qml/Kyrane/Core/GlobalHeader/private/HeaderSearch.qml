import QtQuick
import Kyrane.Core.Input

// The header's search field; every edit is passed on with its value only.
KyInput {
    id: field

    required property var header

    objectName: "searchField"
    visible: field.header.search
    disabled: field.header.disabled
    width: 200
    size: "medium"
    placeholder: "Help Search"
    onChanged: (detail) => field.header.changed({ value: detail.value })
}
