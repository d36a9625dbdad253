import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyForm {",
        "    id: profile",
        "    onSubmitted: (values) => " + PageFamily.logExpr("sample.form.submittedLog", "JSON.stringify(values)"),
        "    Column {",
        "        spacing: 12",
        "        KyInput { name: \"name\"; label: " + JSON.stringify(I18n.t("sample.form.name")) + "; required: true }",
        "        KyInput { name: \"email\"; label: " + JSON.stringify(I18n.t("sample.form.email")) + "; type: \"email\" }",
        "        KyInputNumber { name: \"age\"; label: " + JSON.stringify(I18n.t("sample.form.age")) + "; min: 0; max: 120 }",
        "        Row {",
        "            spacing: 8",
        "            KyButton { text: " + JSON.stringify(I18n.t("sample.form.submit"))
            + "; variant: \"primary\"; onClicked: profile.submit() }",
        "            KyButton { text: " + JSON.stringify(I18n.t("sample.form.reset")) + "; onClicked: profile.reset() }",
        "        }",
        "    }",
        "}"
    ].join("\n")
    imports: [I18n.t("imports.form.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.form.overview")

    Column {
        spacing: 12

        KyForm {
            id: profile
            objectName: "profile"

            onSubmitted: function(values) {
                output.log(I18n.format("sample.form.submittedLog", JSON.stringify(values)))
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
                }
                KyInputNumber {
                    objectName: "ageField"
                    name: "age"
                    label: I18n.t("sample.form.age")
                    min: 0
                    max: 120
                }
                Row {
                    spacing: 8

                    KyButton {
                        objectName: "submitButton"
                        text: I18n.t("sample.form.submit")
                        variant: "primary"
                        onClicked: profile.submit()
                    }
                    KyButton {
                        objectName: "resetButton"
                        text: I18n.t("sample.form.reset")
                        onClicked: profile.reset()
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
