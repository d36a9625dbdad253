import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyButton {",
        "    text: " + JSON.stringify(I18n.t("sample.add")),
        "    variant: \"primary\"",
        "    onClicked: " + PageFamily.inlineConsoleCall(I18n.t("sample.addLog"), "quantity.text"),
        "    Rectangle {",
        "        width: 44; height: 22; radius: 3",
        "        color: Theme.semantic.backgroundDefault",
        "        TextInput {",
        "            id: quantity",
        "            anchors.fill: parent",
        "            text: \"1\"",
        "            horizontalAlignment: TextInput.AlignHCenter",
        "            verticalAlignment: TextInput.AlignVCenter",
        "            selectByMouse: true",
        "            font.pixelSize: 12",
        "            color: Theme.semantic.textDefault",
        "            validator: IntValidator { bottom: 1; top: 99 }",
        "        }",
        "    }",
        "}",
        "",
        "KyButton {",
        "    id: upload",
        "    property real progress: 0",
        "    text: uploading.running ? " + JSON.stringify(I18n.t("sample.uploading")) + " : "
            + JSON.stringify(I18n.t("sample.upload")),
        "    variant: \"primary\"",
        "    onClicked: uploading.restart()",
        "    NumberAnimation {",
        "        id: uploading",
        "        target: upload; property: \"progress\"",
        "        from: 0; to: 1; duration: 1500",
        "        onFinished: " + PageFamily.consoleCall(I18n.t("sample.uploadDone"), []),
        "    }",
        "    Rectangle {",
        "        width: 72; height: 6; radius: 3",
        "        color: Theme.semantic.backgroundBrandContrastSubtle",
        "        Rectangle {",
        "            width: parent.width * upload.progress; height: parent.height; radius: 3",
        "            color: Theme.semantic.textInvert",
        "        }",
        "    }",
        "    Text {",
        "        text: Math.round(upload.progress * 100) + \"%\"",
        "        font.pixelSize: 11",
        "        color: Theme.semantic.textInvert",
        "    }",
        "}",
        "",
        "KyButton {",
        "    id: colorButton",
        "    property var swatches: [\"#5a2a82\", \"#e23b31\", \"#1677ff\", \"#2f9e44\"]",
        "    property int index: 0",
        "    text: " + JSON.stringify(I18n.t("sample.color")),
        "    onClicked: {",
        "        index = (index + 1) % swatches.length",
        "        " + PageFamily.logExpr("sample.colorLog", "swatches[index]"),
        "    }",
        "    Rectangle {",
        "        width: 16; height: 16; radius: 3",
        "        color: colorButton.swatches[colorButton.index]",
        "        border.width: 1; border.color: Theme.semantic.borderSubtle",
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        Row {
            spacing: 8

            KyButton {
                objectName: "addButton"
                text: I18n.t("sample.add")
                variant: "primary"
                onClicked: output.log(I18n.format("sample.addLog", quantity.text))

                Rectangle {
                    width: 44
                    height: 22
                    radius: 3
                    color: Theme.semantic.backgroundDefault

                    TextInput {
                        id: quantity
                        objectName: "quantity"
                        anchors.fill: parent
                        text: "1"
                        horizontalAlignment: TextInput.AlignHCenter
                        verticalAlignment: TextInput.AlignVCenter
                        selectByMouse: true
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Theme.semantic.textDefault
                        validator: IntValidator { bottom: 1; top: 99 }
                    }
                }
            }
            KyButton {
                id: upload
                objectName: "uploadButton"

                property real progress: 0

                text: uploading.running ? I18n.t("sample.uploading") : I18n.t("sample.upload")
                variant: "primary"
                onClicked: uploading.restart()

                NumberAnimation {
                    id: uploading
                    target: upload
                    property: "progress"
                    from: 0
                    to: 1
                    duration: 1500
                    onFinished: output.log(I18n.t("sample.uploadDone"))
                }
                Rectangle {
                    width: 72
                    height: 6
                    radius: 3
                    color: Theme.semantic.backgroundBrandContrastSubtle

                    Rectangle {
                        width: parent.width * upload.progress
                        height: parent.height
                        radius: 3
                        color: Theme.semantic.textInvert
                    }
                }
                Text {
                    text: Math.round(upload.progress * 100) + "%"
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.semantic.textInvert
                }
            }
            KyButton {
                id: colorButton
                objectName: "colorButton"

                property var swatches: ["#5a2a82", "#e23b31", "#1677ff", "#2f9e44"]
                property int index: 0

                text: I18n.t("sample.color")
                onClicked: {
                    colorButton.index = (colorButton.index + 1) % colorButton.swatches.length
                    output.log(I18n.format("sample.colorLog", colorButton.swatches[colorButton.index]))
                }

                Rectangle {
                    width: 16
                    height: 16
                    radius: 3
                    color: colorButton.swatches[colorButton.index]
                    border.width: 1
                    border.color: Theme.semantic.borderSubtle
                }
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
