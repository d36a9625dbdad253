#pragma once

#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Where a popup stands next to its anchor: side, alignment, flip, clamp and the
// arrow. Done here rather than in a script, since a popup's first opening runs
// it and a fresh engine would otherwise load and compile a script for it.
class PopupGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PopupGeometry(QObject *parent = nullptr);

    // Position names of the triggered popups; any other string passes through.
    Q_INVOKABLE static QString toPlacement(const QString &name);
    Q_INVOKABLE static QString flipSide(const QString &side, const QRectF &anchor, qreal width, qreal height,
                                        qreal overlayWidth, qreal overlayHeight, qreal gap);
    Q_INVOKABLE static QPointF clamp(qreal x, qreal y, qreal width, qreal height,
                                     qreal overlayWidth, qreal overlayHeight);
    // {x, y, placement}: the offset from the anchor and the placement it ended with.
    Q_INVOKABLE static QVariantMap place(const QRectF &anchor, qreal width, qreal height,
                                         qreal overlayWidth, qreal overlayHeight,
                                         const QString &placement, qreal gap, bool flipEnabled);
    Q_INVOKABLE static QPointF arrowPosition(const QString &side, qreal width, qreal height,
                                             qreal along, qreal size, qreal radius);
    // Milliseconds of an animated surface's entrance and exit: 0 for "none"
    // or under reduced motion, else by speed word (150 for any other word).
    Q_INVOKABLE static int motionDuration(const QString &animation, const QString &speed, bool reduced);
    // The side word of a placement: the part before the first dash.
    Q_INVOKABLE static QString sideOf(const QString &placement);
    // {valid, x, y, blur, color} of a CSS box shadow "dx dy blur color", read
    // once when the look is made; valid is false for anything else.
    Q_INVOKABLE static QVariantMap boxShadow(const QString &css);
    // The rounded layers of a surface's shadow, each {left, top, right, bottom}
    // (insets from the surface's edges), grow (added to its radius), opacity and,
    // unless it has the base colour, color. An empty css gives the base shadow of
    // every popup, two layers below and right of the edge; a box shadow gives a
    // few widening layers; anything else none.
    Q_INVOKABLE static QVariantList shadowLayers(const QString &css);
    // The layer sheet or registered surface the anchor sits on (a direct
    // child of the overlay with the sheet's Tab entry point, or one a
    // KeySurface names), or null.
    Q_INVOKABLE static QQuickItem *hostSheet(QQuickItem *anchor, QQuickItem *overlay);

    // The base shadow of every popup: insets from the surface's edges and the
    // growth of its radius, outer layer first.
    struct ShadowInset
    {
        qreal left, top, right, bottom, grow;
    };
    static constexpr ShadowInset baseShadow[2] = { { 1, 3, -1, 0, 1 }, { 0, 1, 0, 0, 0 } };

    struct Spot
    {
        qreal x;
        qreal y;
        QString placement;
    };
    static Spot compute(const QRectF &anchor, qreal width, qreal height, qreal overlayWidth,
                        qreal overlayHeight, const QString &placement, qreal gap, bool flipEnabled);
};
