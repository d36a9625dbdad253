import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string type: "text"
        property int rows: 3
        property bool disabled: false
        property int columns: 0
    }
    controls: [
        { name: "type", type: "select", options: ["text", "avatar", "image", "gallery", "button", "table", "tree"] },
        { name: "rows", type: "number" },
        { name: "disabled", type: "bool" },
        { name: "columns", type: "number" }
    ]
    imports: [I18n.t("imports.skeleton.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.skeleton.overview")
    code: () => Snippet.qml("KySkeleton", {
        width: 480,
        type: PageFamily.unlessDefault(storyArgs.type, "text"),
        rows: PageFamily.whenAbove(storyArgs.rows, 0),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        columns: PageFamily.whenAbove(storyArgs.columns, 0)
    })

    KySkeleton {
        objectName: "subject"
        width: 480
        type: storyArgs.type
        rows: storyArgs.rows
        disabled: storyArgs.disabled
        columns: storyArgs.columns
    }
}
