import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Icon

// One folding section of a KyCollapse; what is declared inside it forms the body.
// `active` written by code opens or closes silently; the header, `toggle()` and
// the stack's methods report through `changed`. Flags, header, title, line and
// accessibility are the native section's; body, motion and ring are parts made
// the first time they are needed.
CollapsePanelBase {
    id: control

    __chevron: KyIcon {
        objectName: "collapse-chevron"
        size: "medium"
        source: Icons.navAngleDown
        // The section colours and turns it.
        color: "transparent"
    }
}
