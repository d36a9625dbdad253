#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmllist.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

// Connects the owner document's own `valueChanged()`, when its type declares one (looked up
// once per type), to `slot` of `receiver`.
inline void connectOwnerValue(QObject *owner, QObject *receiver, int slot)
{
    static QHash<const QMetaObject *, int> valueSignals;
    const QMetaObject *meta = owner->metaObject();
    auto found = valueSignals.find(meta);
    if (found == valueSignals.end())
        found = valueSignals.insert(meta, meta->indexOfSignal("valueChanged()"));
    if (found.value() >= 0)
        QMetaObject::connect(owner, found.value(), receiver, slot);
}

// What a box that spans its parent listens to on that parent.
constexpr QQuickItemPrivate::ChangeTypes spannedParentChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;

// `item` spans the width of `parent` from now on, told by `listener`, in
// place of the parent `watched` held until now.
inline void spanParent(QQuickItem *item, QQuickItemChangeListener *listener, QQuickItem *&watched, QQuickItem *parent)
{
    if (parent == watched)
        return;
    if (watched)
        QQuickItemPrivate::get(watched)->removeItemChangeListener(listener, spannedParentChanges);
    watched = parent;
    if (!parent)
        return;
    QQuickItemPrivate::get(parent)->addItemChangeListener(listener, spannedParentChanges);
    item->setWidth(parent->width());
}

// The QML list of a prefix or suffix slot: `Owner` keeps the items in `Slot`
// and places them with `Add` and `Clear`.
template<typename Owner, QList<QQuickItem *> Owner::*Slot, void (Owner::*Add)(QList<QQuickItem *> &, QQuickItem *),
         void (Owner::*Clear)(QList<QQuickItem *> &)>
QQmlListProperty<QQuickItem> slotList(Owner *owner)
{
    using List = QQmlListProperty<QQuickItem>;
    return List(
            owner, nullptr,
            [](List *list, QQuickItem *item) {
                auto *self = static_cast<Owner *>(list->object);
                (self->*Add)(self->*Slot, item);
            },
            [](List *list) { return (static_cast<Owner *>(list->object)->*Slot).size(); },
            [](List *list, qsizetype index) { return (static_cast<Owner *>(list->object)->*Slot).value(index); },
            [](List *list) {
                auto *self = static_cast<Owner *>(list->object);
                (self->*Clear)(self->*Slot);
            });
}
