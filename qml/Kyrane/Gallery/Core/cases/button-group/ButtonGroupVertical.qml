import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property bool vertical: true
    }
    controls: [
        { name: "vertical", type: "bool" }
    ]
    code: () => Snippet.qml("KyButtonGroup", { vertical: storyArgs.vertical },
                            ["sample.day", "sample.week", "sample.month"]
                            .map(key => "KyButton { text: " + JSON.stringify(I18n.t(key)) + " }").join("\n"))

    KyButtonGroup {
        objectName: "group"
        vertical: storyArgs.vertical

        KyButton {
            objectName: "day"
            text: I18n.t("sample.day")
        }
        KyButton {
            objectName: "week"
            text: I18n.t("sample.week")
        }
        KyButton {
            objectName: "month"
            text: I18n.t("sample.month")
        }
    }
}
