import QtQuick

// Holds one calendar surface, chosen by `variant` and made anew when it
// changes; forwards its picks and says when a pick is final.
Item {
    id: control

    property string variant: "date"
    property string mode: "day"
    property string format: "yyyy-MM-dd hh:mm:ss"
    property var datetime: null
    property var rangestart: null
    property var rangeend: null
    property string dateNames: "Su,Mo,Tu,We,Th,Fr,Sa"
    property bool mondayStart: false
    property bool hideWeekend: false

    property Item __surface: null

    signal selected(var detail)
    signal closed()

    implicitWidth: control.__surface ? control.__surface.implicitWidth : 0
    implicitHeight: control.__surface ? control.__surface.implicitHeight : 0

    function __forward(detail, last) {
        control.selected(detail)
        if (last)
            control.closed()
    }

    // Every change of `variant` makes a new surface: nothing of the old one is kept.
    function __make() {
        const old = control.__surface
        if (old) {
            old.visible = false
            old.destroy()
        }
        const name = control.variant === "datetime" ? "DateTimeSurface"
                   : control.variant === "range" ? "RangeSurface"
                   : control.variant === "time" ? "TimeSurface"
                   : "DateSurface"
        const component = Qt.createComponent("private/" + name + ".qml")
        control.__surface = component.createObject(control, { owner: control })
    }

    onVariantChanged: {
        if (control.__surface)
            control.__make()
    }
    Component.onCompleted: control.__make()
}
