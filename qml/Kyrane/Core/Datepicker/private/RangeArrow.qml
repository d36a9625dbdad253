import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Datepicker

// The arrow between a range field's inputs: the box places it in the middle
// and hides it while the field is no range.
KyIcon {
    required property KyDatepicker owner

    source: Icons.datepickerArrowRight
    size: "small"
    color: Theme.semantic.iconDefault
}
