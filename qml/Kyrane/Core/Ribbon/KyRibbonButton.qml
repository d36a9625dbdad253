import QtQuick
import Kyrane.Core.Templates

// The command control of the ribbon. Large (media above a two-line caption)
// directly in a group; compact (media beside one line) in a column, or
// without media or text. Every activation, checked change and interaction is
// reported on the button and on the ribbon that owns its tab. Presentation,
// geometry, state colours and reports are worked out in C++
// (RibbonCommandBase); the caption, icon and image are made on first need.
// The accessible name (the text, or the tooltip of a command without text)
// is the base's.
RibbonCommandBase {
    id: control
}
