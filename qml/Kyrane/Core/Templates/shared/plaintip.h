#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Qt's shared tool tip draws its text with format detection: a host's "<b>"
// draws bold, and an <img> is fetched. A tip the library shows holds host
// text, which is never markup: while the shared tip stands on an item that
// enrolled, its text item draws plain text; on any other item (a host's own
// tip) it draws as that item's text format had it before.
class PlainTip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PlainTip(QObject *parent = nullptr) : QObject(parent) { }

    // `item` shows host text through its attached ToolTip; made at its first
    // tip (the shared tip is made with it).
    static void enroll(QQuickItem *item);

    Q_INVOKABLE void hold(QQuickItem *item) const { enroll(item); }
};
