import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    readonly property var numbers: [12, 18, 9, 22, 15, 27, 19, 31]
    readonly property var candles: [[10, 14, 9, 13], [13, 15, 11, 12], [12, 16, 12, 15], [15, 15, 10, 11]]
    // The stock example belongs to the colour-scheme route alone.
    readonly property bool stock: featureStory.focusMember === "setStockColorScheme"

    function line(call, spaces, comment) {
        return call + " ".repeat(spaces) + "// " + comment
    }

    code: () => [
        "KySparklineChart { id: feed; width: 160; height: 40; stream: true; showValue: true; type: "
            + JSON.stringify(featureStory.stock ? "stock" : "line") + "; values: "
            + JSON.stringify(featureStory.stock ? featureStory.candles : featureStory.numbers) + " }",
        "",
        featureStory.line("feed.addValue(25)", 20, I18n.t("sample.sparkline.addValue")),
        featureStory.line("feed.updateValue(0, 5)", 15, I18n.t("sample.sparkline.updateValue")),
        featureStory.line("feed.removeValue(feed.series.length - 1)", 3, I18n.t("sample.sparkline.removeValue")),
        featureStory.line("feed.setActiveIndex(2)", 15, I18n.t("sample.sparkline.setActiveIndex")),
        featureStory.line("console.log(feed.getValues().join(\", \"))", 3, I18n.t("sample.sparkline.getValues")),
        featureStory.line("feed.setStockColorScheme(\"kr\")", 8, "stock: up red, down blue")
    ].join("\n")

    Column {
        spacing: 24

        Item {
            width: 160
            height: 56

            KySparklineChart {
                id: feed

                objectName: "chart"
                y: 16
                width: 160
                height: 40
                stream: true
                showValue: true
                type: featureStory.stock ? "stock" : "line"
                values: featureStory.stock ? featureStory.candles : featureStory.numbers
            }
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-addValue"
                members: ["addValue"]
                text: "feed.addValue(25)"
                onClicked: feed.addValue(25)
            }
            MethodButton {
                objectName: "method-updateValue"
                members: ["updateValue"]
                text: "feed.updateValue(0, 5)"
                onClicked: feed.updateValue(0, 5)
            }
            MethodButton {
                objectName: "method-removeValue"
                members: ["removeValue"]
                text: "feed.removeValue(feed.series.length - 1)"
                onClicked: feed.removeValue(feed.series.length - 1)
            }
            MethodButton {
                objectName: "method-setActiveIndex"
                members: ["setActiveIndex"]
                text: "feed.setActiveIndex(2)"
                onClicked: feed.setActiveIndex(2)
            }
            MethodButton {
                objectName: "method-getValues"
                members: ["getValues"]
                text: "console.log(feed.getValues().join(\", \"))"
                onClicked: output.log(feed.getValues().join(", "))
            }
            MethodButton {
                objectName: "method-setStockColorScheme"
                members: ["setStockColorScheme"]
                text: "feed.setStockColorScheme(\"kr\")"
                onClicked: {
                    feed.setStockColorScheme("kr")
                    output.log("stockColorScheme: " + feed.stockColorScheme)
                }
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["feed.series.length", feed.series.length], ["feed.activeIndex", feed.activeIndex]]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
