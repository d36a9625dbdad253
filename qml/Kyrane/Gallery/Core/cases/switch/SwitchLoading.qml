import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KySwitch {",
        "    id: sync",
        "    label: " + JSON.stringify(I18n.t("sample.form.sync")),
        "    onChanged: (checked) => { loading = true; saveTimer.restart() }",
        "}",
        "Timer { id: saveTimer; interval: 1500; onTriggered: sync.loading = false }"
    ].join("\n")

    Column {
        spacing: 12

        KySwitch {
            id: sync
            objectName: "sync"
            label: I18n.t("sample.form.sync")
            // The switch ignores every flip while loading, so no second save starts meanwhile.
            onChanged: {
                sync.loading = true
                saveTimer.restart()
            }
        }
        KySwitch {
            label: I18n.t("sample.form.loading")
            checked: true
            loading: true
        }
        KySwitch {
            label: I18n.t("sample.form.loading")
            loading: true
            size: "small"
        }
    }
    Timer {
        id: saveTimer
        objectName: "saveTimer"
        interval: 1500
        onTriggered: sync.loading = false
    }
}
