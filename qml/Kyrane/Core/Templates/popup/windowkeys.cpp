#include "windowkeys.h"

#include "layerfocus.h"
#include "popupgeometry.h"
#include "popupkeys.h"

#include <QKeyEvent>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>

#include <algorithm>

namespace {

// The overlay's shown children in drawing order, topmost first: the higher z,
// and for the same z the later child.
QList<QQuickItem *> drawnTopFirst(QQuickWindow *window)
{
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    if (!overlay)
        return {};
    QList<QQuickItem *> items = overlay->childItems();
    items.removeIf([](const QQuickItem *item) { return !item->isVisible(); });
    std::stable_sort(items.begin(), items.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    std::reverse(items.begin(), items.end());
    return items;
}

bool within(const QQuickItem *item, const QQuickItem *container)
{
    return item && container && (item == container || container->isAncestorOf(item));
}

} // namespace

WindowKeys::WindowKeys(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

WindowKeys *WindowKeys::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (WindowKeys *keys = find(window))
        return keys;
    return new WindowKeys(window);
}

WindowKeys *WindowKeys::find(const QQuickWindow *window)
{
    return window ? window->findChild<WindowKeys *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

KeySurface *WindowKeys::surfaceOf(const QQuickItem *item) const
{
    for (KeySurface *surface : m_surfaces) {
        if (surface->item() == item)
            return surface;
    }
    return nullptr;
}

bool WindowKeys::escape()
{
    const QQuickItem *focus = m_window->activeFocusItem();
    const QList<QQuickItem *> items = drawnTopFirst(m_window);
    for (QQuickItem *item : items) {
        if (KeySurface *surface = surfaceOf(item)) {
            if (surface->holdsKeyboard() && !within(focus, item))
                return false;
            emit surface->escapePressed();
            return true;
        }
        if (PopupKeys::escapeOn(item) == PopupKeys::Escape::Closed)
            return true;
    }
    return false;
}

QQuickItem *WindowKeys::topHolder() const
{
    const QList<QQuickItem *> items = drawnTopFirst(m_window);
    for (QQuickItem *item : items) {
        const KeySurface *surface = surfaceOf(item);
        if (surface && surface->holdsKeyboard())
            return item;
    }
    return nullptr;
}

bool WindowKeys::surfaceMoving() const
{
    for (const KeySurface *surface : m_surfaces) {
        if (surface->property("moving").toBool())
            return true;
    }
    return false;
}

bool WindowKeys::coversWindow(const QQuickItem *item)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    return overlay && item->parentItem() == overlay && item->isVisible()
            && QRectF(item->position(), item->size()).contains(QRectF(QPointF(), overlay->size()));
}

QQuickItem *WindowKeys::focusedCover() const
{
    const QList<QQuickItem *> items = drawnTopFirst(m_window);
    for (QQuickItem *item : items) {
        const KeySurface *surface = surfaceOf(item);
        if (surface && !surface->holdsKeyboard() && coversWindow(item))
            return PopupKeys::opensFrom(m_window->activeFocusItem(), item) ? item : nullptr;
    }
    return nullptr;
}

bool WindowKeys::deliver(QKeyEvent *key)
{
    const QPointer<WindowKeys> self(this);
    m_delivering = true;
    key->setAccepted(false);
    static_cast<QObject *>(m_window)->event(key);
    if (!self)
        return false;
    m_delivering = false;
    return true;
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        m_keyLast = true;
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_delivering)
            return false;
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            QPointer<QQuickItem> cover = focusedCover();
            if (!cover)
                return false;
            // The focused item moves the focus first; the walk brings it back
            // into the cover when it went under it.
            if (deliver(key) && cover && !PopupKeys::opensFrom(m_window->activeFocusItem(), cover)) {
                const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                LayerFocus::moveWithin(cover, cover, forward);
            }
            return true;
        }
        if (key->key() != Qt::Key_Escape)
            return false;
        // The focused item and its parents see the key first: an open list or
        // a field that uses Escape keeps it.
        if (deliver(key) && !key->isAccepted())
            key->setAccepted(escape());
        return true;
    }
    case QEvent::ShortcutOverride:
        m_keyLast = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_keyLast = false;
        break;
    default:
        break;
    }
    return false;
}

KeySurface::KeySurface(QObject *parent)
    : QObject(parent)
{
}

KeySurface::~KeySurface()
{
    if (m_keys)
        m_keys->m_surfaces.removeOne(this);
}

void KeySurface::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    if (m_windowConnection)
        disconnect(m_windowConnection);
    for (const QMetaObject::Connection &connection : std::as_const(m_itemConnections))
        disconnect(connection);
    m_itemConnections.clear();
    if (m_raised && m_item)
        m_item->setZ(m_ownZ);
    m_raised = false;
    m_item = item;
    if (item) {
        m_windowConnection = connect(item, &QQuickItem::windowChanged, this, &KeySurface::rewatch);
        m_itemConnections = {
            connect(item, &QQuickItem::visibleChanged, this, &KeySurface::follow),
            connect(item, &QQuickItem::parentChanged, this, &KeySurface::follow),
        };
    }
    rewatch();
    emit itemChanged();
}

void KeySurface::setHoldsKeyboard(bool holds)
{
    if (m_holdsKeyboard == holds)
        return;
    m_holdsKeyboard = holds;
    emit holdsKeyboardChanged();
}

void KeySurface::rewatch()
{
    WindowKeys *keys = m_item ? WindowKeys::of(m_item->window()) : nullptr;
    if (keys != m_keys) {
        if (m_keys)
            m_keys->m_surfaces.removeOne(this);
        m_keys = keys;
        if (keys)
            keys->m_surfaces.append(this);
    }
    follow();
}

void KeySurface::setOrigin(QQuickItem *origin)
{
    if (m_origin == origin)
        return;
    disconnect(m_originConnection);
    m_origin = origin;
    if (origin)
        m_originConnection = connect(origin, &QQuickItem::visibleChanged, this, &KeySurface::originVisibility);
    follow();
    emit originChanged();
}

bool KeySurface::drawnOver() const
{
    QQuickWindow *window = m_item ? m_item->window() : nullptr;
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    return overlay && m_item->parentItem() == overlay && m_item->isVisible();
}

void KeySurface::originGone()
{
    if (drawnOver())
        emit originHidden();
}

void KeySurface::originVisibility()
{
    if (m_origin && !m_origin->isVisible())
        originGone();
    follow();
}

// While the item shows in the overlay for an origin on a layer sheet, it draws
// at least just above that sheet, as a popup opened there does: under it, the
// sheet's mask would hide it and take its presses.
void KeySurface::follow()
{
    QQuickItem *sheet = m_origin && drawnOver() ? PopupGeometry::hostSheet(m_origin, m_item->parentItem()) : nullptr;
    if (sheet != m_sheet) {
        disconnect(m_sheetZ);
        m_sheetZ = {};
        m_sheet = sheet;
        if (sheet)
            m_sheetZ = connect(sheet, &QQuickItem::zChanged, this, &KeySurface::follow);
    }
    if (!m_item)
        return;
    if (m_raised && (!sheet || m_ownZ > sheet->z())) {
        m_raised = false;
        m_item->setZ(m_ownZ);
    }
    if (sheet && !m_raised && m_item->z() <= sheet->z()) {
        m_raised = true;
        m_ownZ = m_item->z();
    }
    if (m_raised)
        m_item->setZ(sheet->z() + 0.5);
}
