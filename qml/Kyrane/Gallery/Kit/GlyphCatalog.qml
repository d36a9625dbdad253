pragma Singleton
import QtQml
import "private/GlyphCatalog.js" as Script

// The listing rules of glyph catalogue and icon-pack pages over the Icons registry's
// records; see QmlSource.qml for why the script is not listed itself.
QtObject {
    function glyphsOf(entries, family) {
        return Script.glyphsOf(entries, family)
    }

    function groupsOf(glyphs) {
        return Script.groupsOf(glyphs)
    }

    function matchesOf(glyphs, category, appearance, query) {
        return Script.matchesOf(glyphs, category, appearance, query)
    }

    function propertyName(family, name) {
        return Script.propertyName(family, name)
    }

    function expressionOf(entry, builtinId, activePack) {
        return Script.expressionOf(entry, builtinId, activePack)
    }

    function groupTitle(group, translate) {
        return Script.groupTitle(group, translate)
    }

    function tileLabel(entry, family) {
        return Script.tileLabel(entry, family)
    }

    function packEntry(pack) {
        return Script.packEntry(pack)
    }

    function packListEntry(pack) {
        return Script.packListEntry(pack)
    }

    function indexOfPack(packs, packId) {
        return Script.indexOfPack(packs, packId)
    }
}
