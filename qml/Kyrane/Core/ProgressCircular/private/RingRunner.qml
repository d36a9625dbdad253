import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import "ProgressMath.js" as ProgressMath

// The turning arc of an indeterminate ring, made the first time it is indeterminate.
ArcItem {
    id: runner

    required property var ring

    objectName: "progress-runner"
    width: runner.ring.width
    height: runner.ring.height
    visible: runner.ring.indeterminate
    stroke: runner.ring._stroke
    radius: runner.ring._radius
    sweep: 144
    color: ProgressMath.arcColor(Theme.progressCircular, runner.ring._status)
    running: runner.visible && !Theme.reducedMotion
    spinDuration: 1000
}
