import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var numbers: [12, 18, 9, 22, 15, 27, 19, 31, 24, 28]
    readonly property var candles: [[10, 14, 9, 13], [13, 15, 11, 12], [12, 16, 12, 15], [15, 15, 10, 11],
                                    [11, 14, 10, 14], [14, 18, 13, 17]]
    property int tick: 0
    readonly property KySparklineChart chartControl: trend

    args: QtObject {
        id: storyArgs

        property string type: "line"
        property string values: ""
        property int width: 160
        property int height: 40
        property string min: ""
        property string max: ""
        property bool smooth: false
        property bool showPoints: false
        property bool showValue: false
        property string textPosition: "top"
        property bool interactive: true
        property string label: "Sparkline chart"
        property string emptyText: "No data"
        property string formatter: "default"
        property string color: ""
        property string fontColor: "#000000"
        property string fontSize: ""
        property string referenceLine: ""
        property real thickness: 2
        property string stockColorScheme: "us"
        property bool stream: false
        property bool animated: true
        property int streamDuration: 1000
        property bool showTooltip: true

        onValuesChanged: story.reset()
        onTypeChanged: story.reset()
    }
    controls: [
        { name: "type", type: "select", options: ["line", "area", "column", "pie", "stock"] },
        { name: "values", type: "text" },
        { name: "width", type: "number" },
        { name: "height", type: "number" },
        { name: "min", type: "text" },
        { name: "max", type: "text" },
        { name: "smooth", type: "bool" },
        { name: "showPoints", type: "bool" },
        { name: "showValue", type: "bool" },
        { name: "textPosition", type: "select", options: ["top", "bottom"] },
        { name: "interactive", type: "bool" },
        { name: "label", type: "text" },
        { name: "emptyText", type: "text" },
        { name: "formatter", type: "select", options: ["default", "fixed2", "percent"] },
        { name: "color", type: "text" },
        { name: "fontColor", type: "text" },
        { name: "fontSize", type: "text" },
        { name: "referenceLine", type: "text", label: "baseline / referenceLine" },
        { name: "thickness", type: "number" },
        { name: "stockColorScheme", type: "select", options: ["us", "kr"] },
        { name: "stream", type: "bool" },
        { name: "animated", type: "bool" },
        { name: "streamDuration", type: "number" },
        { name: "showTooltip", type: "bool" }
    ]
    imports: [I18n.t("imports.sparklineChart.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.sparklineChart.overview")
    code: () => {
        const text = Snippet.qml("KySparklineChart", {
            id: Snippet.raw("trend"),
            width: Math.max(20, storyArgs.width),
            height: Math.max(20, storyArgs.height),
            type: PageFamily.unlessDefault(storyArgs.type, "line"),
            values: storyArgs.values !== "" ? storyArgs.values : Snippet.raw(JSON.stringify(story.sample())),
            min: storyArgs.min.trim() !== "" ? Number(storyArgs.min) : undefined,
            max: storyArgs.max.trim() !== "" ? Number(storyArgs.max) : undefined,
            smooth: PageFamily.whenTrue(storyArgs.smooth),
            showPoints: PageFamily.whenTrue(storyArgs.showPoints),
            showValue: PageFamily.whenTrue(storyArgs.showValue),
            textPosition: PageFamily.unlessDefault(storyArgs.textPosition, "top"),
            interactive: PageFamily.whenFalse(storyArgs.interactive),
            label: PageFamily.unlessDefault(storyArgs.label, "Sparkline chart"),
            emptyText: PageFamily.unlessDefault(storyArgs.emptyText, "No data"),
            formatter: storyArgs.formatter === "fixed2" ? Snippet.raw("(value) => value.toFixed(2)")
                     : storyArgs.formatter === "percent" ? Snippet.raw("(value) => value.toFixed(1) + \"%\"") : undefined,
            color: PageFamily.whenText(storyArgs.color),
            fontColor: PageFamily.unlessDefault(storyArgs.fontColor, "#000000"),
            fontSize: PageFamily.whenText(storyArgs.fontSize),
            referenceLine: PageFamily.whenText(storyArgs.referenceLine),
            thickness: PageFamily.unlessDefault(storyArgs.thickness, 2),
            stockColorScheme: PageFamily.unlessDefault(storyArgs.stockColorScheme, "us"),
            stream: PageFamily.whenTrue(storyArgs.stream),
            animated: PageFamily.whenFalse(storyArgs.animated),
            streamDuration: PageFamily.unlessDefault(storyArgs.streamDuration, 1000),
            showTooltip: PageFamily.whenFalse(storyArgs.showTooltip),
            onPointSelected: Snippet.raw("(detail) => console.log(detail.value)")
        })
        if (!storyArgs.stream)
            return text
        const next = storyArgs.type === "stock" ? "{ open: 20, high: 30, low: 18, close: 25 }" : "Math.round(22 + Math.random() * 10)"
        return text + "\n\n// " + I18n.t("sample.sparkline.streamPushHint")
                + "\nTimer { interval: 500; running: true; repeat: true; onTriggered: trend.addValue(" + next + ") }"
    }

    // The fixed series of the chosen type.
    function sample() {
        return storyArgs.type === "stock" ? story.candles : story.numbers
    }

    function initialValues() {
        return storyArgs.values !== "" ? storyArgs.values : story.sample()
    }

    function reset() {
        story.tick = 0
        trend.values = story.initialValues()
    }

    function bound(text) {
        return text.trim() !== "" ? Number(text) : NaN
    }

    function push() {
        story.tick += 1
        const next = Math.round(22 + Math.sin(story.tick * 0.7) * 10)
        if (storyArgs.type !== "stock") {
            trend.addValue(next)
            return
        }
        const candles = trend.getValues()
        const open = candles.length > 0 ? candles[candles.length - 1].close : 20
        trend.addValue({ open: open, high: Math.max(open, next) + 2, low: Math.min(open, next) - 2, close: next })
    }

    Timer {
        objectName: "feed"
        interval: 500
        repeat: true
        running: storyArgs.stream
        onTriggered: story.push()
    }

    Column {
        spacing: 12

        Item {
            width: trend.width
            height: trend.height + 28

            KySparklineChart {
                id: trend

                objectName: "chart"
                y: 28
                width: Math.max(20, storyArgs.width)
                height: Math.max(20, storyArgs.height)
                type: storyArgs.type
                values: story.initialValues()
                min: story.bound(storyArgs.min)
                max: story.bound(storyArgs.max)
                smooth: storyArgs.smooth
                showPoints: storyArgs.showPoints
                showValue: storyArgs.showValue
                textPosition: storyArgs.textPosition
                interactive: storyArgs.interactive
                label: storyArgs.label
                emptyText: storyArgs.emptyText
                formatter: storyArgs.formatter === "fixed2" ? (value => value.toFixed(2))
                         : storyArgs.formatter === "percent" ? (value => value.toFixed(1) + "%") : null
                color: storyArgs.color
                fontColor: storyArgs.fontColor
                fontSize: storyArgs.fontSize
                referenceLine: storyArgs.referenceLine
                thickness: storyArgs.thickness
                stockColorScheme: storyArgs.stockColorScheme
                stream: storyArgs.stream
                animated: storyArgs.animated
                streamDuration: storyArgs.streamDuration
                showTooltip: storyArgs.showTooltip
                onPointSelected: (detail) => output.log(String(detail.value))
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
