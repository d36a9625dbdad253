import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    args: QtObject {
        id: storyArgs
        property string size: "medium"
    }
    controls: [
        { name: "size", type: "select", options: ["small", "medium", "large"] }
    ]
    code: () => {
        const label = (value) => I18n.t("sample.fruit." + value)
        return [
            Snippet.qml("KySelect", { size: storyArgs.size, defaultValue: "apple" },
                        SelectCode.optionLines(["apple"], label)),
            Snippet.qml("KySelect", { mode: "multiple", size: storyArgs.size, defaultValue: Snippet.raw("[\"apple\", \"banana\"]") },
                        SelectCode.optionLines(["apple", "banana"], label))
        ].join("\n")
    }

    Column {
        spacing: 12

        KySelect {
            objectName: "sample-single"
            size: storyArgs.size
            defaultValue: "apple"

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
        }
        KySelect {
            objectName: "sample-multiple"
            mode: "multiple"
            size: storyArgs.size
            defaultValue: ["apple", "banana"]

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
            KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
        }
    }
}
