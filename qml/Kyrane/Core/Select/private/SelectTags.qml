pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Tag
import Kyrane.Core.Select

// The picks of a multi mode as tags, then the "+n" fold, then the editor,
// which the select moves in here.
Flow {
    id: part

    required property KySelect owner
    readonly property int folded: SelectSupport.foldedCount(part.owner.__selection, part.owner.maxTagCount)

    objectName: "tags"
    x: Foundation.spacing3xsmall + (part.owner.controlHeight - part.owner.__tagHeight) / 2
    y: part.owner.__tagPad
    width: part.owner.__textRight - part.x
    visible: part.owner.__multi
    spacing: Foundation.spacing3xsmall

    Repeater {
        model: SelectSupport.shownTags(part.owner.__selection, part.owner.maxTagCount)

        KyTag {
            required property var modelData

            text: SelectSupport.labelFor(part.owner.options, modelData)
            size: part.owner.iconSize
            disabled: part.owner.disabled
            readonly: part.owner.readonly
            removable: !part.owner.readonly
            manualClose: true
            onRemoved: SelectSupport.removeValue(part.owner, modelData.value)
        }
    }

    KyTag {
        objectName: "foldTag"
        visible: part.folded > 0
        text: "+" + part.folded
        size: part.owner.iconSize
        disabled: part.owner.disabled
        readonly: part.owner.readonly
    }
}
