import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => Snippet.qml("KyEmpty", { width: 320, text: I18n.t("sample.noResults") },
                            Snippet.qml("KyButton", { text: I18n.t("sample.clearFilters"), variant: "primary", size: "small" }))

    KyEmpty {
        objectName: "subject"
        width: 320
        text: I18n.t("sample.noResults")

        KyButton {
            objectName: "clear-filters"
            text: I18n.t("sample.clearFilters")
            variant: "primary"
            size: "small"
        }
    }
}
