import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property real percent: 40
        property string status: "default"
        property string valuePosition: "center"
        property bool hidePercent: false
        property bool indeterminate: false
    }
    controls: [
        { name: "percent", type: "number" },
        { name: "status", type: "select", options: ["default", "error", "complete"] },
        { name: "valuePosition", type: "select", options: ["center", "left", "right", "progress-left", "progress-center", "progress-right"] },
        { name: "hidePercent", type: "bool" },
        { name: "indeterminate", type: "bool" }
    ]
    imports: [I18n.t("imports.progressBar.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.progressBar.overview")
    code: () => Snippet.qml("KyProgressBar", {
        width: 320,
        percent: storyArgs.percent,
        status: PageFamily.unlessDefault(storyArgs.status, "default"),
        valuePosition: PageFamily.unlessDefault(storyArgs.valuePosition, "center"),
        hidePercent: PageFamily.whenTrue(storyArgs.hidePercent),
        indeterminate: PageFamily.whenTrue(storyArgs.indeterminate)
    })

    KyProgressBar {
        objectName: "subject"
        width: 320
        percent: storyArgs.percent
        status: storyArgs.status
        valuePosition: storyArgs.valuePosition
        hidePercent: storyArgs.hidePercent
        indeterminate: storyArgs.indeterminate
    }
}
