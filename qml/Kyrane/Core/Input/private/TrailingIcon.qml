import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// An icon at the end of the input's box, fading between state colours.
KyIcon {
    Behavior on color {
        enabled: !Theme.reducedMotion
        ColorAnimation { duration: 150 }
    }
}
