import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string title: I18n.t("sample.modeless.notes")
        property bool isDraggable: true
        property bool resizable: true
        property bool closable: true
        property bool minimizable: true
        property bool maximizable: true
        property bool edge: true
    }
    controls: [
        { name: "title", type: "text" },
        { name: "isDraggable", type: "bool" },
        { name: "resizable", type: "bool" },
        { name: "closable", type: "bool" },
        { name: "minimizable", type: "bool" },
        { name: "maximizable", type: "bool" },
        { name: "edge", type: "bool" }
    ]
    imports: [I18n.t("imports.modeless.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.modeless.overview")
    code: () => Snippet.qml("KyModelessGroup", { width: 520, height: 280 }, Snippet.qml("KyModeless", {
        name: "notes",
        title: storyArgs.title,
        open: true,
        x: 24,
        y: 24,
        width: 260,
        height: 160,
        isDraggable: PageFamily.whenTrue(storyArgs.isDraggable),
        resizable: PageFamily.whenTrue(storyArgs.resizable),
        closable: PageFamily.whenTrue(storyArgs.closable),
        minimizable: PageFamily.whenTrue(storyArgs.minimizable),
        maximizable: PageFamily.whenTrue(storyArgs.maximizable),
        edge: PageFamily.whenTrue(storyArgs.edge)
    }, Snippet.qml("Text", { text: I18n.t("sample.modeless.notesBody") })))

    Rectangle {
        width: 520
        height: 280
        color: "transparent"
        border.width: 1
        border.color: Theme.semantic.borderSubtlest

        KyModelessGroup {
            id: group

            objectName: "group"
            anchors.fill: parent

            KyModeless {
                objectName: "notes"
                name: "notes"
                title: storyArgs.title
                open: true
                x: 24
                y: 24
                width: 260
                height: 160
                isDraggable: storyArgs.isDraggable
                resizable: storyArgs.resizable
                closable: storyArgs.closable
                minimizable: storyArgs.minimizable
                maximizable: storyArgs.maximizable
                edge: storyArgs.edge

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
}
