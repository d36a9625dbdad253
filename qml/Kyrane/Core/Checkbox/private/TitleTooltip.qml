import QtQuick
import Kyrane.Core.Tooltip
import Kyrane.Core.Checkbox

// The hover title of a checkbox, made with its first non-empty title.
KyTooltip {
    id: tip

    required property KyCheckbox owner

    content: tip.owner.title
    trigger: tip.owner.title !== "" ? "hover" : "none"

    // With no title there is nothing to show: an open bubble goes too.
    onContentChanged: {
        if (tip.content === "")
            tip.setClose()
    }
}
