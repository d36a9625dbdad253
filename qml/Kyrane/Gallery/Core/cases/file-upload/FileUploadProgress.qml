import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    // The host's side: file id -> percentage sent so far.
    property var uploading: Object.create(null)

    function tick() {
        let moving = false
        for (const id in story.uploading) {
            const value = story.uploading[id]
            if (value >= 100)
                continue
            moving = true
            const next = value + 10
            story.uploading[id] = next
            if (next >= 100)
                upload.setProgress(id, 100, id === "f2" ? "error" : "success")
            else
                upload.setProgress(id, next)
        }
        if (!moving)
            ticker.stop()
    }

    code: () => [
        "KyFileUpload {",
        "    id: upload",
        "    multiple: true",
        PageFamily.callLine("    onSelected: (detail) => detail.files.forEach((file) => startUpload(file.id))", 0,
                            I18n.t("sample.form.yourUploader")),
        "}",
        "",
        PageFamily.callLine("upload.setProgress(id, 40)", 43, I18n.t("sample.form.methods.progress")),
        PageFamily.callLine("upload.setProgress(id, 100, \"success\")", 42, I18n.t("sample.form.methods.progressDone")),
        PageFamily.callLine("upload.setProgress(id, 10, \"error\")", 42, I18n.t("sample.form.methods.progressError"))
    ].join("\n")

    Timer {
        id: ticker
        objectName: "ticker"
        interval: 120
        repeat: true
        onTriggered: story.tick()
    }

    Column {
        spacing: 12

        KyFileUpload {
            id: upload
            objectName: "upload"
            width: 420
            multiple: true
            onSelected: function(detail) {
                for (const file of detail.files)
                    story.uploading[file.id] = 0
                ticker.start()
            }
        }
        KyButton {
            objectName: "upload-samples"
            variant: "secondary"
            size: "small"
            text: I18n.t("sample.form.addSampleFiles")
            onClicked: upload.addFiles([Qt.resolvedUrl("../pdf-viewer/docs/quarterly-report.pdf"),
                                        Qt.resolvedUrl("../avatar/portrait.svg")])
        }
    }
}
