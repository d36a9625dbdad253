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
    // Whether a popup that had the focus is starting to close and gives the
    // focus back itself: the trap lets the focus pass through the window.
    Q_INVOKABLE static bool popupReturning(QQuickItem *sheet);
    // Closes the popups opened from inside `sheet`, as it starts to close.
    Q_INVOKABLE static void closePopupsOn(QQuickItem *sheet);
};
