/*
 * Works out where a popup stands beside its anchor, how its arrow and shadow are laid out, how
 * long its motion lasts and which surface hosts it. A placement goes through compute, which splits
 * the string into side and alignment, lets flipSide swap the side, lines the popup up and has
 * clamp pull it into the overlay; place hands the same result to scripts as a map. shadowLayers
 * reads its css through boxShadow and turns it into insets. The methods are static and share no
 * changing state, so they need no order of calls; hostSheet reads the live item tree, so its
 * answer holds only until that tree changes.
 */
#include "popupgeometry.h"

#include "windowkeys.h"

#include <QColor>
#include <QHash>
#include <QMetaMethod>
#include <cmath>

PopupGeometry::PopupGeometry(QObject *parent)
    : QObject(parent)
{
}

// The alignment word depends on the side: "start" is the left edge for top and bottom but the top
// edge for left and right, so "topLeft" gives "top-start" and "leftTop" gives "left-start".
QString PopupGeometry::toPlacement(const QString &name)
{
    static const QHash<QString, QString> positions = {
        { QStringLiteral("top"), QStringLiteral("top") },
        { QStringLiteral("topLeft"), QStringLiteral("top-start") },
        { QStringLiteral("topRight"), QStringLiteral("top-end") },
        { QStringLiteral("bottom"), QStringLiteral("bottom") },
        { QStringLiteral("bottomLeft"), QStringLiteral("bottom-start") },
        { QStringLiteral("bottomRight"), QStringLiteral("bottom-end") },
        { QStringLiteral("left"), QStringLiteral("left") },
        { QStringLiteral("leftTop"), QStringLiteral("left-start") },
        { QStringLiteral("leftBottom"), QStringLiteral("left-end") },
        { QStringLiteral("right"), QStringLiteral("right") },
        { QStringLiteral("rightTop"), QStringLiteral("right-start") },
        { QStringLiteral("rightBottom"), QStringLiteral("right-end") },
    };
    return positions.value(name, name);
}

// The opposite side, only when the chosen one lacks room and the other has it.
QString PopupGeometry::flipSide(const QString &side, const QRectF &r, qreal w, qreal h,
                                qreal overlayWidth, qreal overlayHeight, qreal gap)
{
    // Room on each side is what is left after the gap, and turns negative when the anchor reaches
    // past the overlay's edge.
    const qreal below = overlayHeight - (r.y() + r.height()) - gap;
    const qreal above = r.y() - gap;
    const qreal right = overlayWidth - (r.x() + r.width()) - gap;
    const qreal left = r.x() - gap;
    // With an overlay 600 high, an anchor at y 500 of height 30 and gap 4, there is 66 below and
    // 496 above, so a popup 200 high flips to the top. When neither side has room the requested
    // one stays, and clamp then moves the popup in, over the anchor if need be.
    if (side == QLatin1String("bottom"))
        return h > below && above >= h ? QStringLiteral("top") : side;
    if (side == QLatin1String("top"))
        return h > above && below >= h ? QStringLiteral("bottom") : side;
    if (side == QLatin1String("right"))
        return w > right && left >= w ? QStringLiteral("left") : side;
    if (side == QLatin1String("left"))
        return w > left && right >= w ? QStringLiteral("right") : side;
    return side;
}

QPointF PopupGeometry::clamp(qreal x, qreal y, qreal w, qreal h, qreal overlayWidth, qreal overlayHeight)
{
    // The lower bound is applied last, so a popup larger than the overlay keeps its left and top
    // edges in view: 400 wide in 300 gives min(x, -100), then 0.
    return QPointF(std::max<qreal>(0, std::min(x, overlayWidth - w)),
                   std::max<qreal>(0, std::min(y, overlayHeight - h)));
}

PopupGeometry::Spot PopupGeometry::compute(const QRectF &r, qreal w, qreal h, qreal overlayWidth,
                                           qreal overlayHeight, const QString &placement, qreal gap,
                                           bool flipEnabled)
{
    const qsizetype dash = placement.indexOf(QLatin1Char('-'));
    const QString requested = dash < 0 ? placement : placement.left(dash);
    // Only the second piece names the alignment, as a split at every dash would.
    QString align = dash < 0 ? QString() : placement.mid(dash + 1).section(QLatin1Char('-'), 0, 0);
    if (align.isEmpty())
        align = QStringLiteral("center");
    // A flip changes the side alone; the alignment is kept, so "bottom-end" can become "top-end".
    const QString side = flipEnabled ? flipSide(requested, r, w, h, overlayWidth, overlayHeight, gap) : requested;

    const bool start = align == QLatin1String("start");
    const bool end = align == QLatin1String("end");
    qreal x;
    qreal y;
    if (side == QLatin1String("bottom") || side == QLatin1String("top")) {
        y = side == QLatin1String("bottom") ? r.y() + r.height() + gap : r.y() - gap - h;
        // Neither start nor end means centred: an anchor at x 100, 80 wide, puts a popup 120 wide
        // at 100 + (80 - 120) / 2 = 80, an offset of -20.
        x = start ? r.x() : end ? r.x() + r.width() - w : r.x() + (r.width() - w) / 2;
    } else {
        x = side == QLatin1String("right") ? r.x() + r.width() + gap : r.x() - gap - w;
        y = start ? r.y() : end ? r.y() + r.height() - h : r.y() + (r.height() - h) / 2;
    }
    // Clamping needs overlay coordinates, so it comes before the anchor's corner is subtracted to
    // make the offset.
    const QPointF kept = clamp(x, y, w, h, overlayWidth, overlayHeight);
    // Halves go up, as Math.floor(v + 0.5) does.
    return { std::floor(kept.x() - r.x() + 0.5), std::floor(kept.y() - r.y() + 0.5),
             align == QLatin1String("center") ? side : side + QLatin1Char('-') + align };
}

QVariantMap PopupGeometry::place(const QRectF &anchor, qreal width, qreal height, qreal overlayWidth,
                                 qreal overlayHeight, const QString &placement, qreal gap, bool flipEnabled)
{
    const Spot spot = compute(anchor, width, height, overlayWidth, overlayHeight, placement, gap, flipEnabled);
    return { { QStringLiteral("x"), spot.x }, { QStringLiteral("y"), spot.y },
             { QStringLiteral("placement"), spot.placement } };
}

// Top-left corner of the arrow square (side `size`, before its 45 degree turn),
// its centre 1 px inside the edge that faces the anchor and kept `radius` + 2
// from the corners; the upper bound wins on a popup too short for both.
QPointF PopupGeometry::arrowPosition(const QString &side, qreal w, qreal h, qreal along, qreal size,
                                     qreal radius)
{
    // `along` is where the arrow's centre should lie on the edge. With size 10 and radius 4 on a
    // length of 100, the corner stays between 6 and 84; on a length of 20 the upper bound is 4 and
    // beats the 6.
    const auto within = [&](qreal length) {
        return std::min(std::max(radius + 2, along - size / 2), length - size - radius - 2);
    };
    // The side is the popup's own, so a popup on top carries its arrow on its bottom edge. Any
    // word other than top, bottom or right is treated as left.
    if (side == QLatin1String("top"))
        return QPointF(within(w), h - size / 2 - 1);
    if (side == QLatin1String("bottom"))
        return QPointF(within(w), -size / 2 + 1);
    if (side == QLatin1String("right"))
        return QPointF(-size / 2 + 1, within(h));
    return QPointF(w - size / 2 - 1, within(h));
}

QVariantMap PopupGeometry::boxShadow(const QString &css)
{
    // Every key is filled in beforehand, so a caller can read them all even after an early return.
    QVariantMap parts{ { QStringLiteral("valid"), false }, { QStringLiteral("x"), 0 }, { QStringLiteral("y"), 0 },
                       { QStringLiteral("blur"), 0 }, { QStringLiteral("color"), QColor(Qt::transparent) } };
    const QStringList words = css.simplified().split(QLatin1Char(' '));
    // The colour must be a single word: "0 2px 8px #333333" is read, while a colour written with
    // spaces inside makes more than four words and is refused.
    if (words.size() != 4)
        return parts;
    qreal numbers[3];
    for (int i = 0; i < 3; ++i) {
        QString word = words.at(i);
        if (word.endsWith(QLatin1String("px")))
            word.chop(2);
        bool ok = false;
        numbers[i] = word.toDouble(&ok);
        if (!ok)
            return parts;
    }
    const QColor color = QColor::fromString(words.at(3));
    // Offsets may be negative, a blur may not.
    if (!color.isValid() || numbers[2] < 0)
        return parts;
    parts[QStringLiteral("valid")] = true;
    parts[QStringLiteral("x")] = numbers[0];
    parts[QStringLiteral("y")] = numbers[1];
    parts[QStringLiteral("blur")] = numbers[2];
    parts[QStringLiteral("color")] = color;
    return parts;
}

QVariantList PopupGeometry::shadowLayers(const QString &css)
{
    const auto layer = [](qreal left, qreal top, qreal right, qreal bottom, qreal grow, qreal opacity,
                          const QColor &color) {
        QVariantMap map{ { QStringLiteral("left"), left },   { QStringLiteral("top"), top },
                         { QStringLiteral("right"), right }, { QStringLiteral("bottom"), bottom },
                         { QStringLiteral("grow"), grow },   { QStringLiteral("opacity"), opacity } };
        if (color.isValid())
            map.insert(QStringLiteral("color"), color);
        return map;
    };
    if (css.isEmpty()) {
        QVariantList layers;
        for (const ShadowInset &inset : baseShadow)
            layers.append(layer(inset.left, inset.top, inset.right, inset.bottom, inset.grow, 1, QColor()));
        return layers;
    }
    const QVariantMap parts = boxShadow(css);
    if (!parts.value(QStringLiteral("valid")).toBool())
        return {};
    const qreal x = parts.value(QStringLiteral("x")).toReal();
    const qreal y = parts.value(QStringLiteral("y")).toReal();
    const qreal blur = parts.value(QStringLiteral("blur")).toReal();
    const QColor color = parts.value(QStringLiteral("color")).value<QColor>();
    // Half the blur lies outside the surface's edge, half under it.
    constexpr int steps = 4;
    QVariantList layers;
    for (int i = 1; i <= steps; ++i) {
        // A blur of 8 gives grows of -2, 0, 2 and 4, each layer at opacity 0.25, so the shadow is
        // densest where all four overlap and fades outwards.
        const qreal grow = blur * (qreal(i) / steps - 0.5);
        // Insets count inwards, so the offset enters left and right with opposite signs: x 2 and
        // grow 4 give left -2 and right -6, a layer 4 wider on both sides and moved 2 to the
        // right.
        layers.append(layer(x - grow, y - grow, -(x + grow), -(y + grow), grow, 1.0 / steps, color));
    }
    return layers;
}

int PopupGeometry::motionDuration(const QString &animation, const QString &speed, bool reduced)
{
    if (reduced || animation == QLatin1String("none"))
        return 0;
    static const QHash<QString, int> speeds = {
        { QStringLiteral("x-fast"), 100 }, { QStringLiteral("fast"), 150 }, { QStringLiteral("medium"), 250 },
        { QStringLiteral("slow"), 350 }, { QStringLiteral("x-slow"), 500 },
    };
    return speeds.value(speed, 150);
}

QString PopupGeometry::sideOf(const QString &placement)
{
    // A placement without a dash comes back whole, which suits the centred ones compute returns as
    // a bare side.
    return placement.section(QLatin1Char('-'), 0, 0);
}

QQuickItem *PopupGeometry::hostSheet(QQuickItem *anchor, QQuickItem *overlay)
{
    // The topmost item has a null parent, so a null overlay would match it in the loop below.
    if (!overlay)
        return nullptr;
    // Climbs to the ancestor that is a direct child of the overlay and decides on that one alone.
    // An anchor outside the overlay runs out of parents and gets null.
    for (QQuickItem *item = anchor; item; item = item->parentItem()) {
        if (item->parentItem() != overlay)
            continue;
        // A registered surface (the full-screen frame, a flyout) hosts what
        // opens from it as a sheet does: its tooltips show above it.
        const WindowKeys *keys = WindowKeys::find(item->window());
        if (keys && keys->surfaceOf(item))
            return item;
        const QMetaObject *meta = item->metaObject();
        // Starting at methodOffset looks only at methods the item's own meta-object adds, not at
        // inherited ones; the name is compared without its parameters.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).name() == "__kyraneMoveTabFocus")
                return item;
        }
        return nullptr;
    }
    return nullptr;
}
