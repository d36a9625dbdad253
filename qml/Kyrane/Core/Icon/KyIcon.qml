import QtQuick
import QtQuick.Controls.impl
import Kyrane.Core.Theme
import "private/IconGeometry.js" as Geometry

Item {
    id: control

    property url source
    property string svgMarkup: ""
    property string size: "medium"
    property color color: Theme.semantic.iconDefault
    property bool naturalAspect: false
    property bool selectable: false
    property string accessibleName: ""
    property string lastActivation: "api"

    readonly property string activationSource: control.lastActivation
    readonly property var sizes: Geometry.sizes
    readonly property int pixelSize: Geometry.pixelSize(control.size)
    readonly property url resolvedSource: Geometry.resolvedSource(control.svgMarkup, control.source)
    readonly property real naturalRatio: control._ratio
    readonly property alias status: image.status
    readonly property string value: control.svgMarkup !== "" ? control.svgMarkup : String(control.source)

    signal selected(string value)

    // Not a binding: the picture fills the box whose width follows the ratio, and
    // the picture's own size is re-read whenever the box changes.
    property real _ratio: 1

    // Not a binding on the picture's scale, which IconImage would re-read while loading.
    property real _fit: 1
    onWidthChanged: control._fit = control._fitScale()
    onHeightChanged: control._fit = control._fitScale()
    onImplicitWidthChanged: control._fit = control._fitScale()
    onImplicitHeightChanged: control._fit = control._fitScale()

    function _fitScale() {
        return Math.min(control.width / control.implicitWidth, control.height / control.implicitHeight)
    }

    function _measure() {
        // Until the picture is there (or after it failed) the box stays square.
        control._ratio = image.status === Image.Ready && image.implicitHeight > 0
                ? image.implicitWidth / image.implicitHeight : 1
    }

    function activate(source) {
        if (!control.selectable || !control.enabled || !control.visible)
            return
        control.lastActivation = source ? source : "api"
        control.selected(control.value)
    }

    implicitWidth: Geometry.implicitWidth(control.pixelSize, control.naturalAspect, control.naturalRatio)
    implicitHeight: control.pixelSize

    // Tied to focus too, so the holder of focus stays in the chain while `selectable` settles.
    activeFocusOnTab: control.selectable || control.activeFocus

    onSelectableChanged: {
        if (!control.selectable)
            control.focus = false
    }

    Keys.onPressed: function(event) {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            control.activate("keyboard")
    }

    Accessible.role: control.selectable ? Accessible.Button : Accessible.Graphic
    Accessible.name: control.accessibleName
    Accessible.focusable: control.activeFocusOnTab
    Accessible.onPressAction: control.activate("keyboard")

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        visible: control.selectable && control.activeFocus
        color: "transparent"
        border.width: Theme.px(Foundation.borderSmall)
        border.color: Theme.semantic.focusOutline
        radius: Foundation.borderRadiusSmall
    }

    IconImage {
        id: image

        readonly property bool colored: Icons.isColored(control.resolvedSource)

        objectName: "icon-image"
        // IconImage never enlarges its raster, so the picture keeps the natural
        // box and is scaled, ratio kept, to fit a box the host sized.
        anchors.centerIn: parent
        width: control.implicitWidth
        height: control.implicitHeight
        scale: control._fit
        source: control.resolvedSource
        sourceSize.width: control.naturalAspect ? 0 : control.pixelSize
        sourceSize.height: control.pixelSize
        // IconImage picks its own fill mode: a raster larger than the box is fitted
        // into it with its ratio kept, a smaller one is centred.
        color: image.colored ? "transparent" : control.color
        // Monochrome art is dimmed by its caller's colour token; coloured art cannot be.
        opacity: image.colored && !control.enabled ? 0.4 : 1

        onStatusChanged: control._measure()
        onImplicitWidthChanged: control._measure()
        onImplicitHeightChanged: control._measure()
    }

    HoverHandler {
        enabled: control.selectable
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        enabled: control.selectable
        // An exclusive grab keeps the tap from also pressing a button underneath.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: {
            control.forceActiveFocus(Qt.MouseFocusReason)
            control.activate("pointer")
        }
    }
}
