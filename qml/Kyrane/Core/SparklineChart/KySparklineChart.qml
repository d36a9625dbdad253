import QtQuick
import Kyrane.Core.Theme
import "private/SparklineData.js" as SparklineData
import "private/SparklineGeometry.js" as SparklineGeometry
import "private/SparklineMotion.js" as SparklineMotion
import "private/SparklineLabels.js" as SparklineLabels
import "private/SparklinePaint.js" as SparklinePaint
import "private/SparklineInput.js" as SparklineInput

Item {
    id: control

    property var values: []
    property string type: "line"
    property real min: NaN
    property real max: NaN
    property alias curved: control.smooth
    property bool showPoints: false
    property bool showValue: false
    property bool interactive: true
    property string label: "Sparkline chart"
    property string emptyText: "No data"
    property var formatter: null
    property string color: ""
    property string fontColor: "#000000"
    property string textPosition: "top"
    property bool stream: false
    property bool animated: true
    property int streamDuration: 1000
    property bool showTooltip: true
    property string fontSize: ""
    property real thickness: 2
    property string referenceLine: ""
    property string stockColorScheme: "us"
    property int activeIndex: -1
    property int streamCap: 10
    property bool streamCapInitialized: false
    property bool initialized: false
    property bool appendPending: false
    property bool streamTransition: false
    property real lastStreamAddTime: -1
    property int transitionDuration: Foundation.transitionXFast
    property var lastSeries: []
    property var fromSeries: []
    property real morph: 1

    readonly property var series: {
        var list = SparklineData.parseValues(control, control.values)
        if (control.stream) {
            var cap = Math.max(1, control.streamCap)
            if (list.length > cap)
                list = list.slice(list.length - cap)
        }
        return list
    }
    readonly property bool isStock: control.type === "stock"
    readonly property bool hasData: control.series.length > 0
    readonly property real baselineValue: SparklineData.resolveBaseline(control)
    readonly property bool hasBaseline: !isNaN(control.baselineValue)
    readonly property real labelSize: SparklineLabels.resolveFontSize(control)
    // A host colour counts only when it reads as a colour; otherwise the theme's defaults hold.
    readonly property bool _ownColor: SparklinePaint.colorOf(control.color, null) !== null
    readonly property color seriesColor: SparklinePaint.colorOf(control.color, Theme.semantic.borderBrandBold)
    readonly property color fillColor: SparklinePaint.withAlpha(control.seriesColor, control._ownColor ? 0.18 : 0.14)
    readonly property color aboveColor: Theme.semantic.textSuccess
    readonly property color belowColor: Theme.semantic.textError
    readonly property color upColor: control.stockColorScheme === "kr" ? Theme.semantic.textError
                                                                       : Theme.semantic.textSuccess
    readonly property color downColor: control.stockColorScheme === "kr" ? Theme.semantic.textInformation
                                                                         : Theme.semantic.textError
    readonly property var pieColors: [Theme.semantic.borderBrandBold, Theme.semantic.textSuccess,
        Theme.semantic.textWarning, Theme.semantic.textBrandDefault, Theme.semantic.textError,
        Theme.semantic.textSubtle]
    readonly property var drawn: SparklineMotion.interpolated(control)
    readonly property var geometry: SparklineMotion.computeGeometry(control)

    signal pointSelected(var detail)
    signal pointFocused(var detail)
    signal valueAdded(var detail)
    signal valueUpdated(var detail)
    signal valueRemoved(var detail)

    // Each member passes on to the script of its concern in `private/` (data, geometry,
    // motion, labels, painting, input), which takes the chart as `control`. The bindings
    // and handlers call the scripts themselves: a member in between would cost every
    // instance one more QML call for each.

    function parseValues(input) { return SparklineData.parseValues(control, input) }
    function candleOf(given) { return SparklineData.candleOf(given) }
    function isCandle(entry) { return SparklineData.isCandle(entry) }
    function valueAt(index) { return SparklineData.valueAt(control, index) }
    function getValues() { return SparklineData.getValues(control) }
    function eventValues() { return SparklineData.eventValues(control) }
    function resolveBaseline() { return SparklineData.resolveBaseline(control) }
    function countOf(values) { return SparklineData.countOf(control, values) }
    function addValue(value) { SparklineData.addValue(control, value) }
    function updateValue(index, value) { SparklineData.updateValue(control, index, value) }
    function removeValue(index) { SparklineData.removeValue(control, index) }

    function domain(numbers) { return SparklineGeometry.domain(control, numbers) }
    function emptyGeometry() { return SparklineGeometry.emptyGeometry() }
    function geometryFor(data, domainValues) { return SparklineGeometry.geometryFor(control, data, domainValues) }
    function nearestIndex(px, py) { return SparklineGeometry.nearestIndex(control, px, py) }

    function computeGeometry() { return SparklineMotion.computeGeometry(control) }
    function interpolated() { return SparklineMotion.interpolated(control) }
    function streamSlide() { return SparklineMotion.streamSlide(control) }
    function handleSeriesChange() { SparklineMotion.handleSeriesChange(control, morphAnimation) }

    function stopTransition() {
        morphAnimation.stop()
        control.morph = 1
        control.streamTransition = false
    }

    function resolveFontSize() { return SparklineLabels.resolveFontSize(control) }
    function formatValue(value, index) { return SparklineLabels.formatValue(control, value, index) }
    function labelAnchor() { return SparklineLabels.labelAnchor(control) }
    function labelText(anchor) { return SparklineLabels.labelText(control, anchor) }
    function labelY(anchorY, labelHeight) { return SparklineLabels.labelY(control, anchorY, labelHeight) }

    function colorOf(text, fallback) { return SparklinePaint.colorOf(text, fallback) }
    function withAlpha(colour, alpha) { return SparklinePaint.withAlpha(colour, alpha) }
    function tracePath(ctx, points) { SparklinePaint.tracePath(control, ctx, points) }
    function splitAtBaseline(ctx, splitY, draw) { SparklinePaint.splitAtBaseline(control, ctx, splitY, draw) }
    function paint(ctx) { SparklinePaint.paint(control, ctx) }

    function focusIndex(index) { SparklineInput.focusIndex(control, index) }
    function setActiveIndex(index) { SparklineInput.setActiveIndex(control, index) }
    function setStockColorScheme(scheme) { SparklineInput.setStockColorScheme(control, scheme) }
    function moveHover(position) { SparklineInput.moveHover(control, position) }

    width: 160
    height: 40
    smooth: false
    activeFocusOnTab: control.interactive || control.activeFocus

    Accessible.role: Accessible.Graphic
    Accessible.name: control.label

    onSeriesChanged: SparklineMotion.handleSeriesChange(control, morphAnimation)
    onValuesChanged: {
        if (!control.stream && !control.streamCapInitialized)
            control.streamCap = SparklineData.countOf(control, control.values)
    }
    onStreamChanged: {
        control.stopTransition()
        control.lastStreamAddTime = -1
        if (control.initialized && control.stream && !control.streamCapInitialized) {
            control.streamCap = SparklineData.countOf(control, control.values)
            control.streamCapInitialized = true
        }
    }
    onTypeChanged: control.stopTransition()
    onAnimatedChanged: {
        if (!control.animated)
            control.stopTransition()
    }
    onActiveFocusChanged: {
        if (control.activeFocus) {
            if (control.interactive && control.activeIndex < 0)
                SparklineInput.focusIndex(control, control.series.length - 1)
        } else {
            control.activeIndex = -1
        }
    }
    Component.onCompleted: {
        control.streamCap = SparklineData.countOf(control, control.values)
        control.streamCapInitialized = control.stream
        control.lastSeries = control.series
        control.initialized = true
    }

    Keys.onPressed: (event) => SparklineInput.keyPressed(control, event)

    Connections {
        target: Theme
        function onReducedMotionChanged() {
            if (Theme.reducedMotion)
                control.stopTransition()
        }
    }

    NumberAnimation {
        id: morphAnimation

        target: control
        property: "morph"
        from: 0
        to: 1
        duration: control.transitionDuration
    }

    Canvas {
        id: canvas

        // From a paint asked for until its picture is in: a canvas paints only a frame or
        // two after it joins a window, and an unattended capture waits for it.
        property bool paintPending: true
        // A side no raster image can have (QPainter warns and draws nothing) leaves
        // the canvas empty and unpainted.
        readonly property bool paintable: control.width <= 32767 && control.height <= 32767
                                          && control.width * control.height <= 0x1fffffff

        objectName: "sparkline-canvas"
        width: canvas.paintable ? control.width : 0
        height: canvas.paintable ? control.height : 0
        visible: canvas.paintable
        antialiasing: true
        smooth: true
        renderStrategy: Canvas.Immediate
        onPaint: SparklinePaint.paint(control, canvas.getContext("2d"))
        onPainted: canvas.paintPending = false
    }

    // Every theme colour the painting reads, in one binding: a scheme switch
    // repaints also a chart whose series colour is the host's own.
    readonly property var _tones: [control.seriesColor, control.fillColor, control.upColor, control.downColor,
        control.pieColors, Theme.semantic.textDefault, Theme.semantic.borderDefault,
        Theme.semantic.backgroundDefault]

    // Everything the painting reads, in one binding; a new geometry object arrives on every change.
    // The active point is not among them: its mark is drawn apart, on the canvas above.
    readonly property var _paintInputs: [control.geometry, control._tones, control.showPoints,
        control.thickness, control.stockColorScheme, control.smooth]
    on_PaintInputsChanged: {
        canvas.paintPending = canvas.paintable
        if (canvas.paintable)
            canvas.requestPaint()
    }

    // The active point's mark, over the chart: a hover step paints only this.
    Canvas {
        id: highlight

        property bool paintPending: true

        objectName: "sparkline-highlight"
        width: canvas.width
        height: canvas.height
        visible: canvas.paintable
        antialiasing: true
        smooth: true
        renderStrategy: Canvas.Immediate
        onPaint: SparklinePaint.paintActive(control, highlight.getContext("2d"))
        onPainted: highlight.paintPending = false
    }

    readonly property var _activeInputs: [control.geometry, control.activeIndex, control.thickness, control.seriesColor,
        control.aboveColor, control.belowColor, Theme.semantic.textDefault, Theme.semantic.backgroundDefault]
    on_ActiveInputsChanged: {
        highlight.paintPending = canvas.paintable
        if (canvas.paintable)
            highlight.requestPaint()
    }

    Text {
        objectName: "sparkline-empty"
        anchors.centerIn: parent
        visible: !control.hasData
        text: control.emptyText
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 11
        color: Theme.semantic.textSubtle
    }

    Text {
        id: valueLabel

        readonly property var anchor: valueLabel.visible ? SparklineLabels.labelAnchor(control) : null

        objectName: "sparkline-value"
        visible: control.showValue && control.hasData && control.type !== "pie"
        text: SparklineLabels.labelText(control, valueLabel.anchor)
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: control.labelSize
        color: control.fontColor
        style: Text.Outline
        styleColor: Theme.semantic.backgroundDefault
        x: valueLabel.anchor === null ? 0
           : Math.max(0, Math.min(control.width - valueLabel.width, valueLabel.anchor.x - valueLabel.width / 2))
        y: valueLabel.anchor === null ? 0 : SparklineLabels.labelY(control, valueLabel.anchor.y, valueLabel.height)
    }

    HoverHandler {
        id: hover

        enabled: control.interactive && control.hasData
        onPointChanged: {
            if (hover.hovered)
                SparklineInput.moveHover(control, hover.point.position)
        }
        onHoveredChanged: {
            if (!hover.hovered && !control.activeFocus)
                control.activeIndex = -1
        }
    }

    // The press is the chart's alone: a host's handler behind it never hears it.
    TapHandler {
        enabled: control.interactive && control.hasData
        acceptedButtons: Qt.LeftButton
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: (eventPoint) => SparklineInput.tap(control, eventPoint.position)
    }

    Rectangle {
        id: tooltip

        readonly property real centre: hover.hovered && control.activeIndex >= 0 ? hover.point.position.x
                                                                                 : control.width / 2

        objectName: "sparkline-tooltip"
        visible: control.interactive && control.showTooltip && control.activeIndex >= 0
                 && (hover.hovered || control.activeFocus)
        width: tipText.implicitWidth + 12
        height: tipText.implicitHeight + 6
        x: Math.max(0, Math.min(control.width - tooltip.width, tooltip.centre - tooltip.width / 2))
        y: -tooltip.height - 4
        radius: Foundation.borderRadiusSmall
        color: Foundation.colorBlackAlpha86

        Text {
            id: tipText

            objectName: "sparkline-tooltip-text"
            anchors.centerIn: parent
            text: tooltip.visible ? control.formatValue(SparklineData.valueAt(control, control.activeIndex), control.activeIndex) : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: "white"
        }
    }

    Rectangle {
        objectName: "sparkline-focus-ring"
        anchors.fill: parent
        anchors.margins: -2
        visible: control.activeFocus && control.interactive
        color: "transparent"
        radius: Foundation.borderRadiusSmall
        border.width: 1
        border.color: Theme.semantic.focusOutline
    }
}
