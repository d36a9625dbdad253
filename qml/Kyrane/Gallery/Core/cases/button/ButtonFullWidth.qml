import QtQuick
import QtQuick.Layouts
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property bool fullWidth: true
    }
    controls: [
        { name: "fullWidth", type: "bool" }
    ]
    code: () => [
        "ColumnLayout {",
        "    width: parent.width",
        "    " + Snippet.qml("KyButton", {
            text: I18n.t("sample.continue"),
            variant: "primary",
            fullWidth: storyArgs.fullWidth
        }),
        "}"
    ].join("\n")

    // The parent layout made visible, so that the button's span can be judged.
    Rectangle {
        id: frame

        width: parent.width
        height: layout.implicitHeight + 40
        color: "transparent"
        radius: Foundation.borderRadiusMedium
        border.width: 1
        border.color: Theme.semantic.borderBold

        Text {
            x: 12
            y: 6
            text: I18n.t("sample.parentLayout")
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.semantic.textSubtlest
        }

        ColumnLayout {
            id: layout

            x: 12
            y: 26
            width: frame.width - 24

            KyButton {
                objectName: "subject"
                text: I18n.t("sample.continue")
                variant: "primary"
                fullWidth: storyArgs.fullWidth
            }
        }
    }
}
