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
            { value: "kale", label: I18n.t("sample.treeSelect.kale") },
            { value: "leek", label: I18n.t("sample.treeSelect.leek") }] }
    ]

    // The sample's labels follow the language into the model the component shows, also
    // once its own changes have replaced its binding to the sample.
    property var __sample: null
    // The 6.4 lint cannot follow a script imported from another folder.
    // qmllint disable type
    onSampleNodesChanged: story.__sample = TreeCode.follow(subject, story.__sample, story.sampleNodes)
    // qmllint enable type
    Component.onCompleted: story.__sample = story.sampleNodes

    args: QtObject {
        id: storyArgs

        property string label: I18n.t("sample.treeSelect.label")
        property string placeholder: I18n.t("sample.treeSelect.placeholder")
        property bool checkable: false
        property bool clearable: true
        property bool expandable: true
        property bool expandAll: false
        property bool line: false
        property bool required: false
        property bool disabled: false
        property bool readonly: false
        property bool loading: false
        property int maxTagCount: 0
        property bool appendParent: false
    }
    controls: [
        { name: "label", type: "text" },
        { name: "placeholder", type: "text" },
        { name: "checkable", type: "bool" },
        { name: "clearable", type: "bool" },
        { name: "expandable", type: "bool" },
        { name: "expandAll", type: "bool" },
        { name: "line", type: "bool" },
        { name: "required", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "loading", type: "bool" },
        { name: "maxTagCount", type: "number" },
        { name: "appendParent", type: "bool" }
    ]
    imports: [I18n.t("imports.treeSelect.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.treeSelect.overview")
    code: () => Snippet.qml("KyTreeSelect", {
        width: 260,
        label: PageFamily.whenText(storyArgs.label),
        placeholder: PageFamily.whenText(storyArgs.placeholder),
        checkable: PageFamily.whenTrue(storyArgs.checkable),
        clearable: PageFamily.whenTrue(storyArgs.clearable),
        expandable: PageFamily.whenTrue(storyArgs.expandable),
        expandAll: PageFamily.whenTrue(storyArgs.expandAll),
        line: PageFamily.whenTrue(storyArgs.line),
        required: PageFamily.whenTrue(storyArgs.required),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        loading: PageFamily.whenTrue(storyArgs.loading),
        maxTagCount: PageFamily.whenAbove(storyArgs.maxTagCount, 0),
        appendParent: PageFamily.whenTrue(storyArgs.appendParent),
        onChanged: Snippet.raw("(detail) => console.log(detail.selectedItem.map((i) => i.label).join(\", \"))"),
        nodes: Snippet.raw(TreeCode.indented(story.sampleNodes))
    })

    Column {
        spacing: 12

        KyTreeSelect {
            id: subject

            objectName: "subject"
            width: 260
            label: storyArgs.label
            placeholder: storyArgs.placeholder
            checkable: storyArgs.checkable
            clearable: storyArgs.clearable
            expandable: storyArgs.expandable
            expandAll: storyArgs.expandAll
            line: storyArgs.line
            required: storyArgs.required
            disabled: storyArgs.disabled
            readonly: storyArgs.readonly
            loading: storyArgs.loading
            maxTagCount: storyArgs.maxTagCount
            appendParent: storyArgs.appendParent
            nodes: story.sampleNodes
            onChanged: (detail) => output.log(detail.selectedItem.map((item) => item.label).join(", "))
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
