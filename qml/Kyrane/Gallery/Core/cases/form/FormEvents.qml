import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyForm {",
        "    id: contact",
        "    onSubmitted: (values) => " + PageFamily.logExpr("sample.form.submittedLog", "JSON.stringify(values)"),
        "    onInvalid: (fields) => " + PageFamily.logExpr("sample.form.invalidLog",
                                                           "fields.map((field) => field.name).join(\", \")"),
        "    onDidReset: " + PageFamily.consoleCall(I18n.t("sample.form.resetLog"), []),
        "    Column {",
        "        spacing: 12",
        "        KyInput { name: \"name\"; label: " + JSON.stringify(I18n.t("sample.form.name")) + "; required: true }",
        "        KyInput { name: \"email\"; label: " + JSON.stringify(I18n.t("sample.form.email"))
            + "; type: \"email\"; required: true }",
        "        Row {",
        "            spacing: 8",
        "            KyButton { text: " + JSON.stringify(I18n.t("sample.form.submit"))
            + "; variant: \"primary\"; onClicked: contact.submit() }",
        "            KyButton { text: " + JSON.stringify(I18n.t("sample.form.reset")) + "; onClicked: contact.reset() }",
        "        }",
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyForm {
            id: contact
            objectName: "contact"

            onSubmitted: function(values) {
                if (featureStory.includesFeature("submitted"))
                    output.log(I18n.format("sample.form.submittedLog", JSON.stringify(values)))
            }
            onInvalid: function(fields) {
                if (featureStory.includesFeature("invalid"))
                    output.log(I18n.format("sample.form.invalidLog", fields.map((field) => field.name).join(", ")))
            }
            onDidReset: {
                if (featureStory.includesFeature("didReset"))
                    output.log(I18n.t("sample.form.resetLog"))
            }

            Column {
                spacing: 12

                KyInput {
                    objectName: "nameField"
                    name: "name"
                    label: I18n.t("sample.form.name")
                    required: true
                }
                KyInput {
                    objectName: "emailField"
                    name: "email"
                    label: I18n.t("sample.form.email")
                    type: "email"
                    required: true
                }
                Row {
                    spacing: 8

                    KyButton {
                        objectName: "submitButton"
                        text: I18n.t("sample.form.submit")
                        variant: "primary"
                        onClicked: contact.submit()
                    }
                    KyButton {
                        objectName: "resetButton"
                        text: I18n.t("sample.form.reset")
                        onClicked: contact.reset()
                    }
                }
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
