#pragma once

#include <QQuickItem>
#include <QQuickWindow>

class QQuickPopup;

// The popups' rules for keys and focus across a window. In Qt 6.4 a popup
// hears Escape only while it holds the active focus, and most of ours leave
// the focus on their anchor: the window's key router (WindowKeys) hands them
// Escape through escapeOn, in drawing order with the other surfaces.
class PopupKeys
{
public:
    // A Tab reason after a key, so the item shows its focus ring; a popup
    // reason after the pointer.
    static Qt::FocusReason returnReason(QQuickWindow *window);
    // What Escape does to `item`, a shown child of the window overlay, when it
    // comes to it: nothing when it is no popup's item; a popup that is closing
    // or does not close on Escape lets the key pass; any other closes.
    enum class Escape { NoPopup, Passes, Closed };
    static Escape escapeOn(QQuickItem *item);
    // Whether `item`, a child of the window overlay, is the item of a popup
    // that has started to close.
    static bool closing(const QQuickItem *item);
    // The popup whose item `item` is, or null.
    static QQuickPopup *popupOf(const QQuickItem *item);
    // Gives the focus back to `item`, else `fallback`, when either still
    // shows and takes input. One that sits in a popup closed or closing by now
    // passes on to where that popup gives the focus back (a submenu's row to
    // the menu's button). True when an item took it.
    static bool giveBack(QQuickWindow *window, QQuickItem *item, QQuickItem *fallback, int depth = 0);
    // Whether the window's focus rests nowhere a user can see: no item, the
    // window's root, the overlay, an item hidden by now, or one in a popup
    // that is closing.
    static bool focusAdrift(QQuickWindow *window, const QQuickItem *closing);
    // Whether the last input of the window was a key.
    static bool keyLast(QQuickWindow *window);
    // Closes the open popups whose anchor lies inside `container` (a closing
    // popup's item, a layer's sheet), and tells the registered surfaces opened
    // from inside it: nothing floats over a surface that went.
    static void closeWithin(QQuickWindow *window, const QQuickItem *container);
    // A popup or a layer opening by keys is the press outside that the
    // keyboard user never makes: it closes every open popup that such a press
    // would close, unless that popup or its anchor holds the focus or the new
    // surface opens from inside it (a calendar left open by Tab, under another one).
    // `opening` is the new popup's item or layer sheet, `from` where it opens from.
    static void closeLeftOpen(QQuickWindow *window, const QQuickItem *opening, const QQuickItem *from);
    // Whether a popup of the window that had the focus is starting to close
    // and will give the focus back itself: a layer's trap leaves it alone.
    static bool returning(QQuickWindow *window);
    // The topmost shown layer sheet of the window, or null.
    static QQuickItem *topSheet(QQuickWindow *window);
    // The item a child of the window overlay was opened from: a popup's parent
    // item, a registered surface's origin; null for any other.
    static QQuickItem *originOf(QQuickItem *surface);
    // Whether `item` lies inside `container`, or inside a surface of the
    // overlay opened from inside it, directly or through other such surfaces.
    static bool opensFrom(QQuickItem *item, const QQuickItem *container);
};
