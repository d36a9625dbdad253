#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The pointer surface of a small field (a checkbox row): hover, a pointer
// shape and taps, natively, instead of a HoverHandler and a TapHandler.
// A tap is a left press released inside without dragging past the system's
// threshold.
class FieldHit : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(Qt::CursorShape cursorShape READ cursorShape WRITE setCursorShape NOTIFY cursorShapeChanged)

public:
    explicit FieldHit(QQuickItem *parent = nullptr);

    bool hovered() const { return m_hovered; }
    Qt::CursorShape cursorShape() const { return m_cursorShape; }
    void setCursorShape(Qt::CursorShape value);

signals:
    void hoveredChanged();
    void cursorShapeChanged();
    void tapped();

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void setHovered(bool value);

    bool m_hovered = false;
    bool m_pressed = false;
    QPointF m_pressAt;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
};
