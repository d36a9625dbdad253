import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    readonly property var glyphs: ["navAngleDown", "inputSearch", "modalClose", "bannerInfo", "toastSuccess", "fileUploadUpload"]
    readonly property var sizes: ["xxsmall", "xsmall", "small", "medium", "large", "xlarge", "xxlarge", "xxxlarge", "xxxxlarge"]
    readonly property var colorExpressions: ({
        subtle: "Theme.semantic.iconSubtle",
        brand: "Theme.semantic.iconBrandDefault"
    })

    function colorOf(name) {
        if (name === "subtle")
            return Theme.semantic.iconSubtle
        if (name === "brand")
            return Theme.semantic.iconBrandDefault
        if (name === "default")
            return Theme.semantic.iconDefault
        return name
    }

    function selectedLog() {
        return PageFamily.logExpr("sample.selectedLog", "value")
    }

    imports: [I18n.t("imports.icon.only"), I18n.t("imports.icon.all")]
    docs: I18n.t("docs.icon.overview")
    args: QtObject {
        id: storyArgs
        property string glyph: "navAngleDown"
        property string size: "medium"
        property string color: "default"
        property bool selectable: false
    }
    controls: [
        { name: "glyph", type: "select", label: "source", options: featureStory.glyphs },
        { name: "size", type: "select", options: featureStory.sizes },
        { name: "color", type: "select", options: ["default", "subtle", "brand", "#e23b31"] },
        { name: "selectable", type: "bool" }
    ]
    code: () => Snippet.qml("KyIcon", {
        source: Snippet.raw("Icons." + storyArgs.glyph),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        color: storyArgs.color === "default" ? undefined
             : featureStory.colorExpressions[storyArgs.color] !== undefined
               ? Snippet.raw(featureStory.colorExpressions[storyArgs.color]) : storyArgs.color,
        selectable: PageFamily.whenTrue(storyArgs.selectable),
        onSelected: PageFamily.whenOn(storyArgs.selectable, Snippet.raw("(value) => " + featureStory.selectedLog()))
    })

    Column {
        spacing: 12

        KyIcon {
            objectName: "subject"
            source: Icons[storyArgs.glyph]
            size: storyArgs.size
            color: featureStory.colorOf(storyArgs.color)
            selectable: storyArgs.selectable
            onSelected: function(value) { output.log(I18n.format("sample.selectedLog", value)) }
        }

        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
