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
        "KyPanelGroup {",
        "    width: 560; height: 260",
        "    " + story.panelLine("sample.panel.explorer", "preferredSize: 160"),
        "    KyPanelGroup {",
        "        orientation: \"vertical\"",
        "        " + story.panelLine("sample.panel.editor"),
        "        " + story.panelLine("sample.panel.output", "preferredSize: 90"),
        "    }",
        "}"
    ].join("\n")

    KyPanelGroup {
        objectName: "subject"
        width: 560
        height: 260

        KyPanel { title: I18n.t("sample.panel.explorer"); preferredSize: 160; Body {} }
        KyPanelGroup {
            orientation: "vertical"

            KyPanel { title: I18n.t("sample.panel.editor"); Body {} }
            KyPanel { title: I18n.t("sample.panel.output"); preferredSize: 90; Body {} }
        }
    }
}
