import QtQuick
import Kyrane.Core

// A sidebar row's tooltip. Rows load it by address on their first hover, so the
// tooltip's documents are read then rather than at start-up.
KyTooltip {
    trigger: "hover"
    opendelay: 500
}
