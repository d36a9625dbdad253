import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "TreeCode.js" as TreeCode

Story {
    id: story

    // A flag is on only where the route shows its member and its switch is on.
    function gated(name) {
        return story.includesFeature(name) && storyArgs[name] === true
    }

    readonly property var sampleNodes: [
        { value: "projects", label: I18n.t("sample.tree.projects"), expanded: true, appendable: story.gated("appendable"),
          icon: story.includesFeature("icon") && storyArgs.icon ? String(Icons.treeAdd) : "", children: [
            { value: "projects-web", label: I18n.t("sample.tree.web"), editable: story.gated("editable"),
              removable: story.gated("removable"), tagMessage: storyArgs.tagMessage, tagVariant: "green" },
            { value: "projects-app", label: I18n.t("sample.tree.app"), editable: story.gated("editable"),
              removable: story.gated("removable") },
            { value: "projects-root", label: I18n.t("sample.tree.rootNode"), fixed: story.gated("fixed"),
              removable: story.gated("removable") }] }
    ]

    // The sample's labels follow the language, and its flags and icon the controls, into the
    // model the component shows, also once its own changes have replaced its binding to the sample.
    property var __sample: null
    onSampleNodesChanged: story.__sample = TreeCode.follow(subject, story.__sample, story.sampleNodes,
        TreeCode.texts.concat(["icon", "editable", "appendable", "removable", "fixed"]))
    Component.onCompleted: story.__sample = story.sampleNodes

    args: QtObject {
        id: storyArgs

        property bool icon: true
        property string tagMessage: I18n.t("sample.tree.active")
        property bool editable: true
        property bool appendable: true
        property bool removable: true
        property bool fixed: true
        property bool manualAdd: false
        property bool manualRemove: false
    }
    controls: [
        { name: "icon", type: "bool", label: "icon (show sample)" },
        { name: "tagMessage", type: "text" },
        { name: "editable", type: "bool" },
        { name: "appendable", type: "bool" },
        { name: "removable", type: "bool" },
        { name: "fixed", type: "bool" },
        { name: "manualAdd", type: "bool" },
        { name: "manualRemove", type: "bool" }
    ]
    code: () => Snippet.qml("KyTree", {
        expandable: true,
        manualAdd: PageFamily.whenTrue(storyArgs.manualAdd),
        manualRemove: PageFamily.whenTrue(storyArgs.manualRemove),
        nodes: Snippet.raw(TreeCode.withAddGlyph(TreeCode.indented(subject.nodes)))
    })

    KyTree {
        id: subject

        objectName: "subject"
        nodes: story.sampleNodes
        expandable: true
        manualAdd: storyArgs.manualAdd
        manualRemove: storyArgs.manualRemove
    }
}
