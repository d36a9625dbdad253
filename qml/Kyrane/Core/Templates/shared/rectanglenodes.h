#pragma once

// Rectangle nodes for items that draw their own boxes, rings and rails.
// Shared by the fields, the date grid, the ribbon and the slider's rail.

#include <QColor>
#include <QRectF>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>

namespace RectangleNodes {

inline QSGInternalRectangleNode *create(QQuickItem *item)
{
    return QQuickItemPrivate::get(item)->sceneGraphContext()->createInternalRectangleNode();
}

inline void paint(QSGInternalRectangleNode *node, const QRectF &rect, const QColor &fill, const QColor &pen,
                  qreal penWidth, qreal radius)
{
    node->setRect(rect);
    node->setColor(fill);
    node->setPenColor(pen);
    node->setPenWidth(penWidth);
    node->setRadius(radius);
    node->setAntialiasing(radius > 0);
    node->setAligned(true);
    node->update();
}

} // namespace RectangleNodes
