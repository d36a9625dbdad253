#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include "popuparrow.h"

// A popup's surface as one item: the base shadow's two layers, the arrow square
// turned 45 degrees and the rounded fill with its border, drawn bottom to top
// with the same scene-graph nodes as the rectangles they stand for. A showing
// popup walks three items instead of eight, and placing it moves the arrow
// without waking a binding.
class PopupSurface : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY lookChanged FINAL)
    // Drawn only while the border colour has an alpha above 0, as a rectangle's.
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY lookChanged FINAL)
    // Where the arrow stands; no arrow while null.
    Q_PROPERTY(PopupArrow *arrow READ arrow WRITE setArrow NOTIFY lookChanged FINAL)
    // The arrow square before its turn, in the surface's coordinates; empty without one.
    Q_PROPERTY(QRectF arrowRect READ arrowRect NOTIFY arrowRectChanged FINAL)

public:
    explicit PopupSurface(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &value);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &value);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal value);
    qreal radius() const { return m_radius; }
    void setRadius(qreal value);
    bool shadow() const { return m_shadow; }
    void setShadow(bool value);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &value);
    PopupArrow *arrow() const { return m_arrow; }
    void setArrow(PopupArrow *arrow);
    QRectF arrowRect() const;

signals:
    void lookChanged();
    void arrowRectChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    template <typename T>
    void assign(T &member, const T &value);
    void arrowMoved();

    QColor m_color = Qt::white;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 1;
    qreal m_radius = 0;
    bool m_shadow = false;
    QColor m_shadowColor = Qt::transparent;
    QPointer<PopupArrow> m_arrow;
    // Draws the base shadow once a child is drawn below the surface (a box
    // shadow), so the base shadow stays the lowest layer.
    QQuickItem *m_under = nullptr;
};
