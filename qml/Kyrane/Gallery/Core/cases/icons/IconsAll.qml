pragma ComponentBehavior: Bound

import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

// Every glyph of one pack as a grid of tiles; the selected glyph's usage is the code text.
Story {
    id: featureStory

    property string family: ""
    property string query: ""
    property string category: ""
    property string appearance: "all"
    property string packId: Icons.activePack
    readonly property var glyphs: GlyphCatalog.glyphsOf(Icons.catalog(featureStory.packId), featureStory.family)
    readonly property var groups: GlyphCatalog.groupsOf(featureStory.glyphs)
    property var selected: featureStory.glyphs.length > 0 ? featureStory.glyphs[0] : null
    readonly property var matches: GlyphCatalog.matchesOf(featureStory.glyphs, featureStory.category,
                                                          featureStory.appearance, featureStory.query)
    readonly property var appearances: ["all", "color", "monochrome"]

    function groupTitle(group) {
        return GlyphCatalog.groupTitle(group, function(key) { return I18n.t(key) })
    }

    function propertyOf(entry) {
        return GlyphCatalog.expressionOf(entry, Icons.builtinPack.id, Icons.activePack)
    }

    function isSelected(entry) {
        const current = featureStory.selected
        return !!current && current.family === entry.family && current.name === entry.name
    }

    // Another listing starts over: its first glyph, every command group. Filters stay.
    onGlyphsChanged: {
        featureStory.selected = featureStory.glyphs.length > 0 ? featureStory.glyphs[0] : null
        featureStory.category = ""
    }

    code: () => {
        const entry = featureStory.selected
        if (!entry)
            return ""
        const glyph = Snippet.raw(featureStory.propertyOf(entry))
        return [
            Snippet.qml("KyIcon", { source: glyph }),
            Snippet.qml("KyIcon", {
                source: glyph,
                size: "xxxxlarge",
                color: entry.colored ? undefined : Snippet.raw("Theme.semantic.iconBrandDefault")
            }),
            Snippet.qml("KyButton", { text: I18n.t("sample.button"), "icon.source": glyph })
        ].join("\n")
    }

    Column {
        id: page

        width: featureStory.width
        spacing: 16

        Flow {
            id: toolbar

            width: page.width
            spacing: 12

            GallerySelect {
                objectName: "icon-catalog-pack"
                width: 240
                model: Icons.packs.map(GlyphCatalog.packEntry)
                currentIndex: Math.max(0, GlyphCatalog.indexOfPack(Icons.packs, featureStory.packId))
                Accessible.name: I18n.t("case.icon.packs.browse")
                onActivated: function(index) { featureStory.packId = Icons.packs[index].id }
            }

            GalleryTextField {
                objectName: "icon-catalog-search"
                width: Math.min(280, toolbar.width)
                placeholderText: I18n.t("case.icon.all.search")
                Accessible.name: I18n.t("case.icon.all.search")
                onTextChanged: featureStory.query = text
            }

            GallerySelect {
                objectName: "icon-catalog-category"
                visible: featureStory.family === "ribbon"
                width: 160
                model: featureStory.groups.map(group => featureStory.groupTitle(group))
                currentIndex: Math.max(0, featureStory.groups.indexOf(featureStory.category))
                Accessible.name: I18n.t("case.icon.filter.category")
                onActivated: function(index) { featureStory.category = featureStory.groups[index] }
            }

            GallerySelect {
                objectName: "icon-catalog-appearance"
                width: 180
                model: featureStory.appearances.map(name => I18n.t("case.icon.appearance." + name))
                currentIndex: Math.max(0, featureStory.appearances.indexOf(featureStory.appearance))
                Accessible.name: I18n.t("case.icon.filter.appearance")
                onActivated: function(index) { featureStory.appearance = featureStory.appearances[index] }
            }

            Text {
                objectName: "icon-catalog-count"
                height: 32
                verticalAlignment: Text.AlignVCenter
                text: I18n.format("case.icon.all.count", featureStory.matches.length)
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.semantic.textSubtle
            }
        }

        Text {
            width: page.width
            wrapMode: Text.WordWrap
            text: I18n.t("case.icon.all.hint")
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.semantic.textSubtle
        }

        Grid {
            id: grid

            readonly property int tileWidth: Math.floor((grid.width - (grid.columns - 1) * 8) / grid.columns)

            objectName: "icon-catalog-grid"
            width: page.width
            columns: Math.max(1, Math.floor((grid.width + 8) / 128))
            spacing: 8

            Repeater {
                model: featureStory.matches

                Rectangle {
                    id: tile

                    required property var modelData
                    readonly property bool current: featureStory.isSelected(tile.modelData)

                    function choose() {
                        featureStory.selected = tile.modelData
                    }

                    objectName: "icon-tile-" + tile.modelData.family + "-" + tile.modelData.name
                    width: grid.tileWidth
                    height: 84
                    radius: Foundation.borderRadiusMedium
                    color: tile.current ? Theme.semantic.backgroundBrandDefault
                         : hover.hovered ? Theme.semantic.backgroundBold : "transparent"
                    border.width: tile.current || tile.activeFocus ? 1 : 0
                    border.color: Theme.semantic.borderBrandDefault
                    activeFocusOnTab: true

                    Accessible.role: Accessible.Button
                    Accessible.name: tile.modelData.family + "/" + tile.modelData.name
                    Accessible.onPressAction: tile.choose()

                    Keys.onPressed: function(event) {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                            event.accepted = true
                            tile.choose()
                        }
                    }

                    KyIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10
                        size: "xxxlarge"
                        source: tile.modelData.source
                        color: tile.current ? Theme.semantic.iconBrandDefault : Theme.semantic.iconDefault
                    }

                    Text {
                        objectName: "label"
                        x: 4
                        y: 48
                        width: tile.width - 8
                        height: 32
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        text: GlyphCatalog.tileLabel(tile.modelData, featureStory.family)
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        color: tile.current ? Theme.semantic.textBrandDefault : Theme.semantic.textSubtle
                    }

                    HoverHandler {
                        id: hover
                        cursorShape: Qt.PointingHandCursor
                    }

                    TapHandler {
                        onTapped: tile.choose()
                    }
                }
            }
        }

        Text {
            objectName: "icon-catalog-empty"
            visible: featureStory.matches.length === 0
            text: I18n.t("case.icon.all.empty")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.semantic.textSubtlest
        }
    }
}
