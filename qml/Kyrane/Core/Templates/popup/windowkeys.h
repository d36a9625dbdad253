#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

class KeySurface;

// The one key watcher of a window, made on first need. Escape goes first to
// the focused item and its parents, so a field or an open list that uses it
// keeps it; when none took it, the surfaces drawn over the window hear it in
// drawing order, topmost first: an open popup that closes on Escape closes,
// a registered surface (a layer's sheet, the full-screen document frame) takes
// it as its KeySurface says, and whatever lies below waits for the next press.
// Tab and Shift+Tab in a surface that covers the window (the full-screen
// document frame) go round that surface: the items under it are unseen.
// It also notes whether the last input was a key, so focus handed back after
// a keyboard close shows its ring.
//
// It owns the window's one rule for input: a key goes only to an item the user
// sees (seen()); when the focused item stops being seen (hidden or disabled,
// with any ancestor), the focus moves on to the nearest seen item around it,
// with its ring after a key; a press and its release on a surface of the
// overlay (a popup, a layer's sheet, a registered surface) go to that surface
// alone; and a surface that has started to close takes no pointer or key input.
// Every window gets its router as it first takes the keyboard.
class WindowKeys : public QObject, public QQuickItemChangeListener
{
    Q_OBJECT

public:
    // Why an item is out of the user's sight, if it is.
    enum class Sight { Seen, Hidden, Clipped, Covered, Closing };

    // The window's router, made and installed on first need.
    static WindowKeys *of(QQuickWindow *window);
    // The window's router if it has one.
    static WindowKeys *find(const QQuickWindow *window);

    bool keyLast() const { return m_keyLast; }
    // Hands Escape to the topmost shown surface of the overlay that takes it.
    // True when one took it.
    bool escape();
    // The registered surface of `item`, or null.
    KeySurface *surfaceOf(const QQuickItem *item) const;
    // The topmost shown surface that keeps the keyboard (a layer's sheet), or null.
    QQuickItem *topHolder() const;
    // Whether `item` is a shown child of its window's overlay that covers it
    // whole (the full-screen document frame): what lies under it is unseen.
    static bool coversWindow(const QQuickItem *item);
    // The registered surfaces, for the rules that look for their origins.
    const QList<KeySurface *> &surfaces() const { return m_surfaces; }
    // Whether a surface's item is on its way between its place and the overlay.
    bool surfaceMoving() const;

    // Whether the user sees `item`: shown and enabled with every ancestor in
    // a shown window, some of it inside every clipping container of the
    // host's that does not scroll (the library's own and a scrolling view
    // bring what they clip into view), under no surface that covers the
    // window, in no surface that is closing.
    static bool seen(const QQuickItem *item) { return sight(item) == Sight::Seen; }
    static Sight sight(const QQuickItem *item, QQuickItem **cover = nullptr);
    // From `closing` true until false (or the item goes), `surface` takes no
    // pointer or key input: a layer's sheet, a toast's card on its way out.
    static void setClosing(QQuickItem *surface, bool closing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    void itemEnabledChanged(QQuickItem *item) override;
    void itemDestroyed(QQuickItem *item) override;
    void itemChildAdded(QQuickItem *parent, QQuickItem *child) override;

private:
    friend class KeySurface;
    explicit WindowKeys(QQuickWindow *window);
    ~WindowKeys() override;
    bool windowAlive() const;
    void focusMoved();
    void watchFocus(QQuickItem *item);
    // The item the focus goes to when `lost` stops being seen: the nearest seen
    // Tab stop around it, after it in the chain before any before it; inside a
    // surface of the overlay, else where the focus came from into that surface.
    QQuickItem *successor(QQuickItem *lost) const;
    // Moves the focus from `lost` as the rule does, now. True when it moved.
    bool handOn(QQuickItem *lost);
    // The focused item `lost` stopped being seen: the focus moves once the
    // turn's changes have landed, or as the next key arrives.
    void owe(QQuickItem *lost);
    void repair();
    // False when the key must act on nothing: its item is not seen.
    bool keyMayPass(QKeyEvent *key);
    bool pointerEvent(QPointerEvent *event);
    // The overlay surface a press at `at` lands on, topmost first, or null.
    QQuickItem *surfaceAt(const QPointF &at) const;
    bool deliverWithin(QQuickItem *surface, QEvent *event);
    QQuickItem *surfaceFallback(QQuickItem *surface) const;
    // The topmost surface covering the window, if it holds the focus.
    QQuickItem *focusedCover() const;
    // Delivers `key` to the focused item and its parents first; false when
    // the router went with the window meanwhile.
    bool deliver(QKeyEvent *key);

    QQuickWindow *m_window;
    QPointer<QQuickItem> m_overlay;
    QList<KeySurface *> m_surfaces;
    // The focused item, watched for its visibility, enablement and life.
    QQuickItem *m_focus = nullptr;
    QPointer<QQuickItem> m_owed;
    // Where the focus rested when it became owed.
    QPointer<QQuickItem> m_owedAt;
    // Each surface of the overlay the focus went into, with where it came from.
    QList<QPair<QPointer<QQuickItem>, QPointer<QQuickItem>>> m_entries;
    // The surface the last press landed on, which its release goes to as well.
    QPointer<QQuickItem> m_pressSurface;
    bool m_pressSwallowed = false;
    bool m_repairQueued = false;
    bool m_keyLast = false;
    bool m_delivering = false;
};

// Registers `item` with its window's key router as a surface of its own. It
// takes part while the item is shown in the window overlay, at its place in
// the overlay's drawing order. A surface that `holdsKeyboard` (a layer's sheet)
// hears Escape only while the focus is inside it, and nothing below it hears
// the key; any other hears it wherever the focus is.
// A surface drawn in the overlay for an item that stays in the host's tree (a
// panel's flyout, a full-screen document frame) names that item its `origin`.
// It then belongs where its origin is: a layer whose sheet holds the origin
// counts the surface as part of the sheet, the surface draws at least just
// above that sheet, and `originHidden` tells it that its origin went out of
// sight while it shows (hidden with any ancestor, or in a layer or popup that
// starts to close), so it ends as the user would end it.
class KeySurface : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged FINAL)
    Q_PROPERTY(bool holdsKeyboard READ holdsKeyboard WRITE setHoldsKeyboard NOTIFY holdsKeyboardChanged FINAL)
    Q_PROPERTY(QQuickItem *origin READ origin WRITE setOrigin NOTIFY originChanged FINAL)
    // True while the host moves the item between its place and the overlay:
    // Qt drops the focus of an item that changes focus scope, and the host
    // gives it back once the item has arrived, so a layer's trap stands
    // aside meanwhile (moving the focus into an item halfway through its
    // move leaves Qt's focus records pointing at items that later go).
    Q_PROPERTY(bool moving MEMBER m_moving FINAL)
    // Whether, shown over the whole window, the item hides what lies under it
    // from the user (a sheet with its mask or trap, the full-screen frame):
    // the keys of an item under it act on nothing.
    Q_PROPERTY(bool covers MEMBER m_covers FINAL)
    // Whether Escape comes to it; a surface that has no use for the key (a
    // toast's card) lets it pass to what lies below.
    Q_PROPERTY(bool hearsEscape MEMBER m_hearsEscape FINAL)

public:
    explicit KeySurface(QObject *parent = nullptr);
    ~KeySurface() override;

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    bool holdsKeyboard() const { return m_holdsKeyboard; }
    void setHoldsKeyboard(bool holds);
    QQuickItem *origin() const { return m_origin; }
    void setOrigin(QQuickItem *origin);

    // Whether the item is shown as a child of its window's overlay.
    bool drawnOver() const;
    // Tells the surface its origin went out of sight, when it shows.
    void originGone();
    bool covers() const { return m_covers; }
    bool hearsEscape() const { return m_hearsEscape; }

signals:
    void itemChanged();
    void holdsKeyboardChanged();
    void originChanged();
    void escapePressed();
    void originHidden();

private:
    void rewatch();
    void follow();
    void originVisibility();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_origin;
    QPointer<WindowKeys> m_keys;
    QMetaObject::Connection m_windowConnection;
    QList<QMetaObject::Connection> m_itemConnections;
    QMetaObject::Connection m_originConnection;
    // The sheet the item stands above while it shows, and the z it had before.
    QPointer<QQuickItem> m_sheet;
    QMetaObject::Connection m_sheetZ;
    qreal m_ownZ = 0;
    bool m_raised = false;
    bool m_holdsKeyboard = false;
    bool m_moving = false;
    bool m_covers = false;
    bool m_hearsEscape = true;
};
