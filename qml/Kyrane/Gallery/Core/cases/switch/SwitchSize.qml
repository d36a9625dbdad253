import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        Snippet.qml("KySwitch", { label: I18n.t("sample.form.notifications"), checked: true }),
        Snippet.qml("KySwitch", { label: I18n.t("sample.form.notifications"), checked: true, size: "small" })
    ].join("\n")

    Column {
        spacing: 12

        KySwitch {
            objectName: "medium"
            label: I18n.t("sample.form.notifications")
            checked: true
        }
        KySwitch {
            objectName: "small"
            label: I18n.t("sample.form.notifications")
            checked: true
            size: "small"
        }
    }
}
