#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

class QQuickPopup;

// The keyboard side of a window's popups, one per window that has shown one.
// In Qt 6.4 a popup hears Escape only while it holds the active focus, and
// most of ours leave the focus on their anchor: this filter lets the focused
// item see Escape first and, when nothing took it, closes the topmost open
// popup that closes on Escape. It also notes whether the last input was a key,
// so focus handed back after a keyboard close shows its ring.
class PopupKeys : public QObject
{
    Q_OBJECT

public:
    // The window's watcher, made and installed on first need.
    static PopupKeys *watch(QQuickWindow *window);
    // A Tab reason after a key, so the item shows its focus ring; a popup
    // reason after the pointer.
    static Qt::FocusReason returnReason(QQuickWindow *window);
    // Closes the topmost open popup of the window that closes on Escape and
    // stands above `floor` (an item of the overlay; null for any), stopping at
    // a shown layer sheet. True when one closed.
    static bool closeTopmost(QQuickWindow *window, const QQuickItem *floor);
    // Gives the focus back to `item`, else `fallback`, when either still
    // shows and takes input. True when one took it.
    static bool giveBack(QQuickWindow *window, QQuickItem *item, QQuickItem *fallback);
    // Whether the window's focus rests nowhere a user can see: no item, the
    // window's root, the overlay, or an item hidden by now.
    static bool focusAdrift(QQuickWindow *window, const QQuickItem *closing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PopupKeys(QQuickWindow *window);

    QQuickWindow *m_window;
    bool m_keyLast = false;
    bool m_delivering = false;
};
