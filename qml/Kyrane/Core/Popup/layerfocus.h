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
};
