import QtQuick
import "private"

// The band across the bottom of a KyLayout; its `size` is the height.
LayoutSection {
    kind: "footer"
    __type: "footer"
}
