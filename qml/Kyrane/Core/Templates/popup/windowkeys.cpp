#include "windowkeys.h"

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

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        m_keyLast = true;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || m_delivering)
            return false;
        // The focused item and its parents see the key first: an open list or
        // a field that uses Escape keeps it.
        const QPointer<WindowKeys> self(this);
        m_delivering = true;
        key->setAccepted(false);
        static_cast<QObject *>(m_window)->event(key);
        if (!self)
            return true;
        m_delivering = false;
        if (!key->isAccepted())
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
    m_item = item;
    if (item)
        m_windowConnection = connect(item, &QQuickItem::windowChanged, this, &KeySurface::rewatch);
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
    if (keys == m_keys)
        return;
    if (m_keys)
        m_keys->m_surfaces.removeOne(this);
    m_keys = keys;
    if (keys)
        keys->m_surfaces.append(this);
}
