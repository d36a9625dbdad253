import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property string description: I18n.t("sample.loading")
    }
    controls: [
        { name: "description", type: "text" }
    ]
    code: () => "KySpinner {\n"
                + "    size: \"large\"\n"
                + "    description: " + JSON.stringify(storyArgs.description) + "\n"
                + "    KyButton { text: " + JSON.stringify(I18n.t("sample.cancel")) + "; size: \"small\"; variant: \"borderless\" }\n"
                + "}"

    KySpinner {
        objectName: "subject"
        size: "large"
        description: storyArgs.description

        KyButton {
            objectName: "cancel"
            text: I18n.t("sample.cancel")
            size: "small"
            variant: "borderless"
        }
    }
}
