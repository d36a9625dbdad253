import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "StepsCode.js" as StepsCode

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property string size: "medium"
    }
    controls: [
        { name: "size", type: "select", options: ["small", "medium"] }
    ]
    code: () => Snippet.qml("KySteps", {
        type: "vertical",
        current: 1,
        size: PageFamily.unlessDefault(storyArgs.size, "medium")
    }, [
        StepsCode.stepLine(I18n.t("sample.steps.cart"), "; description: " + JSON.stringify(I18n.t("sample.steps.cartDescription"))),
        StepsCode.stepLine(I18n.t("sample.steps.address")),
        StepsCode.stepLine(I18n.t("sample.steps.payment"))
    ].join("\n"))

    KySteps {
        id: featureTarget

        objectName: "subject"
        type: "vertical"
        current: 1
        size: storyArgs.size
        Component.onCompleted: featureStory.registersFeature(featureTarget, ["type", "size"])

        KyStep {
            objectName: "cart"
            title: I18n.t("sample.steps.cart")
            description: I18n.t("sample.steps.cartDescription")
        }
        KyStep { objectName: "address"; title: I18n.t("sample.steps.address") }
        KyStep { objectName: "payment"; title: I18n.t("sample.steps.payment") }
    }
}
