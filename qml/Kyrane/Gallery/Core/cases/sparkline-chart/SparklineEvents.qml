import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    function logExpr(key) {
        return PageFamily.consoleCall(I18n.t(key), Array.prototype.slice.call(arguments, 1))
    }

    code: () => [
        "KySparklineChart {",
        "    id: trend",
        "    width: 160; height: 40",
        "    showPoints: true",
        "    values: [12, 18, 9, 22, 15, 27]",
        "    onPointFocused: (detail) => " + featureStory.logExpr("sample.sparkline.focusedLog", "detail.index", "detail.value"),
        "    onPointSelected: (detail) => " + featureStory.logExpr("sample.sparkline.selectedLog", "detail.index", "detail.value"),
        "    onValueAdded: (detail) => " + featureStory.logExpr("sample.sparkline.addedLog", "detail.value"),
        "    onValueUpdated: (detail) => console.log(JSON.stringify(detail))",
        "    onValueRemoved: (detail) => console.log(JSON.stringify(detail))",
        "}",
        "KyButton { text: " + JSON.stringify(I18n.t("sample.sparkline.addRandom"))
            + "; onClicked: trend.addValue(Math.round(Math.random() * 30)) }",
        "KyButton { text: \"updateValue(0, 5)\"; onClicked: trend.updateValue(0, 5) }",
        "KyButton { text: \"removeValue(0)\"; onClicked: trend.removeValue(0) }"
    ].join("\n")

    Column {
        spacing: 12

        Item {
            width: 160
            height: 56

            KySparklineChart {
                id: trend

                objectName: "chart"
                y: 16
                width: 160
                height: 40
                showPoints: true
                values: [12, 18, 9, 22, 15, 27]
                onPointFocused: (detail) => {
                    if (featureStory.includesFeature("pointFocused"))
                        output.log(I18n.format("sample.sparkline.focusedLog", detail.index, detail.value))
                }
                onPointSelected: (detail) => {
                    if (featureStory.includesFeature("pointSelected"))
                        output.log(I18n.format("sample.sparkline.selectedLog", detail.index, detail.value))
                }
                onValueAdded: (detail) => {
                    if (featureStory.includesFeature("valueAdded"))
                        output.log(I18n.format("sample.sparkline.addedLog", detail.value))
                }
                onValueUpdated: (detail) => {
                    if (featureStory.includesFeature("valueUpdated"))
                        output.log("valueUpdated: " + JSON.stringify(detail))
                }
                onValueRemoved: (detail) => {
                    if (featureStory.includesFeature("valueRemoved"))
                        output.log("valueRemoved: " + JSON.stringify(detail))
                }
            }
        }
        Row {
            spacing: 8

            KyButton {
                objectName: "add"
                visible: featureStory.includesFeature("valueAdded")
                text: I18n.t("sample.sparkline.addRandom")
                onClicked: trend.addValue(Math.round(Math.random() * 30))
            }
            KyButton {
                objectName: "update"
                visible: featureStory.includesFeature("valueUpdated")
                text: "updateValue(0, 5)"
                onClicked: trend.updateValue(0, 5)
            }
            KyButton {
                objectName: "remove"
                visible: featureStory.includesFeature("valueRemoved")
                text: "removeValue(0)"
                onClicked: trend.removeValue(0)
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
