import QtQuick
import QtQuick.Layouts
import Kyrane.Core.Templates

// The explicit vertical stack of a group: its commands share one width and
// present themselves compact. The sizes, the spacing, the column's centring
// and its rows' are kept in C++ (RibbonColumnBase).
RibbonColumnBase {
    id: control

    default property alias content: stack.data

    ColumnLayout {
        id: stack
        objectName: "ribbon-column-commands"
    }
}
