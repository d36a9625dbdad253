import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    // The group's last snapshot, as a host would keep it.
    property var savedLayout: []

    code: () => [
        "Column {",
        "    property var savedLayout: []",
        "    spacing: 12",
        "    KyPanelGroup {",
        "        id: group; width: 560; height: 200",
        "        KyPanel { id: explorer; panelId: \"explorer\"; title: \"Explorer\"; preferredSize: 180; closable: true }",
        "        KyPanel { panelId: \"editor\"; title: \"Editor\" }",
        "    }",
        "    Flow {",
        "        width: 560; spacing: 8",
        "        KyButton { text: \"Unpin\"; onClicked: explorer.setPin(false) }",
        "        KyButton { text: \"Flyout\"; onClicked: explorer.show() }",
        "        KyButton { text: \"Pin\"; onClicked: explorer.setPin(true) }",
        "        KyButton { text: \"Toggle collapse\"; onClicked: explorer.toggle() }",
        "        KyButton { text: \"Set sizes\"; onClicked: group.setSizes([120, 432]) }",
        "        KyButton { text: \"Save\"; onClicked: savedLayout = group.snapshot() }",
        "        KyButton { text: \"Restore\"; enabled: savedLayout.length > 0; onClicked: group.restore(savedLayout) }",
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyPanelGroup {
            id: group

            objectName: "subject"
            width: 560
            height: 200

            KyPanel {
                id: explorer

                objectName: "explorer"
                panelId: "explorer"
                title: I18n.t("sample.panel.explorer")
                preferredSize: 180
                closable: true
            }
            KyPanel { panelId: "editor"; title: I18n.t("sample.panel.editor") }
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-setPin-false"
                members: ["setPin"]
                text: "explorer.setPin(false)"
                onClicked: explorer.setPin(false)
            }
            MethodButton {
                objectName: "method-show"
                members: ["show"]
                text: "explorer.show()"
                onClicked: explorer.show()
            }
            MethodButton {
                objectName: "method-setPin-true"
                members: ["setPin"]
                text: "explorer.setPin(true)"
                onClicked: explorer.setPin(true)
            }
            MethodButton {
                objectName: "method-setCollapse"
                members: ["setCollapse"]
                text: "explorer.setCollapse(true)"
                onClicked: explorer.setCollapse(true)
            }
            MethodButton {
                objectName: "method-toggle"
                members: ["toggle"]
                text: "explorer.toggle()"
                onClicked: explorer.toggle()
            }
            MethodButton {
                objectName: "method-setSizes"
                members: ["setSizes"]
                text: "group.setSizes([120, 432])"
                onClicked: group.setSizes([120, 432])
            }
            MethodButton {
                objectName: "method-step"
                members: ["step"]
                text: "group.step(0, 40)"
                onClicked: group.step(0, 40)
            }
            MethodButton {
                objectName: "method-setClose"
                members: ["setClose"]
                text: "explorer.setClose()"
                disabled: !explorer.visible
                onClicked: explorer.setClose()
            }
            MethodButton {
                objectName: "method-snapshot"
                members: ["snapshot"]
                variant: "default"
                text: "snapshot()"
                onClicked: featureStory.savedLayout = group.snapshot()
            }
            MethodButton {
                objectName: "method-restore"
                members: ["restore"]
                variant: "default"
                text: "restore(snapshot)"
                disabled: featureStory.savedLayout.length === 0
                onClicked: group.restore(featureStory.savedLayout)
            }
            KyButton {
                objectName: "restore"
                size: "small"
                variant: "borderless"
                text: I18n.t("sample.restore")
                visible: !explorer.visible
                onClicked: explorer.visible = true
            }
        }
        Text {
            objectName: "readback"
            text: "explorer: pinned " + explorer.pinned + " · collapsed " + explorer.collapsed
                  + " · docked " + explorer.docked + " · size " + Math.round(explorer.size)
                  + " · flyoutOpen " + explorer.flyoutOpen
            textFormat: Text.PlainText
            font.family: Theme.monoFontFamily
            font.pixelSize: 12
            color: Theme.semantic.textSubtle
        }
    }
}
