/*
 * Filters the events of one window to route Escape and to remember whether a key or the pointer
 * was used last. The filter is a child of its window, and the static functions find it there, so
 * no separate table is kept. Escape goes to the focused item first and to closeTopmost if left
 * unaccepted. The remembered input decides the focus reason that giveBack uses.
 */
#include "popupkeys.h"

#include <QKeyEvent>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

#include <algorithm>

namespace {

QQuickPopup *popupOf(QQuickItem *item)
{
    // The check by class name must come before the cast, which itself tests nothing.
    if (!item->inherits("QQuickPopupItem"))
        return nullptr;
    return static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(item))->popup;
}

// A layer's sheet is known by its Tab entry point.
bool isLayerSheet(const QQuickItem *item)
{
    return item->metaObject()->indexOfMethod("__kyraneMoveTabFocus(QVariant)") >= 0;
}

} // namespace

PopupKeys::PopupKeys(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

PopupKeys *PopupKeys::watch(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (auto *keys = window->findChild<PopupKeys *>(QString(), Qt::FindDirectChildrenOnly))
        return keys;
    return new PopupKeys(window);
}

Qt::FocusReason PopupKeys::returnReason(QQuickWindow *window)
{
    // Looks without creating: a window that has no watcher yet gets the popup reason.
    const auto *keys = window ? window->findChild<PopupKeys *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return keys && keys->m_keyLast ? Qt::TabFocusReason : Qt::PopupFocusReason;
}

// Paint order of the overlay's children, topmost first: z, then declaration.
bool PopupKeys::closeTopmost(QQuickWindow *window, const QQuickItem *floor)
{
    if (!window)
        return false;
    QQuickOverlay *overlay = QQuickOverlay::overlay(window);
    if (!overlay)
        return false;
    QList<QQuickItem *> items = overlay->childItems();
    // The stable sort keeps declaration order among equal z. A at z 0, B at 1 and C at 0 become A,
    // C, B, and the backward walk visits B, C, A.
    std::stable_sort(items.begin(), items.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        QQuickItem *item = *it;
        // Tested before visibility, so a hidden floor still ends the walk.
        if (item == floor)
            return false;
        if (!item->isVisible())
            continue;
        if (QQuickPopup *popup = popupOf(item)) {
            QQuickPopupPrivate *d = QQuickPopupPrivate::get(popup);
            // A popup already leaving is passed over, so a second Escape reaches the one beneath
            // it.
            if (d->transitionState == QQuickPopupPrivate::ExitTransition
                    || !popup->closePolicy().testFlag(QQuickPopup::CloseOnEscape))
                continue;
            d->closeOrReject();
            return true;
        }
        // A shown sheet holds the keyboard: Escape is its own.
        if (isLayerSheet(item))
            return false;
    }
    return false;
}

bool PopupKeys::focusAdrift(QQuickWindow *window, const QQuickItem *closing)
{
    const QQuickItem *now = window->activeFocusItem();
    if (!now || now == window->contentItem() || now->inherits("QQuickOverlay"))
        return true;
    // Focus inside the closing item counts as adrift even while that item still shows.
    if (closing && (now == closing || closing->isAncestorOf(now)))
        return true;
    return !now->isVisible();
}

bool PopupKeys::giveBack(QQuickWindow *window, QQuickItem *item, QQuickItem *fallback)
{
    for (QQuickItem *target : { item, fallback }) {
        if (target && target->window() == window && target->isVisible() && target->isEnabled()) {
            target->forceActiveFocus(returnReason(window));
            return true;
        }
    }
    return false;
}

bool PopupKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        m_keyLast = true;
        auto *key = static_cast<QKeyEvent *>(event);
        // A key press sent to the window during the delivery below passes through unfiltered.
        if (key->key() != Qt::Key_Escape || m_delivering)
            return false;
        // The focused item and its parents see the key first: an open list or
        // a field that uses Escape keeps it.
        const QPointer<PopupKeys> self(this);
        m_delivering = true;
        // Cleared first, so that the flag tells afterwards whether something took the key.
        key->setAccepted(false);
        static_cast<QObject *>(m_window)->event(key);
        // A handler may have destroyed the window and this filter with it; no member may be
        // touched then.
        if (!self)
            return true;
        m_delivering = false;
        if (!key->isAccepted())
            key->setAccepted(closeTopmost(m_window, nullptr));
        // The window has already handled this event, so passing it on would deliver it twice.
        return true;
    }
    case QEvent::ShortcutOverride:
        // Comes ahead of the key press, and counts even when a shortcut then consumes the key.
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
