import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../tree/TreeCode.js" as TreeCode
import "TableSamples.js" as TableSamples

Story {
    id: story

    readonly property var sampleColumns: [
        { key: "name", label: I18n.t("sample.table.name"), sortable: true, filterable: true },
        { key: "team", label: I18n.t("sample.table.team") },
        { key: "score", label: I18n.t("sample.table.score"), align: "right", sortable: true, width: 100 }
    ]
    readonly property var sampleRows: TableSamples.rows(I18n.t("sample.table.platform"),
                                                        I18n.t("sample.table.design"), 4)

    args: QtObject {
        id: storyArgs

        property string variant: "horizontal"
        property string selectionMode: "none"
        property bool striped: false
        property bool compact: false
        property bool hideHeader: false
        property bool rowHeader: false
        property bool resizable: false
        property bool loading: false
    }
    controls: [
        { name: "variant", type: "select", options: ["horizontal", "vertical", "full", "outline", "none"] },
        { name: "selectionMode", type: "select", options: ["none", "single", "multiple"] },
        { name: "striped", type: "bool" },
        { name: "compact", type: "bool" },
        { name: "hideHeader", type: "bool" },
        { name: "rowHeader", type: "bool" },
        { name: "resizable", type: "bool" },
        { name: "loading", type: "bool" }
    ]
    imports: [I18n.t("imports.table.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.table.overview")
    code: () => Snippet.qml("KyTable", {
        width: 560,
        variant: PageFamily.unlessDefault(storyArgs.variant, "horizontal"),
        selectionMode: PageFamily.unlessDefault(storyArgs.selectionMode, "none"),
        striped: PageFamily.whenTrue(storyArgs.striped),
        compact: PageFamily.whenTrue(storyArgs.compact),
        hideHeader: PageFamily.whenTrue(storyArgs.hideHeader),
        rowHeader: PageFamily.whenTrue(storyArgs.rowHeader),
        resizable: PageFamily.whenTrue(storyArgs.resizable),
        loading: PageFamily.whenTrue(storyArgs.loading),
        onRowClicked: Snippet.raw("(detail) => console.log(detail.row.name)"),
        columns: Snippet.raw(TreeCode.indented(story.sampleColumns)),
        rows: Snippet.raw(TreeCode.indented(story.sampleRows))
    })

    Column {
        spacing: 12

        KyTable {
            objectName: "subject"
            width: 560
            variant: storyArgs.variant
            selectionMode: storyArgs.selectionMode
            striped: storyArgs.striped
            compact: storyArgs.compact
            hideHeader: storyArgs.hideHeader
            rowHeader: storyArgs.rowHeader
            resizable: storyArgs.resizable
            loading: storyArgs.loading
            columns: story.sampleColumns
            rows: story.sampleRows
            onRowClicked: (detail) => output.log(detail.row.name)
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
