import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    readonly property var closes: [22, 27, 24, 30, 25, 20, 24, 28, 23, 19, 24, 26]
    property bool playing: false
    property int tick: 0
    readonly property KySparklineChart chartControl: feed
    readonly property Timer feedTimer: timer

    args: QtObject {
        id: storyArgs

        property string type: "line"
        property bool stream: true
        property bool animated: true
        property int streamDuration: 1000
        property int timeInterval: 1500
        property alias interval: storyArgs.timeInterval
        property bool smooth: false
        property bool showPoints: false
        property bool showValue: false
        property string stockColorScheme: "us"

        onTypeChanged: featureStory.reset()
        onStreamChanged: featureStory.reset()
    }
    controls: [
        { name: "type", type: "select", options: ["line", "area", "column", "pie", "stock"] },
        { name: "stream", type: "bool" },
        { name: "animated", type: "bool" },
        { name: "streamDuration", type: "number", label: "streamDuration (ms)" },
        { name: "timeInterval", type: "number", label: "timeInterval / Timer.interval (ms)" },
        { name: "smooth", type: "bool" },
        { name: "showPoints", type: "bool" },
        { name: "showValue", type: "bool" },
        { name: "stockColorScheme", type: "select", options: ["us", "kr"] }
    ]
    code: () => {
        const stock = storyArgs.type === "stock"
        return Snippet.qml("KySparklineChart", {
            id: Snippet.raw("feed"),
            width: 160,
            height: 40,
            type: PageFamily.unlessDefault(storyArgs.type, "line"),
            values: Snippet.raw(JSON.stringify(featureStory.seed())),
            stream: storyArgs.stream,
            animated: storyArgs.animated,
            streamDuration: featureStory.includesFeature("streamDuration") || storyArgs.streamDuration !== 1000
                            ? storyArgs.streamDuration : undefined,
            smooth: PageFamily.whenTrue(storyArgs.smooth),
            showPoints: PageFamily.whenTrue(storyArgs.showPoints),
            showValue: PageFamily.whenTrue(storyArgs.showValue),
            stockColorScheme: stock ? storyArgs.stockColorScheme : undefined
        }) + "\n\n" + [
            "Timer {",
            "    interval: " + featureStory.feedInterval() + "; running: " + featureStory.playing + "; repeat: true",
            "    onTriggered: feed.addValue(" + (stock ? "{ open: 24, high: 30, low: 20, close: 27 }"
                                                      : "Math.round(24 + Math.random() * 10)") + ")",
            "}"
        ].join("\n")
    }

    function feedInterval() {
        return Math.max(16, storyArgs.timeInterval)
    }

    // The seed closes, or one candle per close opening at the previous close.
    function seed() {
        if (storyArgs.type !== "stock")
            return featureStory.closes.slice()
        let open = 20
        return featureStory.closes.map(close => {
            const candle = { open: open, high: Math.max(open, close) + 2, low: Math.min(open, close) - 2, close: close }
            open = close
            return candle
        })
    }

    function reset() {
        featureStory.tick = 0
        feed.values = featureStory.seed()
        feed.activeIndex = -1
    }

    function push() {
        featureStory.tick += 1
        const t = featureStory.tick
        const close = Math.round(24 + Math.sin(t * 0.65) * 8 + Math.cos(t * 0.3) * 3)
        if (storyArgs.type !== "stock") {
            feed.addValue(close)
            return
        }
        const candles = feed.getValues()
        const open = candles.length > 0 ? candles[candles.length - 1].close : 24
        feed.addValue({ open: open, high: Math.max(open, close) + 2, low: Math.min(open, close) - 2, close: close })
    }

    function lastTransition() {
        if (feed.lastStreamAddTime < 0)
            return "—"
        if (!storyArgs.animated || Theme.reducedMotion)
            return "0"
        return String(feed.transitionDuration)
    }

    Timer {
        id: timer

        interval: featureStory.feedInterval()
        repeat: true
        running: featureStory.playing
        onTriggered: featureStory.push()
    }

    Column {
        spacing: 12

        Row {
            spacing: 16

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("sample.sparkline.latestValue")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.semantic.textSubtle
            }
            Text {
                objectName: "latest"
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                text: feed.hasData ? feed.formatValue(feed.valueAt(feed.series.length - 1), feed.series.length - 1) : "—"
                textFormat: Text.PlainText
                font.family: Theme.monoFontFamily
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Theme.semantic.textDefault
            }
            KySparklineChart {
                id: feed

                objectName: "chart"
                width: 160
                height: 40
                type: storyArgs.type
                stream: storyArgs.stream
                animated: storyArgs.animated
                streamDuration: storyArgs.streamDuration
                smooth: storyArgs.smooth
                showPoints: storyArgs.showPoints
                showValue: storyArgs.showValue
                stockColorScheme: storyArgs.stockColorScheme
                values: featureStory.seed()
                // The chart takes a colour name; the token's text form follows the scheme.
                fontColor: String(Theme.semantic.textDefault)
                // Members the route's setup names keep their bindings, so the setup reaches the chart.
                Component.onCompleted: {
                    const setup = featureStory.feature && featureStory.feature.setup ? featureStory.feature.setup : {}
                    featureStory.registersFeature(feed, ["stream", "animated", "streamDuration"].filter(
                                                      name => !Object.prototype.hasOwnProperty.call(setup, name)))
                }
            }
        }
        Row {
            spacing: 8

            KyButton {
                objectName: "sparkline-stream-toggle"
                size: "small"
                variant: "primary"
                text: featureStory.playing ? I18n.t("sample.sparkline.pause") : I18n.t("sample.sparkline.play")
                onClicked: featureStory.playing = !featureStory.playing
            }
            KyButton {
                objectName: "sparkline-stream-push"
                size: "small"
                text: I18n.t("sample.sparkline.push")
                onClicked: featureStory.push()
            }
            KyButton {
                objectName: "sparkline-stream-reset"
                size: "small"
                text: I18n.t("sample.sparkline.reset")
                onClicked: featureStory.reset()
            }
        }
        Text {
            objectName: "timing"
            visible: featureStory.focusMember !== "stream"
            text: I18n.format("sample.sparkline.timingStatus", storyArgs.timeInterval, storyArgs.streamDuration,
                              featureStory.lastTransition())
            textFormat: Text.PlainText
            font.family: Theme.monoFontFamily
            font.pixelSize: 12
            color: Theme.semantic.textSubtle
        }
        Text {
            objectName: "status"
            text: I18n.format("sample.sparkline.streamStatus", feed.series.length, feed.streamCap, featureStory.tick)
            textFormat: Text.PlainText
            font.family: Theme.monoFontFamily
            font.pixelSize: 12
            color: Theme.semantic.textSubtle
        }
    }
}
