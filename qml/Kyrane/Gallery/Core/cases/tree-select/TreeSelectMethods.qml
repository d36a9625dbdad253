import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../tree/TreeCode.js" as TreeCode

Story {
    id: story

    readonly property var sampleNodes: [
        { value: "fruit", label: I18n.t("sample.treeSelect.fruit"), children: [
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
    onSampleNodesChanged: story.__sample = TreeCode.follow(picker, story.__sample, story.sampleNodes)
    // qmllint enable type
    Component.onCompleted: story.__sample = story.sampleNodes

    code: () => [
        "KyTreeSelect { id: picker; width: 260; label: " + JSON.stringify(I18n.t("sample.treeSelect.label"))
            + "; checkable: true; expandable: true; required: true; nodes: " + TreeCode.compact(story.sampleNodes) + " }",
        "",
        PageFamily.callLine("picker.setValue([\"apple\", \"kale\"])", 37, I18n.t("sample.treeSelect.setValue")),
        PageFamily.callLine("picker.clearValue()", 38, I18n.t("sample.treeSelect.clearValue")),
        PageFamily.callLine("picker.open()", 38, I18n.t("sample.treeSelect.open")),
        PageFamily.callLine("picker.close()", 38, I18n.t("sample.treeSelect.close")),
        PageFamily.callLine("console.log(picker.reportValidity())", 38, I18n.t("sample.treeSelect.reportValidity"))
    ].join("\n")

    Column {
        spacing: 24

        KyTreeSelect {
            id: picker

            objectName: "subject"
            width: 260
            label: I18n.t("sample.treeSelect.label")
            checkable: true
            expandable: true
            required: true
            nodes: story.sampleNodes
        }
        Flow {
            width: 520
            spacing: 8

            MethodButton {
                objectName: "method-setValue"
                story: story
                members: ["setValue"]
                text: "picker.setValue([\"apple\", \"kale\"])"
                onClicked: picker.setValue(["apple", "kale"])
            }
            MethodButton {
                objectName: "method-clearValue"
                story: story
                members: ["clearValue"]
                text: "picker.clearValue()"
                onClicked: picker.clearValue()
            }
            MethodButton {
                objectName: "method-open"
                story: story
                members: ["open"]
                text: "picker.open()"
                onClicked: picker.open()
            }
            MethodButton {
                objectName: "method-close"
                story: story
                members: ["close"]
                text: "picker.close()"
                onClicked: picker.close()
            }
            MethodButton {
                objectName: "method-reportValidity"
                story: story
                members: ["reportValidity"]
                text: "console.log(picker.reportValidity())"
                onClicked: output.log(picker.reportValidity())
            }
        }
        ReadBackLine {
            objectName: "readback"
            // The list's JSON text itself, not a quoted string of it.
            text: "picker.value === " + JSON.stringify(picker.value) + "   picker.isOpen === " + picker.isOpen
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
