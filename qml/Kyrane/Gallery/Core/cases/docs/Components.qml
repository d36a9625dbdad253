import QtQuick
import Kyrane.Gallery.Kit
import "ComponentFamilies.js" as ComponentFamilies

// The component overview: the families of each category, composed from the catalog so that a
// language switch rebuilds the whole document.
Story {
    docs: ComponentFamilies.document(function(key) { return I18n.t(key) })
}
