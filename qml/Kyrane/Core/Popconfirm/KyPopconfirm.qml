pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Templates
// Theme, the popup bases and the button come with this module's own imports
// (its qmldir): Qt 6.4 rejects a second import of the theme module, whose
// qmldir lists scripts, reached by two paths.

// A confirmation bubble on the item whose action needs one more click: the
// question declared inside, with Cancel and OK under it. The choice comes as
// `selected` while the bubble is still open; then it closes.
KyTriggeredPopup {
    id: control

    // The question. Its items wait, unplaced, for the first opening, which
    // makes the bubble's surface and content and places them in its body: a
    // list of rows each with a pop-confirm pays for no bubble nobody opened.
    // Held under a name of its own: the native base defers the host's items
    // declared under it, and so makes them on the first opening too.
    default property list<QtObject> __kyraneQuestion
    property alias content: control.__kyraneQuestion
    property string confirmText: "OK"
    property string cancelText: "Cancel"
    property bool closable: true

    signal selected(string choice)

    position: "top"
    trigger: "click"
    focus: true
    closePolicy: control.closable ? T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                                  : T.Popup.NoAutoClose
    surfaceColor: Theme.popconfirm.backgroundEnabled
    surfaceBorderColor: Theme.semantic.borderSubtle
    surfaceRadius: Foundation.borderRadiusSmall
    padding: Foundation.spacingSmall
    // Where the module's resources put it: a relative address would be read
    // against the host's document.
    __kyraneBody: "qrc:/qt/qml/Kyrane/Core/Popconfirm/private/PopconfirmBody.qml"

    // The handler may remove the row the bubble sits in: then nothing is left to close.
    function okClick() {
        const self = control
        control.selected("ok")
        if (Lifetime.alive(self))
            self.setClose()
    }

    function cancelClick() {
        const self = control
        control.selected("cancel")
        if (Lifetime.alive(self))
            self.setClose()
    }
}
