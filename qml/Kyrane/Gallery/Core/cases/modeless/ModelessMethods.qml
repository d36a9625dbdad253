import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyModelessGroup { id: group; width: 520; height: 280; KyModeless { id: notes; name: \"notes\"; title: "
            + JSON.stringify(I18n.t("sample.modeless.notes"))
            + "; open: true; x: 24; y: 24; isDraggable: true; minimizable: true; maximizable: true; closable: true; "
            + Snippet.qml("Text", { text: I18n.t("sample.modeless.notesBody") }) + " } }",
        "",
        "group.create(\"report\", " + JSON.stringify(I18n.t("sample.modeless.created")) + ", "
            + JSON.stringify(I18n.t("sample.modeless.createdBody")) + ", { left: 240, top: 60, resizable: true })   // "
            + I18n.t("sample.modeless.create"),
        "group.updateTitle(\"report\", " + JSON.stringify(I18n.t("sample.modeless.newTitle")) + ")        // "
            + I18n.t("sample.modeless.updateTitle"),
        "group.updateContent(\"report\", " + JSON.stringify(I18n.t("sample.modeless.newBody")) + ")   // "
            + I18n.t("sample.modeless.updateContent"),
        PageFamily.callLine("group.close(\"report\")", 42, I18n.t("sample.modeless.close")),
        PageFamily.callLine("group.closeAll()", 42, I18n.t("sample.modeless.closeAll")),
        PageFamily.callLine("notes.setMinimum()", 42, I18n.t("sample.modeless.setMinimum")),
        PageFamily.callLine("notes.setMaximum()", 42, I18n.t("sample.modeless.setMaximum")),
        PageFamily.callLine("notes.setRestore()", 42, I18n.t("sample.modeless.setRestore")),
        PageFamily.callLine("notes.setOpen()", 42, I18n.t("sample.modeless.setOpen"))
    ].join("\n")

    Column {
        spacing: 24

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
                    id: notes

                    objectName: "notes"
                    name: "notes"
                    title: I18n.t("sample.modeless.notes")
                    open: true
                    x: 24
                    y: 24
                    isDraggable: true
                    minimizable: true
                    maximizable: true
                    closable: true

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
        Flow {
            width: 520
            spacing: 8

            MethodButton {
                objectName: "method-create"
                members: ["create"]
                text: "group.create(\"report\", …)"
                onClicked: group.create("report", I18n.t("sample.modeless.created"),
                                                     I18n.t("sample.modeless.createdBody"),
                                                     { left: 240, top: 60, resizable: true })
            }
            MethodButton {
                objectName: "method-updateTitle"
                members: ["updateTitle"]
                text: "group.updateTitle(\"report\", …)"
                onClicked: group.updateTitle("report", I18n.t("sample.modeless.newTitle"))
            }
            MethodButton {
                objectName: "method-updateContent"
                members: ["updateContent"]
                text: "group.updateContent(\"report\", …)"
                onClicked: group.updateContent("report", I18n.t("sample.modeless.newBody"))
            }
            MethodButton {
                objectName: "method-close"
                members: ["close"]
                text: "group.close(\"report\")"
                onClicked: group.close("report")
            }
            MethodButton {
                objectName: "method-closeAll"
                members: ["closeAll"]
                text: "group.closeAll()"
                onClicked: group.closeAll()
            }
            MethodButton {
                objectName: "method-setMinimum"
                members: ["setMinimum"]
                text: "notes.setMinimum()"
                onClicked: notes.setMinimum()
            }
            MethodButton {
                objectName: "method-setMaximum"
                members: ["setMaximum"]
                text: "notes.setMaximum()"
                onClicked: notes.setMaximum()
            }
            MethodButton {
                objectName: "method-setRestore"
                members: ["setRestore"]
                text: "notes.setRestore()"
                onClicked: notes.setRestore()
            }
            MethodButton {
                objectName: "method-setOpen"
                members: ["setOpen"]
                text: "notes.setOpen()"
                onClicked: notes.setOpen()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["group.windows().length", group.windowList.length],
                    ["notes.windowStatus", notes.windowStatus]]
        }
    }
}
