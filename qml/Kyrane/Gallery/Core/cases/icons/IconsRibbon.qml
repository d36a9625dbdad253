import QtQuick
import Kyrane.Gallery.Core

// The all-glyphs page narrowed to the ribbon family.
IconsAll {
    family: "ribbon"
}
