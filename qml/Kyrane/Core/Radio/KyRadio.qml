import QtQuick
import Kyrane.Core.Templates

// One choice of a radio group: its circle and text. The row, its state,
// colours and drawing are native (RadioToggle); the group writes `checked`,
// `groupDisabled`, `groupReadonly` and `size` into it.
RadioToggle {
    id: control
}
