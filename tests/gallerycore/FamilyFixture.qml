import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

// A methods page built the way every example page is: arguments and rows, a code text of a
// generated declaration and written-out call lines, gated buttons and handler, read-back, console.
Story {
    id: featureStory

    args: QtObject {
        id: storyArgs
        property string text: I18n.t("sample.family.save")
        property string variant: "primary"
        property bool disabled: false
    }
    controls: [
        { name: "text", type: "text" },
        { name: "variant", type: "select", options: ["default", "primary", "secondary", "borderless"] },
        { name: "disabled", type: "bool" }
    ]
    code: () => [
        Snippet.qml("KyButton", {
            id: Snippet.raw("actionButton"),
            text: storyArgs.text,
            variant: PageFamily.unlessDefault(storyArgs.variant, "default"),
            disabled: PageFamily.whenTrue(storyArgs.disabled)
        }),
        "",
        PageFamily.callLine("actionButton.setFocus()", 27, I18n.t("sample.family.focus")),
        PageFamily.callLine("actionButton.setBlur()", 27, I18n.t("sample.family.blur")),
        PageFamily.callLine("actionButton.setClick()", 27, I18n.t("sample.family.click"))
    ].join("\n")

    Column {
        spacing: 24

        KyButton {
            id: actionButton
            objectName: "subject"
            text: storyArgs.text
            variant: storyArgs.variant
            disabled: storyArgs.disabled
            onClicked: {
                if (featureStory.includesFeature("clicked"))
                    output.log(I18n.t("sample.family.clickedLog"))
            }
        }
        Row {
            spacing: 8
            MethodButton {
                objectName: "method-setFocus"
                members: ["setFocus"]
                text: "actionButton.setFocus()"
                onClicked: actionButton.setFocus()
            }
            MethodButton {
                objectName: "method-setBlur"
                members: ["setBlur"]
                text: "actionButton.setBlur()"
                onClicked: actionButton.setBlur()
            }
            MethodButton {
                objectName: "method-setClick"
                members: ["setClick"]
                text: "actionButton.setClick()"
                onClicked: actionButton.setClick()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["actionButton.activeFocus", actionButton.activeFocus]]
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
