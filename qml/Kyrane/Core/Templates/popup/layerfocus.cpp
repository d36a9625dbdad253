#include "layerfocus.h"

#include "popupkeys.h"
#include "windowkeys.h"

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

bool LayerFocus::popupReturning(QQuickItem *sheet)
{
    return sheet && PopupKeys::returning(sheet->window());
}

void LayerFocus::closePopupsOn(QQuickItem *sheet)
{
    if (sheet)
        PopupKeys::closeWithin(sheet->window(), sheet);
}
