#include "zoneoutline.h"

#include <QPainterPath>
#include <QtQuick/private/qquicksvgparser_p.h>

ZoneOutline::ZoneOutline(QObject *parent)
    : QQuickCurve(parent)
{
}

void ZoneOutline::write(qreal &member, qreal value)
{
    if (member == value)
        return;
    member = value;
    emit geometryChanged();
    emit changed();
}

void ZoneOutline::setWidth(qreal value)
{
    write(m_width, value);
}

void ZoneOutline::setHeight(qreal value)
{
    write(m_height, value);
}

void ZoneOutline::setRadius(qreal value)
{
    write(m_radius, value);
}

// The same path the line and arc elements made: the start replaces the
// path's own, and each arc goes through the arc rule they use.
void ZoneOutline::addToPath(QPainterPath &path, const QQuickPathData &)
{
    const qreal w = m_width;
    const qreal h = m_height;
    const qreal r = m_radius;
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
}
