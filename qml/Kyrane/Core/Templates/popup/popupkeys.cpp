#include "popupkeys.h"

#include "popupdriver.h"

#include <QKeyEvent>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

#include <algorithm>

namespace {

QQuickPopup *popupOf(QQuickItem *item)
{
    if (!item->inherits("QQuickPopupItem"))
        return nullptr;
    return static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(item))->popup;
}

// A layer's sheet is known by its Tab entry point.
bool isLayerSheet(const QQuickItem *item)
{
    return item->metaObject()->indexOfMethod("__kyraneMoveTabFocus(QVariant)") >= 0;
}

bool exiting(QQuickPopup *popup)
{
    return QQuickPopupPrivate::get(popup)->transitionState == QQuickPopupPrivate::ExitTransition;
}

// The popup whose item holds `item`, while that popup is closing or closed. A
// closed popup's item stands outside the overlay, hidden, with its own items.
QQuickPopup *gonePopupAround(QQuickItem *item)
{
    for (QQuickItem *it = item; it; it = it->parentItem()) {
        if (QQuickPopup *popup = popupOf(it))
            return !it->isVisible() || exiting(popup) ? popup : nullptr;
    }
    return nullptr;
}

// The window's open popups that are not closing, with their items, in the
// overlay's order. Held by guards: closing one may take another with it.
QList<QPair<QPointer<QQuickPopup>, QQuickItem *>> openPopups(QQuickWindow *window)
{
    QList<QPair<QPointer<QQuickPopup>, QQuickItem *>> open;
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    if (!overlay)
        return open;
    const QList<QQuickItem *> items = overlay->childItems();
    for (QQuickItem *item : items) {
        QQuickPopup *popup = item->isVisible() ? popupOf(item) : nullptr;
        if (popup && !exiting(popup))
            open.append({ popup, item });
    }
    return open;
}

bool within(const QQuickItem *item, const QQuickItem *container)
{
    return item && container && (item == container || container->isAncestorOf(item));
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
    std::stable_sort(items.begin(), items.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        QQuickItem *item = *it;
        if (item == floor)
            return false;
        if (!item->isVisible())
            continue;
        if (QQuickPopup *popup = popupOf(item)) {
            QQuickPopupPrivate *d = QQuickPopupPrivate::get(popup);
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
    QQuickItem *now = window->activeFocusItem();
    if (!now || now == window->contentItem() || now->inherits("QQuickOverlay"))
        return true;
    if (within(now, closing))
        return true;
    return !now->isVisible() || gonePopupAround(now);
}

bool PopupKeys::giveBack(QQuickWindow *window, QQuickItem *item, QQuickItem *fallback, int depth)
{
    for (QQuickItem *target : { item, fallback }) {
        // The window's root holds the focus already as the outermost scope:
        // forcing it would leave the focus where it is, on the closing surface.
        if (!target || target == window->contentItem())
            continue;
        QQuickPopup *gone = gonePopupAround(target);
        if (!gone && target->window() == window && target->isVisible() && target->isEnabled()) {
            target->forceActiveFocus(returnReason(window));
            return true;
        }
        // Menus in menus go a few deep at most.
        PopupDriver *outer = gone && depth < 4 ? PopupDriver::returnerOf(gone) : nullptr;
        if (outer && outer->returnFocus(window, depth + 1))
            return true;
    }
    return false;
}

bool PopupKeys::keyLast(QQuickWindow *window)
{
    return returnReason(window) == Qt::TabFocusReason;
}

void PopupKeys::closeWithin(QQuickWindow *window, const QQuickItem *container)
{
    for (const auto &[popup, item] : openPopups(window)) {
        if (popup && item != container && within(popup->parentItem(), container))
            popup->close();
    }
}

void PopupKeys::closeLeftOpen(QQuickWindow *window, const QQuickItem *opening, const QQuickItem *from)
{
    const QQuickItem *focus = window->activeFocusItem();
    for (const auto &[popup, item] : openPopups(window)) {
        if (!popup || item == opening)
            continue;
        const QQuickPopup::ClosePolicy policy = popup->closePolicy();
        if (!policy.testAnyFlags(QQuickPopup::CloseOnPressOutside | QQuickPopup::CloseOnPressOutsideParent))
            continue;
        if (within(from, item) || within(focus, item) || within(focus, popup->parentItem()))
            continue;
        QQuickPopupPrivate::get(popup)->closeOrReject();
    }
}

bool PopupKeys::returning(QQuickWindow *window)
{
    for (const auto &[popup, item] : openPopups(window)) {
        if (popup && QQuickPopupPrivate::get(popup)->hadActiveFocusBeforeExitTransition
                && PopupDriver::returnerOf(popup))
            return true;
    }
    return false;
}

QQuickItem *PopupKeys::topSheet(QQuickWindow *window)
{
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    if (!overlay)
        return nullptr;
    QQuickItem *top = nullptr;
    const QList<QQuickItem *> items = overlay->childItems();
    for (QQuickItem *item : items) {
        if (item->isVisible() && isLayerSheet(item) && (!top || item->z() >= top->z()))
            top = item;
    }
    return top;
}

bool PopupKeys::eventFilter(QObject *watched, QEvent *event)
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
        const QPointer<PopupKeys> self(this);
        m_delivering = true;
        key->setAccepted(false);
        static_cast<QObject *>(m_window)->event(key);
        if (!self)
            return true;
        m_delivering = false;
        if (!key->isAccepted())
            key->setAccepted(closeTopmost(m_window, nullptr));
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
