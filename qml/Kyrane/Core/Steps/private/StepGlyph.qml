import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// The check of a finished step or the cross of one in error, over the number's place.
KyIcon {
    id: glyph

    required property var step

    objectName: "step-glyph"
    z: 3
    anchors.centerIn: parent
    visible: glyph.step.currentStatus === "finish" || glyph.step.currentStatus === "error"
    source: glyph.step.currentStatus === "error" ? Icons.stepsClose : Icons.stepsCheck
    size: glyph.step.small ? "medium" : "large"
    color: glyph.step.discTextColor
}
