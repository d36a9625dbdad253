pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The queued files, made with the first one. The list keeps a native row per
// file and draws a row (FileRow) once it nears the window's view, shows a bar
// or message, or takes the focus: a progress report touches its own row only.
UploadList {
    id: list

    width: parent ? parent.width : 0
    spacing: Foundation.spacing3xsmall
    // Hidden files leave no row.
    visible: list.shownCount > 0
    row: Component {
        FileRow {}
    }
}
