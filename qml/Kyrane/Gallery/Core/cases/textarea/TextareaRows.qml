import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property int rows: 2
    }
    controls: [{ name: "rows", type: "number" }]
    code: () => Snippet.qml("KyTextarea", { rows: storyArgs.rows, value: I18n.t("sample.paragraph") })

    KyTextarea {
        objectName: "subject"
        width: 360
        rows: storyArgs.rows
        value: I18n.t("sample.paragraph")
    }
}
