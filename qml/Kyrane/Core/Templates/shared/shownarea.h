#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What of a scrolling view's content shows through the window and every clipping item
// around a control: the views that make rows only for what shows ask it on each move.
class ShownArea : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShownArea(QObject *parent = nullptr);

    // { from, to } in `content`'s y: the span [from, to) cut by the window and by each
    // clipping ancestor of `control`; `to` is never below `from`. Undefined while
    // `control` is in no window.
    Q_INVOKABLE QVariant span(QQuickItem *control, QQuickItem *content, qreal from, qreal to) const;
    // Whether `item` itself is set visible, whatever its ancestors are: a page
    // that hides hides its items, but leaves them their own state.
    Q_INVOKABLE static bool ownVisible(QQuickItem *item);
};
