import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => ["default", "warning", "error", "success"].map(tone => Snippet.qml("KyInput", {
        value: tone,
        status: tone === "default" ? undefined : tone
    })).join("\n")

    Column {
        spacing: 12

        KyInput {
            objectName: "sample-default"
            value: "default"
        }
        KyInput {
            objectName: "sample-warning"
            value: "warning"
            status: "warning"
        }
        KyInput {
            objectName: "sample-error"
            value: "error"
            status: "error"
        }
        KyInput {
            objectName: "sample-success"
            value: "success"
            status: "success"
        }
    }
}
