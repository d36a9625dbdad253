import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var numbers: [12, 18, 9, 22, 15, 27, 19, 31, 24, 28]
    readonly property var candles: [[10, 14, 9, 13], [13, 15, 11, 12], [12, 16, 12, 15], [15, 15, 10, 11],
                                    [11, 14, 10, 14], [14, 18, 13, 17]]
    readonly property var pieValues: [40, 25, 20, 15]

    code: () => [
        "KySparklineChart { type: \"line\"; curved: true; showPoints: true; values: " + JSON.stringify(story.numbers) + " }",
        "KySparklineChart { type: \"area\"; values: " + JSON.stringify(story.numbers) + " }",
        "KySparklineChart { type: \"column\"; referenceLine: \"20\"; values: " + JSON.stringify(story.numbers) + " }",
        "KySparklineChart { type: \"pie\"; width: 40; height: 40; values: [40, 25, 20, 15] }",
        "KySparklineChart { type: \"stock\"; values: " + JSON.stringify(story.candles) + " }"
    ].join("\n")

    component Caption: Text {
        textFormat: Text.PlainText
        font.family: Theme.monoFontFamily
        font.pixelSize: 11
        color: Theme.semantic.textSubtle
    }

    Flow {
        width: 560
        spacing: 24

        Column {
            spacing: 4

            KySparklineChart {
                objectName: "line"
                type: "line"
                curved: true
                showPoints: true
                values: story.numbers
            }
            Caption {
                text: "line"
            }
        }
        Column {
            spacing: 4

            KySparklineChart {
                objectName: "area"
                type: "area"
                values: story.numbers
            }
            Caption {
                text: "area"
            }
        }
        Column {
            spacing: 4

            KySparklineChart {
                objectName: "column"
                type: "column"
                referenceLine: "20"
                values: story.numbers
            }
            Caption {
                text: "column"
            }
        }
        Column {
            spacing: 4

            KySparklineChart {
                objectName: "pie"
                type: "pie"
                width: 40
                height: 40
                values: story.pieValues
            }
            Caption {
                text: "pie"
            }
        }
        Column {
            spacing: 4

            KySparklineChart {
                objectName: "stock"
                type: "stock"
                values: story.candles
            }
            Caption {
                text: "stock"
            }
        }
    }
}
