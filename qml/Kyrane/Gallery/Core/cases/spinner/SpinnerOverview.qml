import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string size: "medium"
        property string description: ""
        property bool hidden: false
        property bool inline: false
    }
    controls: [
        { name: "size", type: "select", options: ["small", "medium", "large", "xlarge"] },
        { name: "description", type: "text" },
        { name: "hidden", type: "bool" },
        { name: "inline", type: "bool" }
    ]
    imports: [I18n.t("imports.spinner.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.spinner.overview")
    code: () => Snippet.qml("KySpinner", {
        anchors: storyArgs.inline ? Snippet.raw("{ fill: parent }") : undefined,
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        description: PageFamily.whenText(storyArgs.description),
        hidden: PageFamily.whenTrue(storyArgs.hidden),
        inline: PageFamily.whenTrue(storyArgs.inline)
    }).replace("anchors: { fill: parent }", "anchors.fill: parent")

    Rectangle {
        objectName: "area"
        width: 320
        height: 120
        color: Theme.semantic.backgroundDefault
        border.width: 1
        border.color: Theme.semantic.borderSubtle
        radius: Foundation.borderRadiusMedium

        Text {
            x: 16
            y: 16
            width: parent.width - 32
            wrapMode: Text.Wrap
            text: I18n.t("sample.paragraph")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.semantic.textSubtle
        }
        KySpinner {
            objectName: "subject"
            anchors.centerIn: storyArgs.inline ? undefined : parent
            anchors.fill: storyArgs.inline ? parent : undefined
            size: storyArgs.size
            description: storyArgs.description
            hidden: storyArgs.hidden
            inline: storyArgs.inline
        }
    }
}
