import QtQuick
import Kyrane.Core.Templates

// The picture, its cache and tint (the theme's default icon colour until one is
// written), keys, taps and accessibility are the base's, in C++, with no binding:
// every button, field, tag and avatar pays for an icon.
IconBase {
}
