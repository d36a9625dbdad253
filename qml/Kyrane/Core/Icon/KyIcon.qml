import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon.impl

// The picture, its cache and tint, keys, taps and accessibility are the base's,
// in C++: every button, field, tag and avatar pays for an icon.
IconBase {
    id: control

    color: Theme.semantic.iconDefault
    _colored: Icons.isColored(control.resolvedSource)
}
