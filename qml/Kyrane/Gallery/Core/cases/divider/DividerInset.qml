import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property bool inset: true
    }
    controls: [
        { name: "inset", type: "bool" }
    ]
    code: () => Snippet.qml("KyDivider", {
        width: Snippet.raw("parent.width"),
        inset: storyArgs.inset
    })

    Rectangle {
        objectName: "frame"
        width: 320
        height: column.implicitHeight
        color: "transparent"
        border.width: 1
        border.color: Theme.semantic.borderBold

        Column {
            id: column

            width: parent.width

            RuleText {
                leftPadding: 12
                topPadding: 8
                text: I18n.t("sample.above")
            }
            KyDivider {
                objectName: "subject"
                width: parent.width
                inset: storyArgs.inset
            }
            RuleText {
                leftPadding: 12
                bottomPadding: 8
                text: I18n.t("sample.below")
            }
        }
    }
}
