import QtQuick
import "private"

// A side column of a KyLayout: "start" at the left, "end" at the right.
LayoutSection {
    property string position: "start"

    kind: "sider"
    __type: "sider"
}
