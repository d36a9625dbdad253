import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyForm {",
        "    id: signUp",
        "    Column {",
        "        spacing: 12",
        "        KyInput { name: \"user\"; label: " + JSON.stringify(I18n.t("sample.form.nickname"))
            + "; required: true; min: 3 }",
        "        KyInput { name: \"password\"; label: " + JSON.stringify(I18n.t("sample.form.password"))
            + "; variant: \"password\"; required: true; min: 8 }",
        "        KyTextarea { name: \"bio\"; label: " + JSON.stringify(I18n.t("sample.form.bio"))
            + "; rows: 2; max: 60; counter: true }",
        "    }",
        "}",
        "",
        PageFamily.callLine("signUp.reportValidity()", 26, I18n.t("sample.form.methods.formReportValidity")),
        PageFamily.callLine("signUp.checkValidity()", 26, I18n.t("sample.form.methods.formCheckValidity"))
    ].join("\n")

    Column {
        spacing: 12

        KyForm {
            id: signUp
            objectName: "signUp"

            Column {
                spacing: 12

                KyInput {
                    objectName: "userField"
                    name: "user"
                    label: I18n.t("sample.form.nickname")
                    required: true
                    min: 3
                }
                KyInput {
                    objectName: "passwordField"
                    name: "password"
                    label: I18n.t("sample.form.password")
                    variant: "password"
                    required: true
                    min: 8
                }
                KyTextarea {
                    objectName: "bioField"
                    name: "bio"
                    label: I18n.t("sample.form.bio")
                    rows: 2
                    max: 60
                    counter: true
                }
            }
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-reportValidity"
                text: "signUp.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", signUp.reportValidity()))
            }
            MethodButton {
                objectName: "method-checkValidity"
                text: "signUp.checkValidity()"
                onClicked: output.log(PageFamily.resultLine("checkValidity", signUp.checkValidity()))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
