import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        Snippet.qml("KyDatepicker", { mode: "day", year: "2026", month: "10", day: "9" }),
        Snippet.qml("KyDatepicker", { mode: "month", format: "yyyy-MM", year: "2026", month: "10", day: "1" }),
        Snippet.qml("KyDatepicker", { mode: "year", format: "yyyy", year: "2026", month: "1", day: "1" })
    ].join("\n")

    Column {
        spacing: 12

        KyDatepicker {
            objectName: "sample-day"
            mode: "day"
            year: "2026"
            month: "10"
            day: "9"
        }
        KyDatepicker {
            objectName: "sample-month"
            mode: "month"
            format: "yyyy-MM"
            year: "2026"
            month: "10"
            day: "1"
        }
        KyDatepicker {
            objectName: "sample-year"
            mode: "year"
            format: "yyyy"
            year: "2026"
            month: "1"
            day: "1"
        }
    }
}
