import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property bool minimum: false
        property bool maximum: false
    }
    controls: [
        { name: "minimum", type: "bool" },
        { name: "maximum", type: "bool" }
    ]
    code: () => Snippet.qml("KyModelessGroup", { width: 520, height: 280 }, Snippet.qml("KyModeless", {
        name: "notes",
        title: I18n.t("sample.modeless.notes"),
        open: true,
        x: 24,
        y: 24,
        width: 240,
        height: 150,
        minimizable: true,
        maximizable: true,
        minimum: storyArgs.minimum,
        maximum: storyArgs.maximum
    }, Snippet.qml("Text", { text: I18n.t("sample.modeless.notesBody") })))

    Rectangle {
        width: 520
        height: 280
        color: "transparent"
        border.width: 1
        border.color: Theme.semantic.borderSubtle

        KyModelessGroup {
            id: group

            objectName: "group"
            anchors.fill: parent

            KyModeless {
                id: notes

                objectName: "notes"
                name: "notes"
                title: I18n.t("sample.modeless.notes")
                open: true
                x: 24
                y: 24
                width: 240
                height: 150
                minimizable: true
                maximizable: true
                Component.onCompleted: featureStory.registersFeature(notes, ["minimum", "maximum"])

                Text {
                    width: parent ? parent.width : implicitWidth
                    wrapMode: Text.WordWrap
                    text: I18n.t("sample.modeless.notesBody")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.modeless.contentTextEnabled
                }
            }
        }
    }

    // Binding elements: the window clears one flag when the other is set, which
    // would break a plain binding for good.
    Binding {
        target: notes
        property: "minimum"
        value: storyArgs.minimum
    }
    Binding {
        target: notes
        property: "maximum"
        value: storyArgs.maximum
    }
}
