/*
 * Cuts a vertical span of a view's content down to the part that the window and the clipping
 * ancestors of a control let through, working in the content's own coordinates.
 */
#include "shownarea.h"

#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

ShownArea::ShownArea(QObject *parent)
    : QObject(parent)
{
}

QVariant ShownArea::span(QQuickItem *control, QQuickItem *content, qreal from, qreal to) const
{
    if (!control || !content || !control->window())
        return {};
    const QQuickWindow *window = control->window();
    const QRectF area = content->mapRectFromScene(QRectF(0, 0, window->width(), window->height()));
    from = qMax(from, area.top());
    to = qMin(to, area.bottom());
    // Starts at the parent, so the control's own clip does not count.
    for (QQuickItem *item = control->parentItem(); item && to > from; item = item->parentItem()) {
        if (!item->clip())
            continue;
        const QRectF clipped = content->mapRectFromItem(item, QRectF(0, 0, item->width(), item->height()));
        from = qMax(from, clipped.top());
        to = qMin(to, clipped.bottom());
    }
    // A span past the area comes back empty: 500 to 700 in an area ending at 400 gives 500 and
    // 500.
    return QVariantMap { { QStringLiteral("from"), from }, { QStringLiteral("to"), qMax(from, to) } };
}

bool ShownArea::ownVisible(QQuickItem *item)
{
    return item && QQuickItemPrivate::get(item)->explicitVisible;
}
