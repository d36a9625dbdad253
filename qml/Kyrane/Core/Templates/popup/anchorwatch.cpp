#include "anchorwatch.h"
#include "restingpointer.h"

#include <optional>

#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>

namespace {

// The controls' overlay covers the window while any popup is open and passes
// on what its popups do not take.
bool takesPointer(const QQuickItem *item)
{
    if (item->inherits("QQuickOverlay"))
        return false;
    return item->acceptHoverEvents() || item->acceptedMouseButtons() != Qt::NoButton
            || item->acceptTouchEvents();
}

// The topmost item at the point that either takes pointer input or is the
// target, in paint order, as Qt's delivery walks it; null when neither is there.
QQuickItem *topmostAt(QQuickItem *item, const QPointF &scenePos, const QQuickItem *target)
{
    if (!item->isVisible())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !item->contains(local))
        return nullptr;
    const QList<QQuickItem *> children = item->childItems();
    // childItems() is in declaration order; paint order follows z, then it.
    QList<QQuickItem *> ordered = children;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = ordered.crbegin(); it != ordered.crend(); ++it) {
        if (QQuickItem *found = topmostAt(*it, scenePos, target))
            return found;
    }
    if ((item == target || (item->isEnabled() && takesPointer(item))) && item->contains(local))
        return item;
    return nullptr;
}

} // namespace

AnchorWatch::AnchorWatch(QObject *parent)
    : QObject(parent)
{
}

AnchorWatch::~AnchorWatch()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

QQuickItem *AnchorWatch::target() const
{
    return m_target;
}

void AnchorWatch::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    // Only a watch that has followed the pointer carries it over: one that has
    // just started (a popup's anchor walk at its construction) waits for the
    // pointer's next event, so an item made under a resting pointer is not
    // hovered until the pointer moves.
    const bool carries = m_target && target && m_followed;
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (m_target) {
        connect(m_target, &QQuickItem::windowChanged, this, &AnchorWatch::updateWindow);
        connect(m_target, &QQuickItem::visibleChanged, this, [this] {
            if (!m_target->isVisible())
                setHovered(false);
        });
        connect(m_target, &QObject::destroyed, this, [this] { setHovered(false); });
    }
    m_pressed = false;
    // Moved from one item to another, the hover is where the pointer is now:
    // it may rest on the new target, or have been over the old one only, and
    // the next move or leave changes it from there.
    watchWindow();
    const std::optional<QPointF> pointer = carries && m_hoverEnabled && m_window ? RestingPointer::in(m_window)
                                                                                : std::nullopt;
    setHovered(pointer && reaches(*pointer));
    emit targetChanged();
}

void AnchorWatch::setHoverEnabled(bool enabled)
{
    if (m_hoverEnabled == enabled)
        return;
    m_hoverEnabled = enabled;
    if (!enabled)
        setHovered(false);
    updateWindow();
    emit hoverEnabledChanged();
}

void AnchorWatch::setTapEnabled(bool enabled)
{
    if (m_tapEnabled == enabled)
        return;
    m_tapEnabled = enabled;
    m_pressed = false;
    updateWindow();
    emit tapEnabledChanged();
}

// A target that enters another window, or starts or stops being watched, is
// hovered from the next pointer event on.
void AnchorWatch::updateWindow()
{
    if (watchWindow())
        setHovered(false);
}

// Watches the target's window only while there is something to watch: a page
// of idle tooltips adds no filter to the window. True when the window changed.
bool AnchorWatch::watchWindow()
{
    QQuickWindow *window = m_target && (m_hoverEnabled || m_tapEnabled) ? m_target->window() : nullptr;
    if (window == m_window)
        return false;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_followed = false;
    if (m_window) {
        // The controls' overlay filters the window's presses once it exists,
        // and the filter installed last runs first: made first, it leaves the
        // taps on the anchor to this watch.
        QQuickOverlay::overlay(m_window);
        m_window->installEventFilter(this);
    }
    return true;
}

void AnchorWatch::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged();
}

// The cheap test comes first: only a point on the target pays for the walk
// that tells whether something above the target holds it.
bool AnchorWatch::reaches(const QPointF &scenePos) const
{
    if (!m_target || !m_window || !m_target->isVisible())
        return false;
    if (!m_target->contains(m_target->mapFromScene(scenePos)))
        return false;
    const QQuickItem *top = topmostAt(m_window->contentItem(), scenePos, m_target);
    return top && (top == m_target || m_target->isAncestorOf(top));
}

void AnchorWatch::pointerAt(const QPointF &scenePos)
{
    if (m_hoverEnabled)
        setHovered(reaches(scenePos));
}

void AnchorWatch::movedTo(const QPointF &scenePos)
{
    pointerAt(scenePos);
    if (m_hovered && isSignalConnected(QMetaMethod::fromSignal(&AnchorWatch::moved)))
        emit moved(m_target->mapFromScene(scenePos));
}

// A tap is a press and a release on the target, less than a drag apart.
void AnchorWatch::tapStep(bool press, const QPointF &scenePos)
{
    if (!m_tapEnabled)
        return;
    if (press) {
        m_pressed = reaches(scenePos);
        m_pressPos = scenePos;
        if (m_pressed)
            emit pressed();
        return;
    }
    if (!m_pressed)
        return;
    m_pressed = false;
    if ((scenePos - m_pressPos).manhattanLength() < QGuiApplication::styleHints()->startDragDistance()
            && reaches(scenePos))
        emit tapped();
}

bool AnchorWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        m_followed = true;
        movedTo(static_cast<QMouseEvent *>(event)->scenePosition());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        m_followed = true;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        pointerAt(mouse->scenePosition());
        if (mouse->button() == Qt::LeftButton)
            tapStep(event->type() == QEvent::MouseButtonPress, mouse->scenePosition());
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->pointCount() == 1)
            tapStep(event->type() == QEvent::TouchBegin, touch->point(0).scenePosition());
        break;
    }
    case QEvent::Leave:
        setHovered(false);
        break;
    default:
        break;
    }
    return false;
}
