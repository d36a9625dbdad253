import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../tree/TreeCode.js" as TreeCode
import "TableSamples.js" as TableSamples

Story {
    id: featureStory

    readonly property var sampleColumns: [
        { key: "team", label: I18n.t("sample.table.team"),
          autoMerge: featureStory.includesFeature("autoMerge") && storyArgs.autoMerge, width: 120 },
        { key: "name", label: I18n.t("sample.table.name") },
        { key: "score", label: I18n.t("sample.table.score"), align: "right", width: 100 }
    ]
    // Only the rowspan route spans the first row, so the team merge reads clearly elsewhere.
    readonly property int firstRowSpan: featureStory.focusMember === "rowspan"
                                        ? Math.max(1, Math.min(4, storyArgs.rowspan)) : 1
    readonly property var sampleRows: {
        const rows = TableSamples.rows(I18n.t("sample.table.platform"), I18n.t("sample.table.design"), 4)
            .map(row => ({ id: row.id, team: row.team, name: row.name, score: row.score }))
        rows[0].rowspan = featureStory.firstRowSpan
        rows.push({ id: 5, team: I18n.t("sample.table.total"), name: "", score: 351, colspan: storyArgs.colspan })
        return rows
    }

    args: QtObject {
        id: storyArgs

        property bool autoMerge: true
        property int rowspan: 2
        property int colspan: 2
    }
    controls: [
        { name: "autoMerge", type: "bool" },
        { name: "rowspan", type: "number" },
        { name: "colspan", type: "number" }
    ]
    code: () => Snippet.qml("KyTable", {
        width: 560,
        variant: "full",
        columns: Snippet.raw(TreeCode.indented(featureStory.sampleColumns)),
        rows: Snippet.raw(TreeCode.indented(featureStory.sampleRows))
    })

    KyTable {
        objectName: "subject"
        width: 560
        variant: "full"
        columns: featureStory.sampleColumns
        rows: featureStory.sampleRows
    }
}
