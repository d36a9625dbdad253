import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs
        property string position: "bottomLeft"
        property string trigger: "click"
    }
    controls: [
        { name: "position", type: "select", options: ["bottomLeft", "bottomRight", "topLeft", "topRight"] },
        { name: "trigger", type: "select", options: ["click", "hover"] }
    ]
    code: () => Snippet.qml("KyDropdown", {
        title: I18n.t("sample.action"),
        position: sample.position,
        trigger: PageFamily.unlessDefault(sample.trigger, "click")
    }, [
        "Column {",
        "    KyButton { text: " + JSON.stringify(I18n.t("sample.dropdown.edit")) + "; variant: \"borderless\" }",
        "    KyButton { text: " + JSON.stringify(I18n.t("sample.dropdown.remove")) + "; variant: \"borderless\" }",
        "}"
    ].join("\n"))

    // Room above and below the box for the surface on either side.
    Item {
        width: 360
        height: 160

        KyDropdown {
            id: sample

            objectName: "subject"
            anchors.centerIn: parent
            title: I18n.t("sample.action")
            position: storyArgs.position
            trigger: storyArgs.trigger
            Component.onCompleted: featureStory.registersFeature(sample, ["position", "trigger"])

            Column {
                KyButton { width: 140; variant: "borderless"; text: I18n.t("sample.dropdown.edit") }
                KyButton { width: 140; variant: "borderless"; text: I18n.t("sample.dropdown.remove") }
            }
        }
    }
}
