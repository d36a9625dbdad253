import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyInput", {
            label: I18n.t("sample.form.name"),
            required: true,
            placeholder: I18n.t("sample.form.namePlaceholder")
        }),
        Snippet.qml("KyInput", {
            label: I18n.t("sample.form.nickname"),
            min: 3,
            max: 8,
            message: I18n.t("sample.form.lengthHint")
        }),
        Snippet.qml("KyInput", {
            label: I18n.t("sample.form.email"),
            type: "email",
            error: I18n.t("sample.form.emailError")
        }),
        "",
        "// " + I18n.t("sample.form.reportNote"),
        "nameField.reportValidity()"
    ].join("\n")

    Column {
        spacing: 12

        KyInput {
            id: nameField
            objectName: "nameField"
            label: I18n.t("sample.form.name")
            required: true
            placeholder: I18n.t("sample.form.namePlaceholder")
            visible: featureStory.includesFeature(["required"])
            Component.onCompleted: featureStory.registersFeature(nameField, ["required"])
        }
        KyInput {
            id: nickField
            objectName: "nickField"
            label: I18n.t("sample.form.nickname")
            min: 3
            max: 8
            message: I18n.t("sample.form.lengthHint")
            visible: featureStory.includesFeature(["min", "max"])
            Component.onCompleted: featureStory.registersFeature(nickField, ["min", "max"])
        }
        KyInput {
            id: emailField
            objectName: "emailField"
            label: I18n.t("sample.form.email")
            type: "email"
            error: I18n.t("sample.form.emailError")
            visible: featureStory.includesFeature(["type", "error"])
            Component.onCompleted: featureStory.registersFeature(emailField, ["type", "error"])
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-nameField"
                story: featureStory
                members: ["required"]
                text: "nameField.reportValidity()"
                onClicked: nameField.reportValidity()
            }
            MethodButton {
                objectName: "method-nickField"
                story: featureStory
                members: ["min", "max"]
                text: "nickField.reportValidity()"
                onClicked: nickField.reportValidity()
            }
            MethodButton {
                objectName: "method-emailField"
                story: featureStory
                members: ["type", "error"]
                text: "emailField.reportValidity()"
                onClicked: emailField.reportValidity()
            }
        }
    }
}
