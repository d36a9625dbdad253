pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var sizes: ["small", "medium", "large"]

    code: () => story.sizes.map(name => Snippet.qml("KyTag", { text: I18n.t("sample.tag.design"), size: name })).join("\n")

    Row {
        spacing: 8

        Repeater {
            model: story.sizes

            KyTag {
                required property string modelData

                objectName: "tag-" + modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: I18n.t("sample.tag.design")
                size: modelData
            }
        }
    }
}
