import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../tree/TreeCode.js" as TreeCode

Story {
    id: story

    readonly property var sampleNodes: [
        { value: "fruit", label: I18n.t("sample.treeSelect.fruit"), expanded: true, children: [
            { value: "apple", label: I18n.t("sample.treeSelect.apple") },
            { value: "pear", label: I18n.t("sample.treeSelect.pear") }] },
        { value: "veg", label: I18n.t("sample.treeSelect.vegetables"), children: [
            { value: "kale", label: I18n.t("sample.treeSelect.kale") }] }
    ]

    // The sample's labels follow the language into the model the component shows, also
    // once its own changes have replaced its binding to the sample.
    property var __sample: null
    // The 6.4 lint cannot follow a script imported from another folder.
    // qmllint disable type
    onSampleNodesChanged: story.__sample = TreeCode.follow(subject, story.__sample, story.sampleNodes)
    // qmllint enable type
    Component.onCompleted: story.__sample = story.sampleNodes

    code: () => [
        "KyTreeSelect {",
        "    width: 260",
        "    label: " + JSON.stringify(I18n.t("sample.treeSelect.label")),
        "    checkable: true; expandable: true; clearable: true",
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.treeSelect.changedLog",
                                                           "detail.selectedItem.map((i) => i.label).join(\", \")",
                                                           "detail.isValid"),
        TreeCode.continued("    nodes: ", TreeCode.indented(story.sampleNodes)),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyTreeSelect {
            id: subject

            objectName: "subject"
            width: 260
            label: I18n.t("sample.treeSelect.label")
            checkable: true
            expandable: true
            clearable: true
            nodes: story.sampleNodes
            onChanged: (detail) => output.log(I18n.format("sample.treeSelect.changedLog",
                                                          detail.selectedItem.map((item) => item.label).join(", "),
                                                          detail.isValid))
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
