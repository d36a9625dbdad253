import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    component Body: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.semantic.textDefault
    }

    function panelLine(titleKey, flag, bodyKey) {
        return "    KyCollapsePanel { title: " + JSON.stringify(I18n.t(titleKey)) + "; " + flag + ": true; "
                + Snippet.qml("Text", { text: I18n.t(bodyKey) }) + " }"
    }

    code: () => [
        "KyCollapse {",
        "    width: 420",
        featureStory.panelLine("sample.collapse.activePanel", "active", "sample.collapse.shippingBody"),
        featureStory.panelLine("sample.collapse.arrowPanel", "arrow", "sample.collapse.returnsBody"),
        featureStory.panelLine("sample.collapse.disabledPanel", "disabled", "sample.collapse.paymentBody"),
        featureStory.panelLine("sample.collapse.ghostPanel", "ghost", "sample.collapse.paymentBody"),
        "}"
    ].join("\n")

    KyCollapse {
        objectName: "subject"
        width: 420

        KyCollapsePanel {
            id: featureTarget0

            objectName: "panel-active"
            title: I18n.t("sample.collapse.activePanel")
            active: true
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["active"])
            Body { text: I18n.t("sample.collapse.shippingBody") }
        }
        KyCollapsePanel {
            id: featureTarget1

            objectName: "panel-arrow"
            title: I18n.t("sample.collapse.arrowPanel")
            arrow: true
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["arrow"])
            Body { text: I18n.t("sample.collapse.returnsBody") }
        }
        KyCollapsePanel {
            id: featureTarget2

            objectName: "panel-disabled"
            title: I18n.t("sample.collapse.disabledPanel")
            disabled: true
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["disabled"])
            Body { text: I18n.t("sample.collapse.paymentBody") }
        }
        KyCollapsePanel {
            id: featureTarget3

            objectName: "panel-ghost"
            title: I18n.t("sample.collapse.ghostPanel")
            ghost: true
            Component.onCompleted: featureStory.registersFeature(featureTarget3, ["ghost"])
            Body { text: I18n.t("sample.collapse.paymentBody") }
        }
    }
}
