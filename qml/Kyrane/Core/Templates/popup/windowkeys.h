#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class KeySurface;

// The one key watcher of a window, made on first need. Escape goes first to
// the focused item and its parents, so a field or an open list that uses it
// keeps it; when none took it, the surfaces drawn over the window hear it in
// drawing order, topmost first: an open popup that closes on Escape closes,
// a registered surface (a layer's sheet, the full-screen document frame) takes
// it as its KeySurface says, and whatever lies below waits for the next press.
// It also notes whether the last input was a key, so focus handed back after
// a keyboard close shows its ring.
class WindowKeys : public QObject
{
    Q_OBJECT

public:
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class KeySurface;
    explicit WindowKeys(QQuickWindow *window);

    QQuickWindow *m_window;
    QList<KeySurface *> m_surfaces;
    bool m_keyLast = false;
    bool m_delivering = false;
};

// Registers `item` with its window's key router as a surface of its own. It
// takes part while the item is shown in the window overlay, at its place in
// the overlay's drawing order. A surface that `holdsKeyboard` (a layer's sheet)
// hears Escape only while the focus is inside it, and nothing below it hears
// the key; any other hears it wherever the focus is.
class KeySurface : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged FINAL)
    Q_PROPERTY(bool holdsKeyboard READ holdsKeyboard WRITE setHoldsKeyboard NOTIFY holdsKeyboardChanged FINAL)

public:
    explicit KeySurface(QObject *parent = nullptr);
    ~KeySurface() override;

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    bool holdsKeyboard() const { return m_holdsKeyboard; }
    void setHoldsKeyboard(bool holds);

signals:
    void itemChanged();
    void holdsKeyboardChanged();
    void escapePressed();

private:
    void rewatch();

    QPointer<QQuickItem> m_item;
    QPointer<WindowKeys> m_keys;
    QMetaObject::Connection m_windowConnection;
    bool m_holdsKeyboard = false;
};
