import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property real percent: 65
        property string size: "medium"
        property string status: "default"
        property bool hideText: false
        property bool indeterminate: false
    }
    controls: [
        { name: "percent", type: "number" },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "status", type: "select", options: ["default", "error", "complete"] },
        { name: "hideText", type: "bool" },
        { name: "indeterminate", type: "bool" }
    ]
    imports: [I18n.t("imports.progressCircular.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.progressCircular.overview")
    code: () => Snippet.qml("KyProgressCircular", {
        percent: storyArgs.percent,
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        status: PageFamily.unlessDefault(storyArgs.status, "default"),
        hideText: PageFamily.whenTrue(storyArgs.hideText),
        indeterminate: PageFamily.whenTrue(storyArgs.indeterminate)
    })

    KyProgressCircular {
        objectName: "subject"
        percent: storyArgs.percent
        size: storyArgs.size
        status: storyArgs.status
        hideText: storyArgs.hideText
        indeterminate: storyArgs.indeterminate
    }
}
