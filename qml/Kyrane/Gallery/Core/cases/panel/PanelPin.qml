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

    function indented(text) {
        return text.split("\n").map(line => "    " + line).join("\n")
    }

    function bodyLine() {
        return "Text { x: 12; y: 12; text: " + JSON.stringify(I18n.t("sample.panel.body")) + " }"
    }

    args: QtObject {
        id: storyArgs

        property bool pinned: true
        property bool collapsed: false
        property bool closable: false
        property bool pinnable: true
        property bool collapsible: true
        property string orientation: "horizontal"
        property string collapseDirection: "left"
        property bool headerVisible: true
        property bool pinVisible: true
        property bool collapseVisible: true
        property bool closeVisible: true
        property bool resizeHandleVisible: true
        property string pinnedIcon: ""
        property string unpinnedIcon: ""
        property string collapseIcon: ""
        property string expandIcon: ""
    }
    controls: [
        { name: "pinned", type: "bool" },
        { name: "collapsed", type: "bool" },
        { name: "closable", type: "bool" },
        { name: "pinnable", type: "bool" },
        { name: "collapsible", type: "bool" },
        { name: "orientation", type: "select", options: ["horizontal", "vertical"] },
        { name: "collapseDirection", type: "select", options: ["left", "right", "top", "bottom"] },
        { name: "headerVisible", type: "bool" },
        { name: "pinVisible", type: "bool" },
        { name: "collapseVisible", type: "bool" },
        { name: "closeVisible", type: "bool" },
        { name: "resizeHandleVisible", type: "bool" },
        { name: "pinnedIcon", type: "text" },
        { name: "unpinnedIcon", type: "text" },
        { name: "collapseIcon", type: "text" },
        { name: "expandIcon", type: "text" }
    ]
    code: () => [
        "KyPanelGroup {",
        "    width: 560; height: 240",
        "    orientation: " + JSON.stringify(storyArgs.orientation),
        story.indented(Snippet.qml("KyPanel", {
            title: I18n.t("sample.panel.explorer"),
            preferredSize: 180,
            panelId: "explorer",
            collapseDirection: storyArgs.collapseDirection,
            headerVisible: storyArgs.headerVisible,
            pinVisible: storyArgs.pinVisible,
            collapseVisible: storyArgs.collapseVisible,
            closeVisible: storyArgs.closeVisible,
            resizeHandleVisible: storyArgs.resizeHandleVisible,
            pinnedIcon: PageFamily.whenText(storyArgs.pinnedIcon),
            unpinnedIcon: PageFamily.whenText(storyArgs.unpinnedIcon),
            collapseIcon: PageFamily.whenText(storyArgs.collapseIcon),
            expandIcon: PageFamily.whenText(storyArgs.expandIcon),
            pinned: PageFamily.whenFalse(storyArgs.pinned),
            collapsed: PageFamily.whenTrue(storyArgs.collapsed),
            closable: PageFamily.whenTrue(storyArgs.closable),
            pinnable: PageFamily.whenFalse(storyArgs.pinnable),
            collapsible: PageFamily.whenFalse(storyArgs.collapsible)
        }, story.bodyLine())),
        "    KyPanel { title: " + JSON.stringify(I18n.t("sample.panel.editor")) + "; " + story.bodyLine() + " }",
        "}"
    ].join("\n")

    KyPanelGroup {
        objectName: "subject"
        width: 560
        height: 240
        orientation: storyArgs.orientation

        KyPanel {
            id: explorer

            objectName: "explorer"
            title: I18n.t("sample.panel.explorer")
            preferredSize: 180
            panelId: "explorer"
            closable: storyArgs.closable
            pinnable: storyArgs.pinnable
            collapsible: storyArgs.collapsible
            collapseDirection: storyArgs.collapseDirection
            headerVisible: storyArgs.headerVisible
            pinVisible: storyArgs.pinVisible
            collapseVisible: storyArgs.collapseVisible
            closeVisible: storyArgs.closeVisible
            resizeHandleVisible: storyArgs.resizeHandleVisible
            pinnedIcon: storyArgs.pinnedIcon
            unpinnedIcon: storyArgs.unpinnedIcon
            collapseIcon: storyArgs.collapseIcon
            expandIcon: storyArgs.expandIcon

            Body {}
        }
        KyPanel { title: I18n.t("sample.panel.editor"); Body {} }
    }
    // Binding elements, not plain bindings: a control change applies again after the
    // panel's own header icons changed the state.
    Binding {
        target: explorer
        property: "pinned"
        value: storyArgs.pinned
    }
    Binding {
        target: explorer
        property: "collapsed"
        value: storyArgs.collapsed
    }
}
