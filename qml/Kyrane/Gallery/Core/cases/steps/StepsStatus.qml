import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "StepsCode.js" as StepsCode

Story {
    id: featureStory

    code: () => Snippet.qml("KySteps", { width: 560, current: 2 }, [
        StepsCode.stepLine(I18n.t("sample.steps.cart")),
        StepsCode.stepLine(I18n.t("sample.steps.address"), "; status: \"error\""),
        StepsCode.stepLine(I18n.t("sample.steps.payment"), "; loading: true"),
        StepsCode.stepLine(I18n.t("sample.steps.done"), "; disabled: true")
    ].join("\n"))

    KySteps {
        objectName: "subject"
        width: 560
        current: 2

        KyStep {
            objectName: "cart"
            title: I18n.t("sample.steps.cart")
        }
        KyStep {
            id: featureTarget0

            objectName: "address"
            title: I18n.t("sample.steps.address")
            status: "error"
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["status"])
        }
        KyStep {
            id: featureTarget1

            objectName: "payment"
            title: I18n.t("sample.steps.payment")
            loading: true
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["loading"])
        }
        KyStep {
            id: featureTarget2

            objectName: "done"
            title: I18n.t("sample.steps.done")
            disabled: true
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["disabled"])
        }
    }
}
