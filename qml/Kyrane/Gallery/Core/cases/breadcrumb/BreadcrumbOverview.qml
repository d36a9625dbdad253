import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "CrumbCode.js" as CrumbCode

Story {
    id: story

    readonly property string items: CrumbCode.lines([
        CrumbCode.itemLine(I18n.t("sample.home")),
        CrumbCode.itemLine(I18n.t("sample.reports")),
        CrumbCode.itemLine(I18n.t("sample.quarter"), "; active: true")
    ])

    args: QtObject {
        id: storyArgs

        property string separator: "slash"
    }
    controls: [
        { name: "separator", type: "select", options: ["slash", "arrow"] }
    ]
    imports: [I18n.t("imports.breadcrumb.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.breadcrumb.overview")
    code: () => Snippet.qml("KyBreadcrumb", {
        separator: PageFamily.unlessDefault(storyArgs.separator, "slash"),
        onSelected: Snippet.raw("(index) => " + PageFamily.inlineConsoleCall(I18n.t("sample.breadcrumbSelectedLog"), "index"))
    }, story.items)

    Column {
        spacing: 12

        KyBreadcrumb {
            objectName: "subject"
            separator: storyArgs.separator
            onSelected: (index) => output.log(I18n.format("sample.breadcrumbSelectedLog", index))

            KyBreadcrumbItem { objectName: "home"; text: I18n.t("sample.home") }
            KyBreadcrumbItem { objectName: "reports"; text: I18n.t("sample.reports") }
            KyBreadcrumbItem { objectName: "quarter"; text: I18n.t("sample.quarter"); active: true }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
