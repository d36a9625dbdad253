import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "TreeCode.js" as TreeCode

Story {
    id: story

    readonly property var sampleNodes: [
        { value: "docs", label: I18n.t("sample.tree.documents"), children: [
            { value: "docs-plan", label: I18n.t("sample.tree.plan") },
            { value: "docs-spec", label: I18n.t("sample.tree.spec") }] },
        { value: "design", label: I18n.t("sample.tree.design"), children: [
            { value: "design-tokens", label: I18n.t("sample.tree.tokens") }] }
    ]

    // The sample's labels follow the language into the model the component shows, also
    // once its own changes have replaced its binding to the sample.
    property var __sample: null
    onSampleNodesChanged: story.__sample = TreeCode.follow(tree, story.__sample, story.sampleNodes)
    Component.onCompleted: story.__sample = story.sampleNodes

    code: () => [
        "KyTree { id: tree; expandable: true; checkable: true; clickable: true; nodes: "
            + TreeCode.compact(story.sampleNodes) + " }",
        "",
        PageFamily.callLine("tree.expandNode(\"docs\")", 40, I18n.t("sample.tree.expandNode")),
        PageFamily.callLine("tree.collapseNode(\"docs\")", 40, I18n.t("sample.tree.collapseNode")),
        PageFamily.callLine("tree.setChecked(\"design\", true)", 40, I18n.t("sample.tree.setChecked")),
        PageFamily.callLine("tree.select(\"docs-plan\")", 40, I18n.t("sample.tree.select")),
        PageFamily.callLine("tree.addChild(\"design\", " + JSON.stringify(I18n.t("sample.tree.newChild")) + ")", 0,
                            I18n.t("sample.tree.addChild")),
        PageFamily.callLine("tree.editNode(\"docs-spec\", " + JSON.stringify(I18n.t("sample.tree.renamed")) + ")", 0,
                            I18n.t("sample.tree.editNode")),
        PageFamily.callLine("tree.removeNode(\"docs-spec\")", 40, I18n.t("sample.tree.removeNode")),
        PageFamily.callLine("console.log(tree.findNode(\"docs\").label)", 0, I18n.t("sample.tree.findNode"))
    ].join("\n")

    Column {
        spacing: 24

        KyTree {
            id: tree

            objectName: "subject"
            nodes: story.sampleNodes
            expandable: true
            checkable: true
            clickable: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-expandNode"
                story: story
                members: ["expandNode"]
                text: "tree.expandNode(\"docs\")"
                onClicked: tree.expandNode("docs")
            }
            MethodButton {
                objectName: "method-collapseNode"
                story: story
                members: ["collapseNode"]
                text: "tree.collapseNode(\"docs\")"
                onClicked: tree.collapseNode("docs")
            }
            MethodButton {
                objectName: "method-setChecked"
                story: story
                members: ["setChecked"]
                text: "tree.setChecked(\"design\", true)"
                onClicked: tree.setChecked("design", true)
            }
            MethodButton {
                objectName: "method-select"
                story: story
                members: ["select"]
                text: "tree.select(\"docs-plan\")"
                onClicked: tree.select("docs-plan")
            }
            MethodButton {
                objectName: "method-addChild"
                story: story
                members: ["addChild"]
                text: "tree.addChild(\"design\", …)"
                onClicked: tree.addChild("design", I18n.t("sample.tree.newChild"))
            }
            MethodButton {
                objectName: "method-editNode"
                story: story
                members: ["editNode"]
                text: "tree.editNode(\"docs-spec\", …)"
                onClicked: tree.editNode("docs-spec", I18n.t("sample.tree.renamed"))
            }
            MethodButton {
                objectName: "method-removeNode"
                story: story
                members: ["removeNode"]
                text: "tree.removeNode(\"docs-spec\")"
                onClicked: tree.removeNode("docs-spec")
            }
            MethodButton {
                objectName: "method-findNode"
                story: story
                members: ["findNode"]
                text: "console.log(tree.findNode(\"docs\").label)"
                onClicked: output.log(tree.findNode("docs").label)
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["tree.selectedValue", tree.selectedValue], ["tree.rows.length", tree.rows.length]]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
