import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyModelessGroup {",
        "    width: 520; height: 280",
        "    KyModeless {",
        "        name: \"notes\"; title: " + JSON.stringify(I18n.t("sample.modeless.notes"))
            + "; open: true; x: 24; y: 24; width: 260; height: 160",
        "        isDraggable: true; resizable: true; closable: true; minimizable: true; maximizable: true",
        "        onClosed: (detail) => " + PageFamily.logExpr("sample.modeless.closedLog", "detail.id"),
        "        onStatusChanged: (detail) => " + PageFamily.logExpr("sample.modeless.statusLog", "detail.id", "detail.status"),
        "        onPositionChanged: (detail) => " + PageFamily.logExpr("sample.modeless.positionLog", "detail.left", "detail.top"),
        "        " + Snippet.qml("Text", { text: I18n.t("sample.modeless.notesBody") }),
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        Rectangle {
            width: 520
            height: 280
            color: "transparent"
            border.width: 1
            border.color: Theme.semantic.borderSubtlest

            KyModelessGroup {
                id: group

                objectName: "group"
                anchors.fill: parent

                KyModeless {
                    objectName: "notes"
                    name: "notes"
                    title: I18n.t("sample.modeless.notes")
                    open: true
                    x: 24
                    y: 24
                    width: 260
                    height: 160
                    isDraggable: true
                    resizable: true
                    closable: true
                    minimizable: true
                    maximizable: true
                    onClosed: (detail) => {
                        if (featureStory.includesFeature("closed"))
                            output.log(I18n.format("sample.modeless.closedLog", detail.id))
                    }
                    onStatusChanged: (detail) => {
                        if (featureStory.includesFeature("statusChanged"))
                            output.log(I18n.format("sample.modeless.statusLog", detail.id, detail.status))
                    }
                    onPositionChanged: (detail) => {
                        if (featureStory.includesFeature("positionChanged"))
                            output.log(I18n.format("sample.modeless.positionLog", String(detail.left), String(detail.top)))
                    }

                    Text {
                        width: parent ? parent.width : implicitWidth
                        wrapMode: Text.WordWrap
                        text: I18n.t("sample.modeless.notesBody")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.modeless.contentTextEnabled
                    }
                }
            }
        }
        ConsoleBox {
            id: output
        }
    }
}
