import QtQuick
import "private"

// The area a KyLayout leaves between its bands and siders; its `size` is ignored.
LayoutSection {
    kind: "content"
    __type: "content"
}
