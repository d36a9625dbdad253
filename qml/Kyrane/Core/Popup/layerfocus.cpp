/*
 * Moves keyboard focus into a sheet: to its first usable tab stop, or to the sheet itself if there
 * is none.
 */
#include "layerfocus.h"

LayerFocus::LayerFocus(QObject *parent)
    : QObject(parent)
{
}

void LayerFocus::focusFirst(QQuickItem *sheet)
{
    if (!sheet)
        return;
    // The focus chain is circular, so coming back to the sheet ends the search.
    for (QQuickItem *item = sheet->nextItemInFocusChain(true); item && item != sheet;
         item = item->nextItemInFocusChain(true)) {
        if (!sheet->isAncestorOf(item))
            break;
        if (item->isVisible() && item->isEnabled() && item->activeFocusOnTab()) {
            item->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
    sheet->forceActiveFocus(Qt::PopupFocusReason);
}
