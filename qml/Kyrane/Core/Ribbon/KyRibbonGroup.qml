pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kyrane.Core.Theme
import Kyrane.Core.Button
import Kyrane.Core.Templates

// One titled block of commands: a single row in declaration order over a
// footer with the title and an optional launcher. The members, the walk to the
// owner tab (`ownerTab`), the row's place, the footer, title and separator and
// `launch()` are kept in C++ (RibbonGroupBase); the commands keep their own
// `Layout` settings in the row declared here.
RibbonGroupBase {
    id: control

    default property alias content: commands.data

    // The grouping role and the title as the accessible name are the base's.

    // Made by the base in the footer the first time the launcher shows, which
    // places it, shows it with the launcher, gives it the launcher label as its
    // tooltip and calls launch() on a click. Declared here rather than loaded by
    // address: a document loaded by address is read again for every ribbon.
    _launcherPart: Component {
        KyButton {
            width: 18
            height: 18
            size: "small"
            variant: "borderless"
            iconOnly: true
            icon.source: Icons.ribbonLauncher
        }
    }

    // Placed and sized by the base.
    RowLayout {
        id: commands
        objectName: "ribbon-group-commands"
    }
}
