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

    function panelLine(titleKey, extra) {
        return "KyPanel { title: " + JSON.stringify(I18n.t(titleKey)) + (extra ? "; " + extra : "")
                + "; Text { x: 12; y: 12; text: " + JSON.stringify(I18n.t("sample.panel.body")) + " } }"
    }

    code: () => [
        "KyLayout {",
        "    width: 560; height: 300",
        "    KyLayoutHeader { size: \"small\"; Text { anchors.centerIn: parent; text: "
                + JSON.stringify(I18n.t("sample.header")) + " } }",
        "    KyLayoutSider {",
        "        size: 200",
        "        KyPanelGroup {",
        "            anchors.fill: parent",
        "            orientation: \"vertical\"",
        "            " + story.panelLine("sample.panel.explorer"),
        "            " + story.panelLine("sample.panel.search", "preferredSize: 100"),
        "        }",
        "    }",
        "    KyLayoutContent {",
        "        KyPanelGroup {",
        "            anchors.fill: parent",
        "            " + story.panelLine("sample.panel.editor"),
        "            " + story.panelLine("sample.panel.properties", "preferredSize: 140"),
        "        }",
        "    }",
        "}"
    ].join("\n")

    KyLayout {
        objectName: "subject"
        width: 560
        height: 300

        KyLayoutHeader {
            size: "small"

            Text {
                objectName: "headerText"
                anchors.centerIn: parent
                text: I18n.t("sample.header")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.semantic.textDefault
            }
        }
        KyLayoutSider {
            size: 200

            KyPanelGroup {
                objectName: "siderGroup"
                anchors.fill: parent
                orientation: "vertical"

                KyPanel { title: I18n.t("sample.panel.explorer"); Body {} }
                KyPanel { title: I18n.t("sample.panel.search"); preferredSize: 100; Body {} }
            }
        }
        KyLayoutContent {
            KyPanelGroup {
                objectName: "contentGroup"
                anchors.fill: parent

                KyPanel { title: I18n.t("sample.panel.editor"); Body {} }
                KyPanel { title: I18n.t("sample.panel.properties"); preferredSize: 140; Body {} }
            }
        }
    }
}
