import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme

// The horizontal scroll bar of the tab strip and of a page, made the first time
// its area overflows: 6 px high, no track, shown only while its area overflows.
T.ScrollBar {
    id: bar

    implicitHeight: 6
    policy: T.ScrollBar.AsNeeded
    visible: bar.size < 1
    contentItem: Rectangle {
        radius: 3
        color: Theme.semantic.borderBold
        opacity: bar.active ? 1 : 0.4
    }
}
