import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs
        property bool snapToMarks: true
        property bool hideMarks: false
    }
    controls: [
        { name: "snapToMarks", type: "bool" },
        { name: "hideMarks", type: "bool" }
    ]
    code: () => Snippet.qml("KySlider", {
        label: I18n.t("sample.form.brightness"),
        value: 50,
        marks: Snippet.raw("({ 0: \"0%\", 25: \"25%\", 50: \"50%\", 75: \"75%\", 100: \"100%\" })"),
        snapToMarks: PageFamily.whenTrue(storyArgs.snapToMarks),
        hideMarks: PageFamily.whenTrue(storyArgs.hideMarks)
    })

    KySlider {
        id: featureTarget0
        objectName: "subject"
        width: 320
        label: I18n.t("sample.form.brightness")
        value: 50
        marks: ({ 0: "0%", 25: "25%", 50: "50%", 75: "75%", 100: "100%" })
        snapToMarks: storyArgs.snapToMarks
        hideMarks: storyArgs.hideMarks
        Component.onCompleted: featureStory.registersFeature(featureTarget0, ["marks", "snapToMarks", "hideMarks"])
    }
}
