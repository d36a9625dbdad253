import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs
        property int decimalPlaces: 2
        property string rounding: "round"
    }
    controls: [
        { name: "decimalPlaces", type: "number" },
        { name: "rounding", type: "select", options: ["round", "ceil", "floor"] }
    ]
    code: () => Snippet.qml("KyInputNumber", {
        label: I18n.t("sample.form.price"),
        value: 19.999,
        step: 0.05,
        decimalPlaces: storyArgs.decimalPlaces,
        rounding: storyArgs.rounding
    })

    KyInputNumber {
        id: featureTarget0
        objectName: "subject"
        label: I18n.t("sample.form.price")
        value: 19.999
        step: 0.05
        decimalPlaces: storyArgs.decimalPlaces
        rounding: storyArgs.rounding
        Component.onCompleted: featureStory.registersFeature(featureTarget0, ["decimalPlaces", "rounding"])
    }
}
