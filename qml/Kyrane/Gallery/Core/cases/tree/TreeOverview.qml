import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "TreeCode.js" as TreeCode

Story {
    id: story

    readonly property var sampleNodes: [
        { value: "docs", label: I18n.t("sample.tree.documents"), expanded: true, children: [
            { value: "docs-plan", label: I18n.t("sample.tree.plan") },
            { value: "docs-spec", label: I18n.t("sample.tree.spec"), tagMessage: I18n.t("sample.tree.draft"),
              tagVariant: "yellow" }] },
        { value: "design", label: I18n.t("sample.tree.design"), children: [
            { value: "design-tokens", label: I18n.t("sample.tree.tokens") },
            { value: "design-icons", label: I18n.t("sample.tree.icons"), children: [
                { value: "design-icons-core", label: I18n.t("sample.tree.coreIcons") }] }] },
        { value: "archive", label: I18n.t("sample.tree.archive"), disabled: true }
    ]

    // The sample's labels follow the language into the model the component shows, also
    // once its own changes have replaced its binding to the sample.
    property var __sample: null
    onSampleNodesChanged: story.__sample = TreeCode.follow(subject, story.__sample, story.sampleNodes)
    Component.onCompleted: story.__sample = story.sampleNodes

    args: QtObject {
        id: storyArgs

        property bool expandable: true
        property bool expandAll: false
        property bool checkable: false
        property bool clickable: true
        property bool editable: false
        property bool line: false
        property string searchTerm: ""
    }
    controls: [
        { name: "expandable", type: "bool" },
        { name: "expandAll", type: "bool" },
        { name: "checkable", type: "bool" },
        { name: "clickable", type: "bool" },
        { name: "editable", type: "bool" },
        { name: "line", type: "bool" },
        { name: "searchTerm", type: "text" }
    ]
    imports: [I18n.t("imports.tree.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.tree.overview")
    code: () => Snippet.qml("KyTree", {
        expandable: PageFamily.whenTrue(storyArgs.expandable),
        expandAll: PageFamily.whenTrue(storyArgs.expandAll),
        checkable: PageFamily.whenTrue(storyArgs.checkable),
        clickable: PageFamily.whenTrue(storyArgs.clickable),
        editable: PageFamily.whenTrue(storyArgs.editable),
        line: PageFamily.whenTrue(storyArgs.line),
        searchTerm: PageFamily.whenText(storyArgs.searchTerm),
        onItemSelected: Snippet.raw("(detail) => console.log(detail.value)"),
        nodes: Snippet.raw(TreeCode.indented(story.sampleNodes))
    })

    Column {
        spacing: 12

        KyTree {
            id: subject

            objectName: "subject"
            nodes: story.sampleNodes
            expandable: storyArgs.expandable
            expandAll: storyArgs.expandAll
            checkable: storyArgs.checkable
            clickable: storyArgs.clickable
            editable: storyArgs.editable
            line: storyArgs.line
            searchTerm: storyArgs.searchTerm
            onItemSelected: (detail) => output.log(detail.value)
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
