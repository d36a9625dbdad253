import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        Snippet.qml("KyColorpicker", { value: "#1e90ff", showText: true }),
        Snippet.qml("KyColorpicker", { value: "#1e90ff", format: "rgb", showText: true }),
        Snippet.qml("KyColorpicker", { value: "#1e90ff", format: "hsb", showText: true })
    ].join("\n")

    Column {
        spacing: 12

        KyColorpicker {
            objectName: "sample-hex"
            value: "#1e90ff"
            showText: true
        }
        KyColorpicker {
            objectName: "sample-rgb"
            value: "#1e90ff"
            format: "rgb"
            showText: true
        }
        KyColorpicker {
            objectName: "sample-hsb"
            value: "#1e90ff"
            format: "hsb"
            showText: true
        }
    }
}
