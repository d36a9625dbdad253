/*
 * Turns hover and mouse events into a hovered state and a tap signal. A press arms m_pressed and
 * notes its place; a long move, a lost grab, disabling or hiding disarms it. A release still armed
 * and inside the item emits tapped().
 */
#include "fieldhit.h"

#include <QCursor>
#include <QGuiApplication>
#include <QStyleHints>

FieldHit::FieldHit(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void FieldHit::setCursorShape(Qt::CursorShape value)
{
    if (m_cursorShape == value)
        return;
    m_cursorShape = value;
#if QT_CONFIG(cursor)
    setCursor(QCursor(value));
#endif
    emit cursorShapeChanged();
}

void FieldHit::setHovered(bool value)
{
    if (m_hovered == value)
        return;
    m_hovered = value;
    emit hoveredChanged();
}

void FieldHit::hoverEnterEvent(QHoverEvent *event)
{
    setHovered(true);
    event->accept();
}

void FieldHit::hoverLeaveEvent(QHoverEvent *event)
{
    setHovered(false);
    event->accept();
}

void FieldHit::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->position();
    event->setAccepted(m_pressed);
}

void FieldHit::mouseMoveEvent(QMouseEvent *event)
{
    // The cancel is final, even if the pointer comes back: with a distance of 10, a move of 6
    // across and 5 down gives 11 and ends the tap.
    if (m_pressed && (event->position() - m_pressAt).manhattanLength() > qGuiApp->styleHints()->startDragDistance())
        m_pressed = false;
}

void FieldHit::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = m_pressed && event->button() == Qt::LeftButton && contains(event->position());
    // Cleared before the signal, so a handler of tapped() finds no press pending.
    m_pressed = false;
    if (tap)
        emit tapped();
}

void FieldHit::mouseUngrabEvent()
{
    m_pressed = false;
}

void FieldHit::itemChange(ItemChange change, const ItemChangeData &data)
{
    // A disabled or hidden surface is not under the pointer any more.
    if ((change == ItemEnabledHasChanged && !data.boolValue) || (change == ItemVisibleHasChanged && !data.boolValue)) {
        setHovered(false);
        m_pressed = false;
    }
    QQuickItem::itemChange(change, data);
}
