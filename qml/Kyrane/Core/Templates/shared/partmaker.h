#pragma once

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtDebug>

// The component of a part's document: one per document and engine serves every
// part of every instance. Null, with the document's errors printed, when it fails.
inline QQmlComponent *partComponent(QQmlEngine *engine, const QString &source)
{
    static QHash<QPair<QQmlEngine *, QString>, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent> &component = components[qMakePair(engine, source)];
    if (!component)
        component = new QQmlComponent(engine, QUrl(source), QQmlComponent::PreferSynchronous, engine);
    if (component->isError()) {
        qWarning().noquote() << component->errorString();
        return nullptr;
    }
    return component;
}

// Makes a part that no parent item takes as it completes (a popup's surface or
// content, which the template places, a holder of transforms): a child of
// `parent` before it completes, with `owner`, when given, as its required owner.
// Null on failure.
inline QObject *makeChildPart(QObject *context, const QString &source, QObject *parent, QObject *owner = nullptr)
{
    QQmlEngine *engine = qmlEngine(context);
    QQmlComponent *component = engine ? partComponent(engine, source) : nullptr;
    QObject *object = component ? component->beginCreate(qmlContext(context)) : nullptr;
    if (!object)
        return nullptr;
    if (owner)
        component->setInitialProperties(object, { { QStringLiteral("owner"), QVariant::fromValue(owner) } });
    object->setParent(parent);
    component->completeCreate();
    return object;
}

// Makes an optional part of a component from its document, shared by the native
// part holders of several families.
// The part gets `owner` as its required owner and goes under `parentItem`, before
// `before` when that is a sibling, so a positioner keeps the declared order; it
// is parented before it completes, so it finds its window as it completes.
// `begun` sees the part before its completion handlers run. Null on failure.
template<typename Begun>
QQuickItem *makeOwnedPart(QObject *context, const QString &source, QQuickItem *parentItem, QObject *owner,
                          QQuickItem *before, Begun begun)
{
    QQmlEngine *engine = qmlEngine(context);
    if (!engine || !parentItem)
        return nullptr;
    QQmlComponent *component = partComponent(engine, source);
    if (!component)
        return nullptr;
    QObject *object = component->beginCreate(qmlContext(context));
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    begun(item);
    component->setInitialProperties(item, { { QStringLiteral("owner"), QVariant::fromValue(owner) } });
    item->setParent(parentItem);
    item->setParentItem(parentItem);
    if (before && before->parentItem() == parentItem)
        item->stackBefore(before);
    component->completeCreate();
    return item;
}

inline QQuickItem *makeOwnedPart(QObject *context, const QString &source, QQuickItem *parentItem, QObject *owner,
                                 QQuickItem *before)
{
    return makeOwnedPart(context, source, parentItem, owner, before, [](QQuickItem *) {});
}
