import QtQuick
import Kyrane.Core.Theme
import "ProgressMath.js" as ProgressMath

// The sliding half of an indeterminate bar, made the first time it is indeterminate.
Rectangle {
    id: runner

    required property var bar

    objectName: "progress-runner"
    visible: runner.bar.indeterminate
    width: runner.bar.width / 2
    height: runner.bar.height
    radius: height / 2
    color: ProgressMath.fillColor(Theme.progress, runner.bar.status)
    x: Theme.reducedMotion ? runner.bar.width / 4 : 0
    NumberAnimation on x {
        running: !Theme.reducedMotion && runner.visible
        from: -runner.bar.width / 2
        to: runner.bar.width
        duration: 1500
        loops: Animation.Infinite
    }
}
