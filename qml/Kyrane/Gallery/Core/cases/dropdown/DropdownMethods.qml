import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyDropdown { id: actions; title: " + JSON.stringify(I18n.t("sample.action"))
            + "; onSelected: (detail) => console.log(detail); KyButton { text: " + JSON.stringify(I18n.t("sample.dropdown.edit"))
            + "; variant: \"borderless\"; onClicked: actions.select(\"edit\") } }",
        "",
        PageFamily.callLine("actions.open()", 26, I18n.t("sample.dropdown.open")),
        PageFamily.callLine("actions.close()", 26, I18n.t("sample.dropdown.close")),
        PageFamily.callLine("actions.select(\"edit\")", 26, I18n.t("sample.dropdown.select"))
    ].join("\n")

    Column {
        spacing: 24

        KyDropdown {
            id: actions

            objectName: "subject"
            title: I18n.t("sample.action")
            onSelected: (detail) => output.log(detail)

            // Hidden on the open and close routes, so the surface opens empty there.
            KyButton {
                objectName: "item-edit"
                width: 140
                variant: "borderless"
                text: I18n.t("sample.dropdown.edit")
                visible: featureStory.includesFeature(["select"])
                onClicked: actions.select("edit")
            }
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-open"
                story: featureStory
                members: ["open"]
                text: "actions.open()"
                onClicked: actions.open()
            }
            MethodButton {
                objectName: "method-close"
                story: featureStory
                members: ["close"]
                text: "actions.close()"
                onClicked: actions.close()
            }
            MethodButton {
                objectName: "method-select"
                story: featureStory
                members: ["select"]
                text: "actions.select(\"edit\")"
                onClicked: actions.select("edit")
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["actions.isOpen", actions.isOpen]]
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
