import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "CrumbCode.js" as CrumbCode

Story {
    id: story

    function logExpr(key) {
        return PageFamily.consoleCall(I18n.t(key), Array.prototype.slice.call(arguments, 1))
    }

    code: () => [
        "KyBreadcrumb {",
        "    id: path",
        "    onSelected: (index) => {",
        "        " + story.logExpr("sample.navigateLog", "index", "path.items[index].text"),
        "        for (let i = 0; i < path.items.length; i += 1) path.items[i].active = i === index   // "
            + I18n.t("sample.navigateNote"),
        "    }",
        "    " + CrumbCode.itemLine(I18n.t("sample.home"), "; onSelected: "
            + story.logExpr("sample.clickedLog", JSON.stringify(I18n.t("sample.home")))),
        "    " + CrumbCode.itemLine(I18n.t("sample.reports")),
        "    " + CrumbCode.itemLine(I18n.t("sample.quarter"), "; active: true"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyBreadcrumb {
            id: path

            objectName: "subject"
            onSelected: (index) => {
                output.log(I18n.format("sample.navigateLog", index, path.items[index].text))
                for (let i = 0; i < path.items.length; i += 1)
                    path.items[i].active = i === index
            }

            KyBreadcrumbItem {
                objectName: "home"
                text: I18n.t("sample.home")
                onSelected: output.log(I18n.format("sample.clickedLog", I18n.t("sample.home")))
            }
            KyBreadcrumbItem { objectName: "reports"; text: I18n.t("sample.reports") }
            KyBreadcrumbItem { objectName: "quarter"; text: I18n.t("sample.quarter"); active: true }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
