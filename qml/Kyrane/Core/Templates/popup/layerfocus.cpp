#include "layerfocus.h"

#include "popupkeys.h"
#include "windowkeys.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>

LayerFocus::LayerFocus(QObject *parent)
    : QObject(parent)
{
}

// The sheet's part of the Tab chain in chain order: children in order, a hidden
// or disabled item closing its branch. Walked here, since Qt's own next item
// from a sheet with nothing to focus goes on round every item of the window.
static QQuickItem *firstTabItem(QQuickItem *item)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab())
            return child;
        if (QQuickItem *found = firstTabItem(child))
            return found;
    }
    return nullptr;
}

void LayerFocus::focusFirst(QQuickItem *sheet)
{
    if (!sheet)
        return;
    WindowKeys::of(sheet->window());
    if (QQuickItem *item = firstTabItem(sheet))
        item->forceActiveFocus(Qt::TabFocusReason);
    else
        sheet->forceActiveFocus(Qt::PopupFocusReason);
}

void LayerFocus::enter(QQuickItem *sheet)
{
    QQuickWindow *window = sheet ? sheet->window() : nullptr;
    if (window && PopupKeys::keyLast(window))
        PopupKeys::closeLeftOpen(window, sheet, sheet);
    focusFirst(sheet);
}

bool LayerFocus::giveBack(QQuickItem *item)
{
    return item && PopupKeys::giveBack(item->window(), item, nullptr);
}

bool LayerFocus::focusPassing(QQuickItem *sheet)
{
    QQuickWindow *window = sheet ? sheet->window() : nullptr;
    if (!window)
        return false;
    const WindowKeys *keys = WindowKeys::find(window);
    return PopupKeys::returning(window) || (keys && keys->surfaceMoving());
}

void LayerFocus::closePopupsOn(QQuickItem *sheet)
{
    if (sheet)
        PopupKeys::closeWithin(sheet->window(), sheet);
}

// The topmost shown surface opened from inside `sheet` that covers the whole
// overlay over it (the full-screen document frame), or null.
static QQuickItem *coverOver(QQuickItem *sheet)
{
    QQuickItem *overlay = sheet->parentItem();
    if (!overlay || !overlay->inherits("QQuickOverlay"))
        return nullptr;
    QQuickItem *cover = nullptr;
    const QList<QQuickItem *> children = overlay->childItems();
    for (QQuickItem *child : children) {
        if (child == sheet || child->z() <= sheet->z() || (cover && child->z() < cover->z()))
            continue;
        if (WindowKeys::coversWindow(child) && PopupKeys::opensFrom(child, sheet))
            cover = child;
    }
    return cover;
}

bool LayerFocus::holds(QQuickItem *sheet, QQuickItem *item)
{
    if (!sheet || !item)
        return false;
    QQuickItem *cover = coverOver(sheet);
    return PopupKeys::opensFrom(item, cover ? cover : sheet);
}

void LayerFocus::walk(QQuickItem *sheet, bool forward)
{
    if (!sheet)
        return;
    QQuickItem *cover = coverOver(sheet);
    moveWithin(cover ? cover : sheet, sheet, forward);
}

void LayerFocus::moveWithin(QQuickItem *region, QQuickItem *fallback, bool forward)
{
    QQuickWindow *window = fallback->window();
    QQuickItem *start = window && window->activeFocusItem() ? window->activeFocusItem() : fallback;
    // A fenced region is out of the chain from outside it: the walk from an
    // item behind a maskless sheet goes round without it.
    QQuickItemPrivate *fenced = QQuickItemPrivate::get(region);
    const bool wasFence = fenced->isTabFence && !PopupKeys::opensFrom(start, region);
    if (wasFence)
        fenced->isTabFence = false;
    const auto restore = qScopeGuard([&] {
        if (wasFence)
            fenced->isTabFence = true;
    });
    QQuickItem *item = start;
    QQuickItem *first = nullptr;
    // A bound on the walk in case the chain never comes back to a known item.
    for (int steps = 0; steps < 100000; ++steps) {
        QQuickItem *next = item->nextItemInFocusChain(forward);
        if (!next)
            break;
        if (!first)
            first = next;
        else if (next == first)
            break;
        if (next->isVisible() && next->isEnabled() && next->activeFocusOnTab() && PopupKeys::opensFrom(next, region)) {
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
        if (next == start)
            break;
        item = next;
    }
    fallback->forceActiveFocus(Qt::PopupFocusReason);
}

void LayerFocus::setClosing(QQuickItem *surface, bool closing)
{
    WindowKeys::setClosing(surface, closing);
}

void LayerFocus::fence(QQuickItem *sheet, bool on)
{
    if (sheet)
        QQuickItemPrivate::get(sheet)->isTabFence = on;
}

bool LayerFocus::justBefore(QQuickItem *sheet, QQuickItem *item, QQuickItem *other)
{
    if (!sheet || !item)
        return false;
    QQuickItemPrivate *fenced = QQuickItemPrivate::get(sheet);
    const bool wasFence = fenced->isTabFence;
    fenced->isTabFence = false;
    const bool before = item->nextItemInFocusChain(false) == other;
    fenced->isTabFence = wasFence;
    return before;
}
