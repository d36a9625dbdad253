import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    function logIf(member, line) {
        if (featureStory.includesFeature(member))
            output.log(line)
    }

    code: () => [
        "KyPagination {",
        "    id: pager",
        "    totalItems: 120",
        "    pageSizeOptions: \"10,20,50\"",
        "    onPageChanged: (page) => " + PageFamily.logExpr("sample.pagination.pageLog", "page"),
        "    onPageSizeChanged: " + PageFamily.logExpr("sample.pagination.sizeLog", "pager.pageSize"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyPagination {
            id: pager

            objectName: "subject"
            totalItems: 120
            pageSizeOptions: "10,20,50"
            onPageChanged: (page) => featureStory.logIf("pageChanged", I18n.format("sample.pagination.pageLog", page))
            onPageSizeChanged: featureStory.logIf("pageSizeChanged", I18n.format("sample.pagination.sizeLog", pager.pageSize))
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
