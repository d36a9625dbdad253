import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string format: "dd/MM/yyyy"
    }
    controls: [
        { name: "format", type: "select", options: ["yyyy-MM-dd", "dd/MM/yyyy", "MM-dd-yyyy", "yyyy.MM.dd", "yy-MM-dd"] }
    ]
    code: () => Snippet.qml("KyDatepicker", { format: storyArgs.format, year: "2026", month: "10", day: "9" })

    KyDatepicker {
        id: subject

        objectName: "subject"
        format: storyArgs.format
        year: "2026"
        month: "10"
        day: "9"
        // A field keeps the text it shows; the page writes the date again in the new format.
        onFormatChanged: subject.applyDate(subject.datetime)
    }
}
