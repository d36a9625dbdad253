import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KySkeleton { id: placeholder; width: 480; rows: 3 }",
        "",
        PageFamily.callLine("placeholder.stopAnimation()", 31, I18n.t("sample.methods.stopAnimation"), "placeholder.animating === false"),
        PageFamily.callLine("placeholder.resetAnimation()", 31, I18n.t("sample.methods.resetAnimation"), "placeholder.animating === true")
    ].join("\n")

    Column {
        spacing: 12

        KySkeleton {
            id: placeholder

            objectName: "placeholder"
            width: 480
            rows: 3
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-stopAnimation"
                members: ["stopAnimation"]
                text: "placeholder.stopAnimation()"
                onClicked: placeholder.stopAnimation()
            }
            MethodButton {
                objectName: "method-resetAnimation"
                members: ["resetAnimation"]
                text: "placeholder.resetAnimation()"
                onClicked: placeholder.resetAnimation()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["placeholder.animating", placeholder.animating]]
        }
    }
}
