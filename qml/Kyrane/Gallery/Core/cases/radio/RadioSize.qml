import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "RadioCode.js" as RadioCode

Story {
    args: QtObject {
        id: storyArgs
        property string size: "medium"
    }
    controls: [
        { name: "size", type: "select", options: ["small", "medium", "large"] }
    ]
    code: () => Snippet.qml("KyRadioGroup", { defaultValue: "pro", size: storyArgs.size },
                            RadioCode.choiceLines("KyRadio", ["basic", "pro", "team"],
                                                  (value) => I18n.t("sample.form.plan." + value)))

    KyRadioGroup {
        objectName: "subject"
        defaultValue: "pro"
        size: storyArgs.size

        KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
        KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
        KyRadio { value: "team"; text: I18n.t("sample.form.plan.team") }
    }
}
