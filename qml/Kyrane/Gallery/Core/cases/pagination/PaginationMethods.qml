import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyPagination { id: pager; totalItems: 100; onPageChanged: (page) => console.log(page) }",
        "",
        PageFamily.callLine("pager.goTo(1)", 30, I18n.t("sample.pagination.goFirst")),
        PageFamily.callLine("pager.goTo(5)", 30, I18n.t("sample.pagination.goFive")),
        PageFamily.callLine("pager.goTo(pager.totalPages)", 30, I18n.t("sample.pagination.goLast"))
    ].join("\n")

    Column {
        spacing: 24

        KyPagination {
            id: pager

            objectName: "subject"
            totalItems: 100
            onPageChanged: (page) => output.log(String(page))
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-first"
                members: ["goTo"]
                text: "pager.goTo(1)"
                onClicked: pager.goTo(1)
            }
            MethodButton {
                objectName: "method-five"
                members: ["goTo"]
                text: "pager.goTo(5)"
                onClicked: pager.goTo(5)
            }
            MethodButton {
                objectName: "method-last"
                members: ["goTo"]
                text: "pager.goTo(pager.totalPages)"
                onClicked: pager.goTo(pager.totalPages)
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["pager.activePage", pager.activePage], ["pager.totalPages", pager.totalPages]]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
