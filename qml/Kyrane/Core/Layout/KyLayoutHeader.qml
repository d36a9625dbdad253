import QtQuick
import "private"

// The band across the top of a KyLayout; its `size` is the height.
LayoutSection {
    kind: "header"
    __type: "header"
}
