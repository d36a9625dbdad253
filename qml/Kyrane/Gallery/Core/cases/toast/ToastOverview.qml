pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string position: "bottomRight"
        property bool closable: true
        property int duration: 3000
        property bool latestTop: false
        property string animation: "fade"
    }
    controls: [
        { name: "position", type: "select", options: ["bottomRight", "bottomLeft", "topRight", "topLeft"] },
        { name: "closable", type: "bool" },
        { name: "duration", type: "number" },
        { name: "latestTop", type: "bool" },
        { name: "animation", type: "select", options: ["none", "fade", "slide-right", "slide-left"] }
    ]
    imports: [I18n.t("imports.toast.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.toast.overview")
    code: () => [
        Snippet.qml("KyToast", {
            id: Snippet.raw("toaster"),
            duration: PageFamily.unlessDefault(storyArgs.duration, 3000),
            latestTop: PageFamily.whenTrue(storyArgs.latestTop),
            animation: PageFamily.unlessDefault(storyArgs.animation, "none")
        }),
        "KyButton { text: " + JSON.stringify(I18n.t("sample.toast.success"))
            + "; onClicked: toaster.createSuccessToast({ header: " + JSON.stringify(I18n.t("sample.toast.success"))
            + ", body: " + JSON.stringify(I18n.t("sample.toast.successBody"))
            + (storyArgs.closable ? ", closable: true" : "")
            + (storyArgs.position !== "bottomRight" ? ", position: " + JSON.stringify(storyArgs.position) : "")
            + " }) }",
        "KyButton { text: " + JSON.stringify(I18n.t("sample.toast.error"))
            + "; onClicked: toaster.createErrorToast({ header: " + JSON.stringify(I18n.t("sample.toast.error"))
            + ", body: " + JSON.stringify(I18n.t("sample.toast.errorBody")) + " }) }"
    ].join("\n")

    readonly property var variants: [
        { method: "createSuccessToast", title: "sample.toast.success", body: "sample.toast.successBody" },
        { method: "createErrorToast", title: "sample.toast.error", body: "sample.toast.errorBody" },
        { method: "createInfoToast", title: "sample.toast.info", body: "sample.toast.infoBody" },
        { method: "createWarningToast", title: "sample.toast.warning", body: "sample.toast.warningBody" },
        { method: "createNeutralToast", title: "sample.toast.neutral", body: "sample.toast.neutralBody" }
    ]

    function make(entry) {
        toaster[entry.method]({
            header: I18n.t(entry.title),
            body: I18n.t(entry.body),
            closable: storyArgs.closable,
            position: storyArgs.position
        })
    }

    Column {
        spacing: 12

        KyToast {
            id: toaster

            objectName: "toaster"
            duration: storyArgs.duration
            latestTop: storyArgs.latestTop
            animation: storyArgs.animation
        }
        Row {
            spacing: 8

            Repeater {
                model: story.variants

                KyButton {
                    id: cell

                    required property var modelData

                    objectName: "make-" + cell.modelData.method
                    text: I18n.t(cell.modelData.title)
                    onClicked: story.make(cell.modelData)
                }
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["toaster.toasts.length", toaster.toasts.length]]
        }
    }
}
