import QtQuick
import Kyrane.Core.Templates

// The picture, its cache and tint, keys, taps and accessibility are the base's, in
// C++: every button, field, tag and avatar pays for an icon. The colour's default is a
// binding to the theme's tint, as a Rectangle's colour bound to the token is: a
// Binding or a State that takes the colour over and lets it go puts it back, and the
// colour follows the scheme again.
IconBase {
    id: control

    color: control._tint
}
