import QtQuick
import QtQuick.Shapes

// Fill and inner border of a box whose corners have radii of their own; 6.4's
// Rectangle knows only one radius.
Shape {
    id: shape

    property real topLeftRadius
    property real topRightRadius
    property real bottomLeftRadius
    property real bottomRightRadius
    property color fillColor: "transparent"
    property color strokeColor: "transparent"
    property real strokeWidth: 0

    // The default renderer does not smooth curves; only rounded corners need it.
    layer.enabled: shape.topLeftRadius > 0 || shape.topRightRadius > 0
                   || shape.bottomLeftRadius > 0 || shape.bottomRightRadius > 0
    layer.samples: 4

    // The outline of the box `inset` pixels inside its edge; the radii shrink with it.
    component Outline: ShapePath {
        id: outline

        property real inset
        property real boxWidth
        property real boxHeight
        property real topLeft
        property real topRight
        property real bottomLeft
        property real bottomRight
        readonly property real right: outline.boxWidth - outline.inset
        readonly property real bottom: outline.boxHeight - outline.inset
        readonly property real tl: Math.max(0, outline.topLeft - outline.inset)
        readonly property real tr: Math.max(0, outline.topRight - outline.inset)
        readonly property real bl: Math.max(0, outline.bottomLeft - outline.inset)
        readonly property real br: Math.max(0, outline.bottomRight - outline.inset)

        joinStyle: ShapePath.MiterJoin
        capStyle: ShapePath.FlatCap
        startX: outline.inset + outline.tl
        startY: outline.inset

        PathLine { x: outline.right - outline.tr; y: outline.inset }
        PathArc { x: outline.right; y: outline.inset + outline.tr; radiusX: outline.tr; radiusY: outline.tr }
        PathLine { x: outline.right; y: outline.bottom - outline.br }
        PathArc { x: outline.right - outline.br; y: outline.bottom; radiusX: outline.br; radiusY: outline.br }
        PathLine { x: outline.inset + outline.bl; y: outline.bottom }
        PathArc { x: outline.inset; y: outline.bottom - outline.bl; radiusX: outline.bl; radiusY: outline.bl }
        PathLine { x: outline.inset; y: outline.inset + outline.tl }
        PathArc { x: outline.inset + outline.tl; y: outline.inset; radiusX: outline.tl; radiusY: outline.tl }
    }

    // Like Rectangle: the fill stops where the border begins.
    Outline {
        inset: shape.strokeWidth
        boxWidth: shape.width
        boxHeight: shape.height
        topLeft: shape.topLeftRadius
        topRight: shape.topRightRadius
        bottomLeft: shape.bottomLeftRadius
        bottomRight: shape.bottomRightRadius
        fillColor: shape.fillColor
        strokeColor: "transparent"
        strokeWidth: -1
    }
    Outline {
        inset: shape.strokeWidth / 2
        boxWidth: shape.width
        boxHeight: shape.height
        topLeft: shape.topLeftRadius
        topRight: shape.topRightRadius
        bottomLeft: shape.bottomLeftRadius
        bottomRight: shape.bottomRightRadius
        fillColor: "transparent"
        strokeColor: shape.strokeWidth > 0 ? shape.strokeColor : "transparent"
        strokeWidth: shape.strokeWidth
    }
}
