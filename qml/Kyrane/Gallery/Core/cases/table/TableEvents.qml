import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../tree/TreeCode.js" as TreeCode
import "TableSamples.js" as TableSamples

Story {
    id: featureStory

    readonly property var sampleColumns: [
        { key: "name", label: I18n.t("sample.table.name"), sortable: true, filterable: true },
        { key: "team", label: I18n.t("sample.table.team"), sortable: true },
        { key: "score", label: I18n.t("sample.table.score"), align: "right", sortable: true, width: 100 }
    ]
    readonly property var sampleRows: TableSamples.rows(I18n.t("sample.table.platform"),
                                                        I18n.t("sample.table.design"), 3)

    function handlerLine(name, key, expressions) {
        return "    " + name + ": (detail) => " + PageFamily.consoleCall(I18n.t(key), expressions)
    }

    // One console line per event, only where the route shows that event.
    function logEvent(member, key, first, second) {
        if (featureStory.includesFeature(member))
            output.log(I18n.format(key, first, second))
    }

    code: () => [
        "KyTable {",
        "    width: 560",
        "    selectionMode: \"multiple\"; resizable: true",
        featureStory.handlerLine("onSortChanged", "sample.table.sortLog", ["detail.key", "detail.direction"]),
        featureStory.handlerLine("onFilterChanged", "sample.table.filterLog", ["detail.key", "detail.value"]),
        featureStory.handlerLine("onSelectionChanged", "sample.table.selectionLog", ["detail.selectedKeys.join(\", \")"]),
        featureStory.handlerLine("onRowClicked", "sample.table.rowLog", ["detail.row.name"]),
        featureStory.handlerLine("onColumnResized", "sample.table.resizeLog", ["detail.key", "detail.width"]),
        TreeCode.continued("    columns: ", TreeCode.indented(featureStory.sampleColumns)),
        TreeCode.continued("    rows: ", TreeCode.indented(featureStory.sampleRows)),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyTable {
            objectName: "subject"
            width: 560
            selectionMode: "multiple"
            resizable: true
            columns: featureStory.sampleColumns
            rows: featureStory.sampleRows
            onSortChanged: (detail) => featureStory.logEvent("sortChanged", "sample.table.sortLog", detail.key,
                                                             detail.direction)
            onFilterChanged: (detail) => featureStory.logEvent("filterChanged", "sample.table.filterLog", detail.key,
                                                               detail.value)
            onSelectionChanged: (detail) => featureStory.logEvent("selectionChanged", "sample.table.selectionLog",
                                                                  detail.selectedKeys.join(", "))
            onRowClicked: (detail) => featureStory.logEvent("rowClicked", "sample.table.rowLog", detail.row.name)
            onColumnResized: (detail) => featureStory.logEvent("columnResized", "sample.table.resizeLog", detail.key,
                                                               detail.width)
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
