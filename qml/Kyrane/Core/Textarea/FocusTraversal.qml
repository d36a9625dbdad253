pragma Singleton
import QtQml
import Kyrane.Core.Templates

// The Tab handling of editors that keep the Tab key to themselves, under its
// public name; the walk itself is the Form module's, which the text area uses too.
QtObject {
    function move(editor, forward, reason) {
        // A reason that is no number is read once, safely, and stands for "other".
        const code = typeof reason === "number" ? reason : OutsideData.number(reason)
        FieldRules.moveTabFocus(editor, forward, isFinite(code) ? code : Qt.OtherFocusReason)
    }
}
