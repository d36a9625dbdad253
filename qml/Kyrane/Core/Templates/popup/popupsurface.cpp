#include "popupsurface.h"

#include "popupgeometry.h"

#include <QSGTransformNode>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <algorithm>
#include <array>

namespace {

// One rectangle as a Rectangle item draws it: nothing when it has no size or
// nothing to fill, a border only when its colour shows and it is a pixel or more
// wide, antialiased when rounded. A turned box stands under a transform node
// that turns it about its centre, as an item's rotation does.
struct Box
{
    QRectF rect;
    QColor color;
    QColor penColor;
    qreal penWidth = 0;
    qreal radius = 0;
    bool antialiasing = false;
    qreal turn = 0;

    bool pen() const { return penColor.alpha() > 0 && qRound(penWidth) >= 1; }
    bool shows() const
    {
        return rect.width() > 0 && rect.height() > 0
                && (color.alpha() > 0 || (penWidth != 0 && penColor.alpha() > 0));
    }
    void paint(QSGInternalRectangleNode *node, qreal dpr) const
    {
        node->setRect(turn ? QRectF(QPointF(), rect.size()) : rect);
        node->setColor(color);
        if (pen()) {
            node->setPenColor(penColor);
            // Whole device pixels, as a pixel-aligned border.
            node->setPenWidth(qRound(penWidth * dpr) / dpr);
            node->setAligned(false);
        } else {
            node->setPenWidth(0);
        }
        node->setRadius(radius);
        node->setAntialiasing(antialiasing);
        node->setGradientStops({});
        node->setGradientVertical(true);
        node->update();
    }
    QMatrix4x4 matrix() const
    {
        QMatrix4x4 matrix;
        matrix.translate(rect.x(), rect.y());
        matrix.translate(rect.width() / 2, rect.height() / 2);
        matrix.rotate(turn, 0, 0, 1);
        matrix.translate(-rect.width() / 2, -rect.height() / 2);
        return matrix;
    }
};

constexpr int maxBoxes = 4;
using Boxes = std::array<Box, maxBoxes>;

// The boxes of an item in drawing order; a slot is empty while its box does not show.
// A transform node itself, though it never moves: the software renderer places a
// node whose matrix changed from the state of its parent, and it keeps that state
// for transform nodes only. Under a plain node the turned arrow lost the item's
// place at its next change and was drawn from the window's corner.
class BoxesNode : public QSGTransformNode
{
public:
    std::array<QSGNode *, maxBoxes> parts{};
    std::array<QSGInternalRectangleNode *, maxBoxes> rects{};
};

QSGNode *syncBoxes(QQuickItem *item, QSGNode *old, const Boxes &boxes)
{
    auto *root = static_cast<BoxesNode *>(old);
    if (!root)
        root = new BoxesNode;
    // A box that comes or goes rebuilds the list, which keeps the drawing order.
    bool rebuild = false;
    for (int i = 0; i < maxBoxes; ++i)
        rebuild = rebuild || boxes[i].shows() != (root->parts[i] != nullptr);
    if (rebuild) {
        root->removeAllChildNodes();
        QSGContext *context = QQuickItemPrivate::get(item)->sceneGraphContext();
        for (int i = 0; i < maxBoxes; ++i) {
            QSGNode *&part = root->parts[i];
            if (!boxes[i].shows()) {
                delete part;
                part = nullptr;
                root->rects[i] = nullptr;
                continue;
            }
            if (!part) {
                root->rects[i] = context->createInternalRectangleNode();
                part = root->rects[i];
                if (boxes[i].turn) {
                    auto *turn = new QSGTransformNode;
                    turn->appendChildNode(part);
                    part = turn;
                }
            }
            root->appendChildNode(part);
        }
    }
    const qreal dpr = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    for (int i = 0; i < maxBoxes; ++i) {
        if (!root->parts[i])
            continue;
        if (boxes[i].turn)
            static_cast<QSGTransformNode *>(root->parts[i])->setMatrix(boxes[i].matrix());
        boxes[i].paint(root->rects[i], dpr);
    }
    return root;
}

// The base shadow's layers under a surface of the given size, from the first slot on.
void shadowBoxes(Boxes &boxes, qreal width, qreal height, qreal radius, const QColor &color)
{
    int i = 0;
    for (const PopupGeometry::ShadowInset &inset : PopupGeometry::baseShadow) {
        Box &box = boxes[i++];
        box.rect = QRectF(inset.left, inset.top, width - inset.left - inset.right,
                          height - inset.top - inset.bottom);
        box.color = color;
        box.radius = std::max<qreal>(0, radius + inset.grow);
        box.antialiasing = box.radius != 0;
    }
}

// The base shadow as the surface's lowest child, filling it.
class UnderShadow : public QQuickItem
{
public:
    explicit UnderShadow(PopupSurface *surface)
        : QQuickItem(surface), m_surface(surface)
    {
        setFlag(ItemHasContents);
        setZ(-1);
        setSize(surface->size());
    }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        Boxes boxes;
        if (m_surface->shadow())
            shadowBoxes(boxes, width(), height(), m_surface->radius(), m_surface->shadowColor());
        return syncBoxes(this, old, boxes);
    }

private:
    PopupSurface *m_surface;
};

} // namespace

PopupSurface::PopupSurface(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

template <typename T>
void PopupSurface::assign(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    update();
    if (m_under)
        m_under->update();
    emit lookChanged();
}

void PopupSurface::setColor(const QColor &value)
{
    assign(m_color, value);
}

void PopupSurface::setBorderColor(const QColor &value)
{
    assign(m_borderColor, value);
}

void PopupSurface::setBorderWidth(qreal value)
{
    assign(m_borderWidth, value);
}

void PopupSurface::setRadius(qreal value)
{
    assign(m_radius, value);
}

void PopupSurface::setShadow(bool value)
{
    assign(m_shadow, value);
}

void PopupSurface::setShadowColor(const QColor &value)
{
    assign(m_shadowColor, value);
}

void PopupSurface::setArrow(PopupArrow *arrow)
{
    if (arrow == m_arrow)
        return;
    if (m_arrow)
        disconnect(m_arrow, nullptr, this, nullptr);
    m_arrow = arrow;
    if (m_arrow) {
        connect(m_arrow, &PopupArrow::xChanged, this, &PopupSurface::arrowMoved);
        connect(m_arrow, &PopupArrow::yChanged, this, &PopupSurface::arrowMoved);
    }
    arrowMoved();
    emit lookChanged();
}

void PopupSurface::arrowMoved()
{
    update();
    emit arrowRectChanged();
}

QRectF PopupSurface::arrowRect() const
{
    if (!m_arrow)
        return {};
    return QRectF(m_arrow->x(), m_arrow->y(), m_arrow->size(), m_arrow->size());
}

// A child may be drawn below the surface only from the moment its z is below 0.
void PopupSurface::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange && data.item != m_under) {
        if (data.item->z() < 0)
            polish();
        connect(data.item, &QQuickItem::zChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    }
    QQuickItem::itemChange(change, data);
}

void PopupSurface::updatePolish()
{
    if (m_under)
        return;
    const QList<QQuickItem *> children = childItems();
    if (std::none_of(children.begin(), children.end(), [](QQuickItem *child) { return child->z() < 0; }))
        return;
    m_under = new UnderShadow(this);
    m_under->stackBefore(children.first());
    connect(this, &QQuickItem::widthChanged, m_under, [this] { m_under->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, m_under, [this] { m_under->setHeight(height()); });
    update();
}

QSGNode *PopupSurface::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    enum Part { OuterShadow, InnerShadow, Arrow, Fill };
    const qreal w = width();
    const qreal h = height();
    Boxes boxes;
    if (m_shadow && !m_under)
        shadowBoxes(boxes, w, h, m_radius, m_shadowColor);
    const QRectF arrow = arrowRect();
    if (!arrow.isEmpty()) {
        Box &box = boxes[Arrow];
        box.rect = arrow;
        box.color = m_color;
        box.penColor = m_borderColor;
        box.penWidth = m_borderWidth;
        box.antialiasing = true;
        box.turn = 45;
    }
    Box &fill = boxes[Fill];
    fill.rect = QRectF(0, 0, w, h);
    fill.color = m_color;
    fill.penColor = m_borderColor;
    fill.penWidth = m_borderWidth;
    fill.radius = m_radius;
    fill.antialiasing = m_radius != 0;
    return syncBoxes(this, old, boxes);
}
