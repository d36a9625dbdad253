#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Gives an opening layer's sheet the keyboard focus. Done here: the layer's
// functions run interpreted, and their first read of a Qt enum in a fresh
// engine builds the whole Qt namespace's enum table.
class LayerFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LayerFocus(QObject *parent = nullptr);

    // Focuses the first item inside `sheet` that Tab reaches, with a Tab reason,
    // or else the sheet itself with a popup reason. The sheet's items follow it
    // in the focus chain, so the walk covers the sheet alone.
    Q_INVOKABLE static void focusFirst(QQuickItem *sheet);
    // An opening sheet: after a key, the popups a press outside would have
    // closed close first; then the sheet takes the focus as focusFirst gives it.
    Q_INVOKABLE static void enter(QQuickItem *sheet);
    // Gives `item` the focus back as a closing layer does: with a Tab reason
    // after a key, so it shows its ring. False when it is gone, hidden or disabled.
    Q_INVOKABLE static bool giveBack(QQuickItem *item);
    // Whether the focus passes through the window on its way back to where
    // it was: a popup that had it starts to close and gives it back itself, or
    // a surface moves its item between its place and the overlay. The trap
    // lets it pass.
    Q_INVOKABLE static bool focusPassing(QQuickItem *sheet);
    // Closes the popups opened from inside `sheet`, as it starts to close.
    Q_INVOKABLE static void closePopupsOn(QQuickItem *sheet);
    // Whether the trap of `sheet` takes `item` as part of the sheet: inside it,
    // or inside a surface opened from it (a flyout, a full-screen frame, a
    // popup). While such a surface covers the whole window, the sheet under
    // it is out of sight and only what lies in that surface counts.
    Q_INVOKABLE static bool holds(QQuickItem *sheet, QQuickItem *item);
    // The trap's walk: from the focus item, once round the window's Tab chain
    // to the next item that takes focus on Tab, shows and is held by `sheet`;
    // the sheet itself takes the focus when none is.
    Q_INVOKABLE static void walk(QQuickItem *sheet, bool forward);
    // The walk within `region` (a sheet, a surface covering the window): to
    // the next item inside it or opened from it, else `fallback` takes the focus.
    static void moveWithin(QQuickItem *region, QQuickItem *fallback, bool forward);
    // A surface that starts to close (`closing` true) takes no pointer or key
    // input until it opens again (false) or goes.
    Q_INVOKABLE static void setClosing(QQuickItem *surface, bool closing);
    // While `on`, Qt's own Tab and Shift+Tab go round `sheet` and never leave
    // it: the trap decides before the focus moves.
    Q_INVOKABLE static void fence(QQuickItem *sheet, bool on);
    // Whether `other` comes just before `item` in the window's Tab chain, the
    // fence of `sheet` aside: the focus left the sheet backwards.
    Q_INVOKABLE static bool justBefore(QQuickItem *sheet, QQuickItem *item, QQuickItem *other);
};
