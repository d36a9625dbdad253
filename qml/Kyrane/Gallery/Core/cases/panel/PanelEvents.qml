import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    function logIf(member, line) {
        if (featureStory.includesFeature(member))
            output.log(line)
    }

    code: () => [
        "KyPanelGroup {",
        "    width: 560; height: 220",
        "    onResizeStarted: (detail) => console.log(JSON.stringify(detail))",
        "    onResizing: (detail) => console.log(JSON.stringify(detail))",
        "    onResizeFinished: (detail) => console.log(JSON.stringify(detail))",
        "    onResized: (sizes) => " + PageFamily.logExpr("sample.panel.groupResizedLog", "sizes.map(Math.round).join(\" / \")"),
        "    KyPanel {",
        "        panelId: \"explorer\"",
        "        onPinToggled: (detail) => console.log(JSON.stringify(detail))",
        "        onCollapseToggled: (detail) => console.log(JSON.stringify(detail))",
        "        title: " + JSON.stringify(I18n.t("sample.panel.explorer")) + "; preferredSize: 180; closable: true",
        "        onResized: (size) => " + PageFamily.logExpr("sample.panel.resizedLog", "Math.round(size)"),
        "        onPinnedChanged: " + PageFamily.logExpr("sample.panel.pinnedLog", "pinned"),
        "        onCollapsedChanged: " + PageFamily.logExpr("sample.panel.collapsedLog", "collapsed"),
        "        onShown: " + PageFamily.logExpr("sample.panel.shownLog"),
        "        onHidden: " + PageFamily.logExpr("sample.panel.hiddenLog"),
        "        onClosed: " + PageFamily.logExpr("sample.panel.closedLog"),
        "    }",
        "    KyPanel { panelId: \"editor\"; title: " + JSON.stringify(I18n.t("sample.panel.editor")) + " }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyPanelGroup {
            objectName: "subject"
            width: 560
            height: 220
            onResizeStarted: (detail) => featureStory.logIf("resizeStarted", "resizeStarted " + JSON.stringify(detail))
            onResizing: (detail) => featureStory.logIf("resizing", "resizing " + JSON.stringify(detail))
            onResizeFinished: (detail) => featureStory.logIf("resizeFinished", "resizeFinished " + JSON.stringify(detail))
            onResized: (sizes) => featureStory.logIf("resized", I18n.format("sample.panel.groupResizedLog", sizes.map(Math.round).join(" / ")))

            KyPanel {
                id: explorer

                objectName: "explorer"
                panelId: "explorer"
                title: I18n.t("sample.panel.explorer")
                preferredSize: 180
                closable: true
                onPinToggled: (detail) => featureStory.logIf("pinToggled", "pinToggled " + JSON.stringify(detail))
                onCollapseToggled: (detail) => featureStory.logIf("collapseToggled", "collapseToggled " + JSON.stringify(detail))
                onResized: (size) => featureStory.logIf("resized", I18n.format("sample.panel.resizedLog", Math.round(size)))
                onPinnedChanged: featureStory.logIf("pinnedChanged", I18n.format("sample.panel.pinnedLog", explorer.pinned))
                onCollapsedChanged: featureStory.logIf("collapsedChanged", I18n.format("sample.panel.collapsedLog", explorer.collapsed))
                onShown: featureStory.logIf("shown", I18n.t("sample.panel.shownLog"))
                onHidden: featureStory.logIf("hidden", I18n.t("sample.panel.hiddenLog"))
                onClosed: featureStory.logIf("closed", I18n.t("sample.panel.closedLog"))
            }
            KyPanel { panelId: "editor"; title: I18n.t("sample.panel.editor") }
        }
        KyButton {
            objectName: "restore"
            size: "small"
            variant: "borderless"
            text: I18n.t("sample.restore")
            visible: !explorer.visible
            onClicked: explorer.visible = true
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
