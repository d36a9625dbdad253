import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "TreeCode.js" as TreeCode

Story {
    id: story

    readonly property var sampleNodes: [
        { value: "docs", label: I18n.t("sample.tree.documents"), expanded: true, appendable: true, children: [
            { value: "docs-plan", label: I18n.t("sample.tree.plan"), editable: true, removable: true },
            { value: "docs-spec", label: I18n.t("sample.tree.spec"), editable: true, removable: true }] },
        { value: "design", label: I18n.t("sample.tree.design"), children: [
            { value: "design-tokens", label: I18n.t("sample.tree.tokens") }] }
    ]

    // The sample's labels follow the language into the model the component shows, also
    // once its own changes have replaced its binding to the sample.
    property var __sample: null
    onSampleNodesChanged: story.__sample = TreeCode.follow(subject, story.__sample, story.sampleNodes)
    Component.onCompleted: story.__sample = story.sampleNodes

    function handlerLine(name, key, expressions) {
        return "    " + name + ": (detail) => " + PageFamily.consoleCall(I18n.t(key), expressions)
    }

    // One console line per event, only where the route shows that event.
    function logEvent(member, key, first, second) {
        if (story.includesFeature(member))
            output.log(I18n.format(key, first, second))
    }

    code: () => [
        "KyTree {",
        "    expandable: true; checkable: true; clickable: true",
        story.handlerLine("onItemSelected", "sample.tree.selectedLog", ["detail.value"]),
        story.handlerLine("onItemChecked", "sample.tree.checkedLog", ["detail.value", "detail.checked"]),
        story.handlerLine("onExpandChanged", "sample.tree.expandLog", ["detail.value", "detail.expanded"]),
        story.handlerLine("onItemAdded", "sample.tree.addedLog", ["detail.childLabel", "detail.parentValue"]),
        story.handlerLine("onItemEdited", "sample.tree.editedLog", ["detail.value", "detail.label"]),
        story.handlerLine("onItemRemoved", "sample.tree.removedLog", ["detail.value"]),
        TreeCode.continued("    nodes: ", TreeCode.indented(story.sampleNodes)),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyTree {
            id: subject

            objectName: "subject"
            nodes: story.sampleNodes
            expandable: true
            checkable: true
            clickable: true
            onItemSelected: (detail) => story.logEvent("itemSelected", "sample.tree.selectedLog", detail.value)
            onItemChecked: (detail) => story.logEvent("itemChecked", "sample.tree.checkedLog", detail.value, detail.checked)
            onExpandChanged: (detail) => story.logEvent("expandChanged", "sample.tree.expandLog", detail.value,
                                                        detail.expanded)
            onItemAdded: (detail) => story.logEvent("itemAdded", "sample.tree.addedLog", detail.childLabel,
                                                    detail.parentValue)
            onItemEdited: (detail) => story.logEvent("itemEdited", "sample.tree.editedLog", detail.value, detail.label)
            onItemRemoved: (detail) => story.logEvent("itemRemoved", "sample.tree.removedLog", detail.value)
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
