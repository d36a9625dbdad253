import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Datepicker

// The arrow and the end input of a range field, over the whole box; hidden
// again when the field stops being a range.
Item {
    id: part

    required property KyDatepicker owner

    width: part.owner.__box.width
    height: part.owner.__box.height
    visible: part.owner.isRange

    Component.onCompleted: part.owner.__endInput = endInput

    KyIcon {
        id: arrow

        x: part.owner.__arrowX
        anchors.verticalCenter: parent.verticalCenter
        source: Icons.datepickerArrowRight
        size: "small"
        color: Theme.semantic.iconDefault
    }

    DateField {
        id: endInput

        objectName: "endInput"
        field: part.owner
        which: "end"
        hint: "End date"
        x: arrow.x + arrow.width + part.owner.contentGap
        width: part.owner.__trailing.x - part.owner.contentGap - x
        text: part.owner.endText
    }
}
