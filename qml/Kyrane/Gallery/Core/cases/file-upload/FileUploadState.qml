import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        featureStory.includesFeature(["fieldState"])
            ? Snippet.qml("KyFileUpload", { fieldState: "error", dragLabel: I18n.t("sample.form.uploadFailed") }) : "",
        featureStory.includesFeature(["fieldState"])
            ? Snippet.qml("KyFileUpload", { fieldState: "success", dragLabel: I18n.t("sample.form.uploadDone") }) : "",
        featureStory.includesFeature(["disabled"]) ? Snippet.qml("KyFileUpload", { disabled: true }) : ""
    ].filter(line => line !== "").join("\n")

    Column {
        spacing: 12

        KyFileUpload {
            id: failed
            objectName: "sample-error"
            width: 420
            fieldState: "error"
            dragLabel: I18n.t("sample.form.uploadFailed")
            visible: featureStory.includesFeature(["fieldState"])
            Component.onCompleted: featureStory.registersFeature(failed, ["fieldState"])
        }
        KyFileUpload {
            id: done
            objectName: "sample-success"
            width: 420
            fieldState: "success"
            dragLabel: I18n.t("sample.form.uploadDone")
            visible: featureStory.includesFeature(["fieldState"])
            Component.onCompleted: featureStory.registersFeature(done, ["fieldState"])
        }
        KyFileUpload {
            id: off
            objectName: "sample-disabled"
            width: 420
            disabled: true
            visible: featureStory.includesFeature(["disabled"])
            Component.onCompleted: featureStory.registersFeature(off, ["disabled"])
        }
    }
}
