import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => Snippet.qml("KyTextarea", {
        counter: true,
        max: 80,
        rows: 3,
        placeholder: I18n.t("sample.form.bioPlaceholder")
    })

    KyTextarea {
        id: featureTarget0
        objectName: "subject"
        width: 360
        counter: true
        max: 80
        rows: 3
        placeholder: I18n.t("sample.form.bioPlaceholder")
        Component.onCompleted: featureStory.registersFeature(featureTarget0, ["counter", "max"])
    }
}
