import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "StepsCode.js" as StepsCode

Story {
    id: story

    readonly property string members: StepsCode.lines([
        StepsCode.stepLine(I18n.t("sample.steps.cart"), "; description: " + JSON.stringify(I18n.t("sample.steps.cartDescription"))),
        StepsCode.stepLine(I18n.t("sample.steps.address")),
        StepsCode.stepLine(I18n.t("sample.steps.payment")),
        StepsCode.stepLine(I18n.t("sample.steps.done"))
    ])

    args: QtObject {
        id: storyArgs

        property int current: 1
        property bool clickable: false
        property bool complete: false
        property string type: "horizontal"
        property string size: "medium"
        property int startIndex: 0
    }
    controls: [
        { name: "current", type: "number" },
        { name: "clickable", type: "bool" },
        { name: "complete", type: "bool" },
        { name: "type", type: "select", options: ["horizontal", "vertical"] },
        { name: "size", type: "select", options: ["small", "medium"] },
        { name: "startIndex", type: "number" }
    ]
    imports: [I18n.t("imports.steps.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.steps.overview")
    code: () => Snippet.qml("KySteps", {
        width: storyArgs.type === "vertical" ? undefined : 560,
        current: storyArgs.current,
        clickable: PageFamily.whenTrue(storyArgs.clickable),
        complete: PageFamily.whenTrue(storyArgs.complete),
        type: PageFamily.unlessDefault(storyArgs.type, "horizontal"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        startIndex: PageFamily.unlessDefault(storyArgs.startIndex, 0),
        onSelected: storyArgs.clickable
                    ? Snippet.raw("(index) => " + PageFamily.inlineConsoleCall(I18n.t("sample.stepSelectedLog"), "index"))
                    : undefined
    }, story.members)

    Column {
        spacing: 12

        KySteps {
            id: progress

            objectName: "subject"
            width: storyArgs.type === "vertical" ? progress.implicitWidth : 560
            current: storyArgs.current
            clickable: storyArgs.clickable
            complete: storyArgs.complete
            type: storyArgs.type
            size: storyArgs.size
            startIndex: storyArgs.startIndex
            onSelected: (index) => output.log(I18n.format("sample.stepSelectedLog", index))

            KyStep {
                objectName: "cart"
                title: I18n.t("sample.steps.cart")
                description: I18n.t("sample.steps.cartDescription")
            }
            KyStep { objectName: "address"; title: I18n.t("sample.steps.address") }
            KyStep { objectName: "payment"; title: I18n.t("sample.steps.payment") }
            KyStep { objectName: "done"; title: I18n.t("sample.steps.done") }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
