import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../tree/TreeCode.js" as TreeCode
import "TableSamples.js" as TableSamples

Story {
    id: featureStory

    readonly property var sampleColumns: [
        { key: "name", label: I18n.t("sample.table.name"), sortable: true },
        { key: "team", label: I18n.t("sample.table.team") },
        { key: "score", label: I18n.t("sample.table.score"), align: "right", width: 100 }
    ]
    readonly property var sampleRows: TableSamples.rows(I18n.t("sample.table.platform"),
                                                        I18n.t("sample.table.design"), 3)
    readonly property string filterCall: "grid.setColumnFilter(\"name\", " + JSON.stringify(TableSamples.filterText) + ")"

    // A call line whose comment follows after the given run of blanks.
    function callLine(call, blanks, comment) {
        return PageFamily.callLine(call, call.length + blanks, comment)
    }

    code: () => [
        "KyTable { id: grid; width: 560; selectionMode: \"multiple\"; columns: "
            + TreeCode.compact(featureStory.sampleColumns) + "; rows: " + TreeCode.compact(featureStory.sampleRows) + " }",
        "",
        featureStory.callLine("grid.setSort(\"score\", \"desc\")", 10, I18n.t("sample.table.setSort")),
        featureStory.callLine(featureStory.filterCall, 3,
                              I18n.format("sample.table.setColumnFilter", TableSamples.filterText)),
        featureStory.callLine("grid.clearFilters()", 19, I18n.t("sample.table.clearFilters")),
        featureStory.callLine("grid.setSelectedKeys([1, 3])", 10, I18n.t("sample.table.setSelectedKeys")),
        featureStory.callLine("grid.clearSelection()", 17, I18n.t("sample.table.clearSelection")),
        featureStory.callLine("grid.setColumnWidth(\"name\", 220)", 5, I18n.t("sample.table.setColumnWidth")),
        featureStory.callLine("grid.setLoading(!grid.loading)", 8, I18n.t("sample.table.setLoading")),
        featureStory.callLine("console.log(grid.getSelectedRows().length)", 3, I18n.t("sample.table.getSelectedRows"))
    ].join("\n")

    Column {
        spacing: 24

        KyTable {
            id: grid

            objectName: "subject"
            width: 560
            selectionMode: "multiple"
            columns: featureStory.sampleColumns
            rows: featureStory.sampleRows
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-setSort"
                story: featureStory
                members: ["setSort"]
                text: "grid.setSort(\"score\", \"desc\")"
                onClicked: grid.setSort("score", "desc")
            }
            MethodButton {
                objectName: "method-setColumnFilter"
                story: featureStory
                members: ["setColumnFilter"]
                text: featureStory.filterCall
                onClicked: grid.setColumnFilter("name", TableSamples.filterText)
            }
            MethodButton {
                objectName: "method-clearFilters"
                story: featureStory
                members: ["clearFilters"]
                text: "grid.clearFilters()"
                onClicked: grid.clearFilters()
            }
            MethodButton {
                objectName: "method-setSelectedKeys"
                story: featureStory
                members: ["setSelectedKeys"]
                text: "grid.setSelectedKeys([1, 3])"
                onClicked: grid.setSelectedKeys([1, 3])
            }
            MethodButton {
                objectName: "method-clearSelection"
                story: featureStory
                members: ["clearSelection"]
                text: "grid.clearSelection()"
                onClicked: grid.clearSelection()
            }
            MethodButton {
                objectName: "method-setColumnWidth"
                story: featureStory
                members: ["setColumnWidth"]
                text: "grid.setColumnWidth(\"name\", 220)"
                onClicked: grid.setColumnWidth("name", 220)
            }
            MethodButton {
                objectName: "method-setLoading"
                story: featureStory
                members: ["setLoading"]
                text: "grid.setLoading(!grid.loading)"
                onClicked: grid.setLoading(!grid.loading)
            }
            MethodButton {
                objectName: "method-getSelectedRows"
                story: featureStory
                members: ["getSelectedRows"]
                text: "console.log(grid.getSelectedRows().length)"
                onClicked: output.log(String(grid.getSelectedRows().length))
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["grid.sortKey", grid.sortKey], ["grid.selectedKeys.length", grid.selectedKeys.length],
                ["grid.visibleRows.length", grid.visibleRows.length]]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
