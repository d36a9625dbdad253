import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        Snippet.qml("KyDatepicker", { label: I18n.t("sample.form.birthday"), year: "2026", month: "10", day: "9" }),
        Snippet.qml("KyDatepicker", { label: I18n.t("sample.form.appointment"), variant: "datetime", year: "2026",
                                      month: "10", day: "9", hour: "14", minute: "30" }),
        Snippet.qml("KyDatepicker", { label: I18n.t("sample.form.period"), variant: "range" }),
        Snippet.qml("KyDatepicker", { label: I18n.t("sample.form.alarm"), variant: "time", hour: "7", minute: "0" })
    ].join("\n")

    Column {
        spacing: 12

        KyDatepicker {
            objectName: "sample-date"
            label: I18n.t("sample.form.birthday")
            year: "2026"
            month: "10"
            day: "9"
        }
        KyDatepicker {
            objectName: "sample-datetime"
            label: I18n.t("sample.form.appointment")
            variant: "datetime"
            year: "2026"
            month: "10"
            day: "9"
            hour: "14"
            minute: "30"
        }
        KyDatepicker {
            objectName: "sample-range"
            label: I18n.t("sample.form.period")
            variant: "range"
        }
        KyDatepicker {
            objectName: "sample-time"
            label: I18n.t("sample.form.alarm")
            variant: "time"
            hour: "7"
            minute: "0"
        }
    }
}
