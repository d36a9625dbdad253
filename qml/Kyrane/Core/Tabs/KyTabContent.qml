import QtQuick

// A panel of a tab group, shown while the header whose `tabkey` equals `name` is active.
Item {
    id: control

    readonly property bool tabContent: true
    property string name: ""

    Accessible.role: Accessible.Pane
    Accessible.name: control.name
}
