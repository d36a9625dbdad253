import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyProgressCircular {",
        "    id: upload",
        "    size: \"small\"",
        "    onChanged: (percent) => " + PageFamily.logExpr("sample.progressChangedLog", "percent"),
        "}",
        "",
        PageFamily.callLine("upload.percent += 25", 30, I18n.t("sample.methods.bump")),
        PageFamily.callLine("upload.getValue()", 30, I18n.t("sample.methods.getValue"))
    ].join("\n")

    Column {
        spacing: 12

        Row {
            spacing: 16

            KyProgressCircular {
                id: upload

                objectName: "upload"
                size: "small"
                onChanged: (percent) => {
                    if (featureStory.includesFeature("changed"))
                        output.log(I18n.format("sample.progressChangedLog", percent))
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                MethodButton {
                    objectName: "method-getValue"
                    members: ["getValue"]
                    variant: "default"
                    text: "upload.getValue()"
                    onClicked: output.log(PageFamily.resultLine("getValue", upload.getValue()))
                }
                Row {
                    spacing: 8

                    MethodButton {
                        objectName: "method-bump"
                        text: "upload.percent += 25"
                        onClicked: upload.percent += 25
                    }
                    MethodButton {
                        objectName: "method-reset"
                        text: "upload.percent = 0"
                        onClicked: upload.percent = 0
                    }
                }
                ReadBackLine {
                    objectName: "readback"
                    terms: [["upload.getValue()", upload.getValue()]]
                }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
