import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyDatepicker", { year: "2026", month: "10", day: "9", disabled: true }),
        Snippet.qml("KyDatepicker", { year: "2026", month: "10", day: "9", readonly: true }),
        Snippet.qml("KyDatepicker", { id: Snippet.raw("due"), label: I18n.t("sample.form.dueDate"), required: true }),
        "",
        "due.reportValidity()"
    ].join("\n")

    Column {
        spacing: 12

        KyDatepicker {
            id: featureTarget0
            objectName: "sample-disabled"
            year: "2026"
            month: "10"
            day: "9"
            disabled: true
            visible: featureStory.includesFeature(["disabled"])
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])
        }
        KyDatepicker {
            id: featureTarget1
            objectName: "sample-readonly"
            year: "2026"
            month: "10"
            day: "9"
            readonly: true
            visible: featureStory.includesFeature(["readonly"])
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["readonly"])
        }
        KyDatepicker {
            id: due
            objectName: "due"
            label: I18n.t("sample.form.dueDate")
            required: true
            visible: featureStory.includesFeature(["required"])
            Component.onCompleted: featureStory.registersFeature(due, ["required"])
        }
        MethodButton {
            objectName: "method-reportValidity"
            story: featureStory
            members: ["required"]
            text: "due.reportValidity()"
            onClicked: due.reportValidity()
        }
    }
}
