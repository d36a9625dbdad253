import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    component Body: Text {
        x: 12
        y: 12
        text: I18n.t("sample.panel.body")
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.semantic.textDefault
    }

    // One panel line of the code: its title, the extra members, the body text.
    function panelLine(titleKey, extra) {
        return "KyPanel { title: " + JSON.stringify(I18n.t(titleKey)) + (extra ? "; " + extra : "")
                + "; Text { x: 12; y: 12; text: " + JSON.stringify(I18n.t("sample.panel.body")) + " } }"
    }

    args: QtObject {
        id: storyArgs

        property string orientation: "horizontal"
        property int gripSize: 4
        property bool resizable: true
        property bool disabled: false
        property bool resizeHandleVisible: true
    }
    controls: [
        { name: "orientation", type: "select", options: ["horizontal", "vertical"] },
        { name: "gripSize", type: "number" },
        { name: "resizable", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "resizeHandleVisible", type: "bool" }
    ]
    imports: [I18n.t("imports.panel.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.panel.overview")
    code: () => Snippet.qml("KyPanelGroup", {
        width: 560,
        height: 240,
        orientation: PageFamily.unlessDefault(storyArgs.orientation, "horizontal"),
        gripSize: PageFamily.unlessDefault(storyArgs.gripSize, 4),
        resizable: PageFamily.whenFalse(storyArgs.resizable),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        resizeHandleVisible: storyArgs.resizeHandleVisible
    }, [
        story.panelLine("sample.panel.explorer", "preferredSize: 160"),
        story.panelLine("sample.panel.editor"),
        story.panelLine("sample.panel.properties", "preferredSize: 160")
    ].join("\n"))

    KyPanelGroup {
        objectName: "subject"
        width: 560
        height: 240
        orientation: storyArgs.orientation
        gripSize: storyArgs.gripSize
        resizable: storyArgs.resizable
        disabled: storyArgs.disabled
        resizeHandleVisible: storyArgs.resizeHandleVisible

        KyPanel { title: I18n.t("sample.panel.explorer"); preferredSize: 160; Body {} }
        KyPanel { title: I18n.t("sample.panel.editor"); Body {} }
        KyPanel { title: I18n.t("sample.panel.properties"); preferredSize: 160; Body {} }
    }
}
