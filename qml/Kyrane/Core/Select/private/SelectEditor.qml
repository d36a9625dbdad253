import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Select

// The editor of the editable modes: typed text filters the list or becomes a
// tag. In the multi modes it sits after the tags.
TextInput {
    id: editor

    required property KySelect owner

    objectName: "editor"
    parent: editor.owner.__multi && editor.owner.__tagsPart.item ? editor.owner.__tagsPart.item : editor.owner.__box
    x: editor.owner.__multi ? 0 : editor.owner.sidePadding
    // After tags it is as wide as its text, so an empty editor never wraps onto a line of its own.
    width: editor.owner.__multi ? (editor.owner.__selection.length === 0 ? parent.width
                                                                         : Math.min(parent.width, editor.contentWidth + 4))
                                : Math.max(0, editor.owner.__textRight - editor.x)
    height: editor.owner.__multi ? editor.owner.__tagHeight : editor.owner.__box.height
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    font.family: Theme.fontFamily
    font.pixelSize: editor.owner.fontPixelSize
    color: editor.owner.disabled ? Theme.select.formTextDisabled : Theme.select.formTextEnabled
    selectionColor: Theme.semantic.backgroundBrandBold
    selectedTextColor: Theme.semantic.textDefault
    // Kept while it holds the focus: hidden in another mode, it hands the focus
    // to the box first (Qt refuses to drop the Tab stop of the focused item).
    activeFocusOnTab: editor.owner.__editable || editor.activeFocus
    enabled: !editor.owner.disabled && editor.owner.__editable
    visible: editor.owner.__editable
    readOnly: editor.owner.readonly

    Accessible.role: Accessible.ComboBox
    Accessible.name: editor.owner.__box.Accessible.name
    Accessible.description: editor.owner.__box.Accessible.description
    Accessible.editable: !editor.owner.readonly
    Accessible.readOnly: editor.owner.readonly

    onTextEdited: SelectSupport.edited(editor.owner, editor.text)
    onActiveFocusChanged: SelectSupport.focusMoved(editor.owner, editor.activeFocus)
    Keys.onPressed: (event) => { event.accepted = SelectSupport.key(editor.owner, event) }

    // Typing only: a press opens the list as on the rest of the box.
    MouseArea {
        anchors.fill: parent
        cursorShape: editor.owner.readonly ? Qt.PointingHandCursor : Qt.IBeamCursor
        onPressed: SelectSupport.pressBox(editor.owner)
    }
}
