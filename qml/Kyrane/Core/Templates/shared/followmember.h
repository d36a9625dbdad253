#pragma once

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

// Calls `slot` (a slot signature such as "apply()") of `receiver` whenever the
// member `name` of `source`, found by name, notifies.
// An empty connection when the source, the member's signal or the slot is missing.
inline QMetaObject::Connection followMember(QObject *source, const char *name, QObject *receiver, const char *slot)
{
    if (!source)
        return {};
    const QMetaObject *meta = source->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    const int method = receiver->metaObject()->indexOfSlot(slot);
    if (!property.hasNotifySignal() || method < 0)
        return {};
    return QObject::connect(source, property.notifySignal(), receiver, receiver->metaObject()->method(method));
}
