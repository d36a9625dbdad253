pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Tag
import Kyrane.Core.Select
import Kyrane.Core.Templates

// The picks of a multi mode as tags, then the "+n" fold, then the editor,
// which the select moves in here. The flow measures the tags' texts and makes
// tags only for the lines that show.
TagFlow {
    id: part

    required property KySelect owner
    readonly property int folded: SelectSupport.foldedCount(part.owner.__selection, part.owner.maxTagCount)
    readonly property var shownPicks: SelectSupport.shownTags(part.owner.__selection, part.owner.maxTagCount)
    // What the tags show, following relabelled rows.
    readonly property var shownTexts: SelectSupport.tagTexts(part.owner, part.shownPicks)

    objectName: "tags"
    x: Foundation.spacing3xsmall + (part.owner.controlHeight - part.owner.__tagHeight) / 2
    y: part.owner.__tagPad
    width: part.owner.__textRight - part.x
    visible: part.owner.__multi
    spacing: Foundation.spacing3xsmall
    tagHeight: part.owner.__tagHeight
    // A tag's pads and, while removable, its mark and the gap before it.
    extraWidth: 2 * Foundation.spacingXsmall + (part.owner.readonly ? 0 : Foundation.spacing3xsmall + 10)
    font.family: Theme.fontFamily
    font.pixelSize: 14

    // Only the tags of picks that came or went are made or dropped: a pick or a
    // Backspace among thousands of tags touches one.
    onShownTextsChanged: part.setTags(SelectSupport.valueOf(part.shownPicks, "multiple"), part.shownTexts)
    Component.onCompleted: part.setTags(SelectSupport.valueOf(part.shownPicks, "multiple"), part.shownTexts)

    delegate: Component {
        KyTag {
            required property string value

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
