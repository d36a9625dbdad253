/*
 * Draws a dashed rounded rectangle as a small scene graph tree that is kept from one call to the
 * next. The root is an opacity node with one child, chosen when the tree is first made: a render
 * node that paints with QPainter on the software backend, or a geometry node holding a triangle
 * strip otherwise. Both take shape and pen from the same two functions. Later calls compare the
 * wanted outline with the one the root remembers and refill the child only when they differ.
 */
#include "zoneoutline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGOpacityNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>
#include <QtGui/private/qtriangulatingstroker_p.h>
#include <QtGui/private/qvectorpath_p.h>
#include <QtQuick/private/qquicksvgparser_p.h>

namespace {

// Clockwise arcs at the corners, through the same arc rule a path's arc element uses.
QPainterPath outlinePath(qreal w, qreal h, qreal r)
{
    // The half pixel inset keeps the 1 px stroke inside the item: a line at y 0.5 covers 0 to 1.
    // Corners therefore span slightly less than the radius: with w 100 and r 3 the first runs from
    // (97, 0.5) to (99.5, 3), 2.5 px each way.
    QPainterPath path;
    const auto arcTo = [&path, r](qreal x, qreal y) {
        const QPointF from = path.currentPosition();
        QQuickSvgParser::pathArc(path, r, r, 0, 0, 1, x, y, from.x(), from.y());
    };
    path.moveTo(r, 0.5);
    path.lineTo(w - r, 0.5);
    arcTo(w - 0.5, r);
    path.lineTo(w - 0.5, h - r);
    arcTo(w - r, h - 0.5);
    path.lineTo(r, h - 0.5);
    arcTo(0.5, h - r);
    path.lineTo(0.5, r);
    arcTo(r, 0.5);
    return path;
}

// 1 px wide, square caps and bevel joins with a miter limit of 2, as a path's stroke defaults.
QPen outlinePen(const QColor &color)
{
    QPen pen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setMiterLimit(2);
    // Dash lengths count in pen widths, here 1 px. Square caps add half a pixel at both ends, so 4
    // on and 3 off shows as about 5 drawn and 2 blank.
    pen.setDashPattern({ 4, 3 });
    return pen;
}

// The software scene graph's stroke: the window's painter in the node's place.
class PaintedOutline : public QSGRenderNode
{
public:
    explicit PaintedOutline(QQuickWindow *window) : m_window(window) { }

    void set(const ZoneOutline &outline)
    {
        m_path = outlinePath(outline.size.width(), outline.size.height(), outline.radius);
        m_pen = outlinePen(outline.color);
        // The stroke's smoothed edge may reach a pixel past the path.
        m_rect = m_path.boundingRect().adjusted(-1, -1, 1, 1);
        m_visible = outline.color.isValid() && outline.color.alpha() > 0;
    }

    void render(const RenderState *state) override
    {
        if (!m_visible || !m_window)
            return;
        auto *painter = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        const QRegion *clip = state->clipRegion();
        if (clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip); // before the transform, in window pixels
        painter->setTransform(matrix()->toTransform());
        // The painter knows nothing of the opacity nodes above, so the root's dimming has to be
        // applied by hand.
        painter->setOpacity(inheritedOpacity());
        painter->setPen(m_pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_path);
    }

    StateFlags changedStates() const override { return {}; }
    // Only within its rectangle, so the renderer repaints no more than that.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

private:
    QQuickWindow *m_window;
    QPainterPath m_path;
    QPen m_pen;
    QRectF m_rect;
    bool m_visible = false;
};

// The hardware scene graph's stroke: the dashes as one strip of coloured triangles.
void strokeGeometry(QSGGeometryNode *node, const ZoneOutline &outline)
{
    QSGGeometry *geometry = node->geometry();
    const QColor &color = outline.color;
    if (!color.isValid() || color.alpha() == 0 || outline.size.isEmpty()) {
        // Dropping the vertices also removes an outline drawn earlier, as when the colour turns
        // transparent.
        geometry->allocate(0);
        node->markDirty(QSGNode::DirtyGeometry);
        return;
    }
    const QPainterPath path = outlinePath(outline.size.width(), outline.size.height(), outline.radius);
    const QPen pen = outlinePen(color);
    const QRectF clip(0, 0, int(outline.size.width()), int(outline.size.height()));
    QDashedStrokeProcessor dashes;
    dashes.process(qtVectorPathForPath(path), pen, clip, {});
    // Points into the buffers of `dashes`, which must therefore outlive the stroking below.
    const QVectorPath dashed(dashes.points(), dashes.elementCount(), dashes.elementTypes(), 0);
    QTriangulatingStroker stroker;
    stroker.process(dashed, pen, clip, {});

    float r, g, b, a;
    color.getRgbF(&r, &g, &b, &a);
    // The vertex colour material blends premultiplied colours: full red at half alpha is stored as
    // 128, 0, 0, 128.
    const auto channel = [a](float value) { return uchar(qRound(value * a * 255)); };
    const uchar red = channel(r), green = channel(g), blue = channel(b), alpha = uchar(qRound(a * 255));
    // The stroker counts floats, two to a point: 12 floats make 6 vertices.
    const int count = stroker.vertexCount() / 2;
    geometry->allocate(count);
    QSGGeometry::ColoredPoint2D *to = geometry->vertexDataAsColoredPoint2D();
    const float *from = stroker.vertices();
    for (int i = 0; i < count; ++i)
        to[i].set(from[2 * i], from[2 * i + 1], red, green, blue, alpha);
    node->markDirty(QSGNode::DirtyGeometry);
}

// The root keeps the outline it shows, so an unchanged zone rebuilds nothing.
class OutlineRoot : public QSGOpacityNode
{
public:
    ZoneOutline shown;
    bool software = false;
};

} // namespace

QSGNode *ZoneOutline::update(QSGNode *old, QQuickWindow *window) const
{
    auto *root = static_cast<OutlineRoot *>(old);
    if (!root) {
        if (!window)
            return nullptr;
        root = new OutlineRoot;
        // Kept because the casts below rely on it to know the child's type.
        root->software = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        if (root->software) {
            root->appendChildNode(new PaintedOutline(window));
        } else {
            auto *node = new QSGGeometryNode;
            auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0);
            geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
            node->setGeometry(geometry);
            node->setFlag(QSGNode::OwnsGeometry);
            node->setMaterial(new QSGVertexColorMaterial);
            node->setFlag(QSGNode::OwnsMaterial);
            root->appendChildNode(node);
        }
    } else if (root->shown == *this) {
        return root;
    }
    // A new root comes here without the comparison, so its empty child is filled on the first
    // call.
    root->shown = *this;
    root->setOpacity(opacity);
    if (root->software) {
        auto *painted = static_cast<PaintedOutline *>(root->firstChild());
        painted->set(*this);
        // New member values alone go unnoticed by the renderer; the mark gets the node drawn
        // again.
        painted->markDirty(QSGNode::DirtyMaterial);
    } else {
        strokeGeometry(static_cast<QSGGeometryNode *>(root->firstChild()), *this);
    }
    return root;
}
