import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyToast {",
        "    id: toaster",
        "    duration: 2000",
        "    onCreated: (item) => {",
        "        " + PageFamily.logExpr("sample.toast.createdLog", "item.title"),
        "        item.closed.connect(() => " + PageFamily.logExpr("sample.toast.closedLog", "item.title") + ")",
        "    }",
        "}",
        "KyButton { text: " + JSON.stringify(I18n.t("sample.toast.info"))
            + "; onClicked: toaster.createInfoToast({ header: " + JSON.stringify(I18n.t("sample.toast.info"))
            + ", body: " + JSON.stringify(I18n.t("sample.toast.infoBody")) + ", closable: true }) }"
    ].join("\n")

    Column {
        spacing: 12

        // The handler always runs, so the closed route can reach the cards; each
        // line is logged only on the routes of its own member.
        KyToast {
            id: toaster

            objectName: "toaster"
            duration: 2000
            onCreated: (item) => {
                if (featureStory.includesFeature("created"))
                    output.log(I18n.format("sample.toast.createdLog", item.title))
                const title = item.title
                item.closed.connect(() => {
                    if (featureStory.includesFeature("closed"))
                        output.log(I18n.format("sample.toast.closedLog", title))
                })
            }
        }
        KyButton {
            objectName: "make"
            text: I18n.t("sample.toast.info")
            onClicked: toaster.createInfoToast({
                header: I18n.t("sample.toast.info"),
                body: I18n.t("sample.toast.infoBody"),
                closable: true
            })
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
