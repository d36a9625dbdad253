#include "popupkeys.h"

#include "popupdriver.h"
#include "windowkeys.h"

#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

namespace {

QQuickPopup *popupOf(const QQuickItem *item)
{
    return PopupKeys::popupOf(item);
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

Qt::FocusReason PopupKeys::returnReason(QQuickWindow *window)
{
    const WindowKeys *keys = WindowKeys::find(window);
    return keys && keys->keyLast() ? Qt::TabFocusReason : Qt::PopupFocusReason;
}

PopupKeys::Escape PopupKeys::escapeOn(QQuickItem *item)
{
    QQuickPopup *popup = popupOf(item);
    if (!popup)
        return Escape::NoPopup;
    if (exiting(popup) || !popup->closePolicy().testFlag(QQuickPopup::CloseOnEscape))
        return Escape::Passes;
    QQuickPopupPrivate::get(popup)->closeOrReject();
    return Escape::Closed;
}

QQuickPopup *PopupKeys::popupOf(const QQuickItem *item)
{
    if (!item || !item->inherits("QQuickPopupItem"))
        return nullptr;
    return static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(const_cast<QQuickItem *>(item)))->popup;
}

bool PopupKeys::closing(const QQuickItem *item)
{
    const QQuickPopup *popup = popupOf(item);
    return popup && exiting(const_cast<QQuickPopup *>(popup));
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
    // An item taken out of every window (a row removed by its own handler) has
    // none to give the focus back in.
    if (!window)
        return false;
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
    const WindowKeys *keys = WindowKeys::find(window);
    if (!keys)
        return;
    QList<QPointer<KeySurface>> gone;
    for (KeySurface *surface : keys->surfaces()) {
        if (surface->item() != container && opensFrom(surface->origin(), container))
            gone.append(surface);
    }
    // Ending one may take another with it.
    for (const QPointer<KeySurface> &surface : std::as_const(gone)) {
        if (surface)
            surface->originGone();
    }
}

QQuickItem *PopupKeys::originOf(QQuickItem *surface)
{
    if (QQuickPopup *popup = popupOf(surface))
        return popup->parentItem();
    const WindowKeys *keys = WindowKeys::find(surface->window());
    const KeySurface *registered = keys ? keys->surfaceOf(surface) : nullptr;
    return registered ? registered->origin() : nullptr;
}

bool PopupKeys::opensFrom(QQuickItem *item, const QQuickItem *container)
{
    if (!item || !container)
        return false;
    QQuickWindow *window = item->window();
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    // Surfaces opened from surfaces go a few deep at most; a loop stops here.
    for (int depth = 0; item && depth < 8; ++depth) {
        QQuickItem *surface = item;
        for (QQuickItem *it = item; it; it = it->parentItem()) {
            if (it == container)
                return true;
            surface = it;
            if (it->parentItem() == overlay)
                break;
        }
        if (!overlay || surface->parentItem() != overlay)
            return false;
        item = originOf(surface);
    }
    return false;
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
    const WindowKeys *keys = WindowKeys::find(window);
    return keys ? keys->topHolder() : nullptr;
}
