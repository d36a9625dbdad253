import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property bool disabled: false
    }
    controls: [
        { name: "disabled", type: "bool" }
    ]
    code: () => [
        "Row {",
        "    spacing: 16",
        "    " + Snippet.qml("KyLabel", {
            value: I18n.t("sample.action"),
            target: Snippet.raw("saveButton"),
            disabled: PageFamily.whenTrue(storyArgs.disabled)
        }),
        "    " + Snippet.qml("KyButton", {
            id: Snippet.raw("saveButton"),
            text: I18n.t("sample.save"),
            variant: "primary"
        }),
        "}"
    ].join("\n")

    Row {
        spacing: 16

        KyLabel {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            value: I18n.t("sample.action")
            target: saveButton
            disabled: storyArgs.disabled
        }

        KyButton {
            id: saveButton

            objectName: "button"
            text: I18n.t("sample.save")
            variant: "primary"
        }
    }
}
