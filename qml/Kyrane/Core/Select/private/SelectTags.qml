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
    readonly property var shownPicks: SelectSupport.shownTags(part.owner.__selection, part.owner.maxTagCount)
    // The picks the tags show now, beside the model that holds them.
    property var tagged: []
    readonly property ListModel tagModel: ListModel {}

    objectName: "tags"
    x: Foundation.spacing3xsmall + (part.owner.controlHeight - part.owner.__tagHeight) / 2
    y: part.owner.__tagPad
    width: part.owner.__textRight - part.x
    visible: part.owner.__multi
    spacing: Foundation.spacing3xsmall

    // Only the tags of picks that came or went are made or dropped: a pick or a
    // Backspace among thousands of tags touches one.
    onShownPicksChanged: SelectSupport.syncTags(part)
    Component.onCompleted: SelectSupport.syncTags(part)

    Repeater {
        model: part.tagModel

        KyTag {
            required property string value
            required property string label
            required property bool isCustomTag

            text: SelectSupport.pickLabel(part.owner, value, label, isCustomTag)
            size: part.owner.iconSize
            disabled: part.owner.disabled
            readonly: part.owner.readonly
            removable: !part.owner.readonly
            manualClose: true
            onRemoved: SelectSupport.removeValue(part.owner, value)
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
