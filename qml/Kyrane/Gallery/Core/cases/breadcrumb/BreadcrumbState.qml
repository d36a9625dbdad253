import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "CrumbCode.js" as CrumbCode

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property bool disabled: true
    }
    controls: [
        { name: "disabled", type: "bool", label: "disabled (2nd item)" }
    ]
    code: () => Snippet.qml("KyBreadcrumb", {}, [
        CrumbCode.itemLine(I18n.t("sample.home")),
        CrumbCode.itemLine(I18n.t("sample.reports"), "; disabled: " + storyArgs.disabled),
        CrumbCode.itemLine(I18n.t("sample.quarter"), "; active: true")
    ].join("\n"))

    KyBreadcrumb {
        objectName: "subject"

        KyBreadcrumbItem {
            objectName: "home"
            text: I18n.t("sample.home")
        }
        KyBreadcrumbItem {
            id: featureTarget0

            objectName: "reports"
            text: I18n.t("sample.reports")
            disabled: storyArgs.disabled
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])
        }
        KyBreadcrumbItem {
            id: featureTarget1

            objectName: "quarter"
            text: I18n.t("sample.quarter")
            active: true
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["active"])
        }
    }
}
