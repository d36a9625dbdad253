import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => Snippet.qml("KyColorpicker", {
        inline: true,
        value: "#ff7a00",
        onChanged: Snippet.raw("(detail) => console.log(detail.value)")
    })

    Column {
        spacing: 12

        KyColorpicker {
            objectName: "subject"
            inline: true
            value: "#ff7a00"
            onChanged: (detail) => output.log(detail.value)
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
