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

    code: () => Snippet.qml("KyBreadcrumb", {}, story.items) + "\n"
                + Snippet.qml("KyBreadcrumb", { separator: "arrow" }, story.items)

    Column {
        spacing: 12

        KyBreadcrumb {
            objectName: "slash"

            KyBreadcrumbItem { text: I18n.t("sample.home") }
            KyBreadcrumbItem { text: I18n.t("sample.reports") }
            KyBreadcrumbItem { text: I18n.t("sample.quarter"); active: true }
        }
        KyBreadcrumb {
            objectName: "arrow"
            separator: "arrow"

            KyBreadcrumbItem { text: I18n.t("sample.home") }
            KyBreadcrumbItem { text: I18n.t("sample.reports") }
            KyBreadcrumbItem { text: I18n.t("sample.quarter"); active: true }
        }
    }
}
