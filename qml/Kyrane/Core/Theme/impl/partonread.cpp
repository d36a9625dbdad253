/*
 * Creates one item from a component source, either when the part becomes active or when `item()`
 * is first read, whichever comes first. The setters of source, owner and active, and completion,
 * all lead to `make()`, which returns quietly until what it needs is there. Once made, the part is
 * kept: later changes of the properties neither rebuild nor move it.
 */
#include "partonread.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace {

QQmlComponent *componentFor(QQmlEngine *engine, const QString &source)
{
    // One component per engine and source is shared by all instances. The engine owns it, so the
    // QPointer turns null when the engine goes and a later lookup creates it anew.
    static QHash<QPair<QQmlEngine *, QString>, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent> &component = components[qMakePair(engine, source)];
    if (!component)
        component = new QQmlComponent(engine, QUrl(source), QQmlComponent::PreferSynchronous, engine);
    return component;
}

} // namespace

PartOnRead::PartOnRead(QObject *parent)
    : QObject(parent)
{
}

void PartOnRead::setSource(const QString &value)
{
    if (m_source == value)
        return;
    m_source = value;
    emit sourceChanged();
    if (m_active)
        make();
}

void PartOnRead::setOwner(QObject *value)
{
    if (m_owner == value)
        return;
    m_owner = value;
    emit ownerChanged();
    if (m_active)
        make();
}

void PartOnRead::setParentItem(QQuickItem *value)
{
    if (m_parentItem == value)
        return;
    m_parentItem = value;
    emit parentItemChanged();
}

void PartOnRead::setBefore(QQuickItem *value)
{
    if (m_before == value)
        return;
    m_before = value;
    emit beforeChanged();
}

void PartOnRead::setActive(bool value)
{
    if (m_active == value)
        return;
    m_active = value;
    emit activeChanged();
    if (m_active)
        make();
}

QQuickItem *PartOnRead::item()
{
    // A read during the part's own creation (its completion handler) sees the part.
    if (!m_item && !m_making)
        make(true);
    return m_item;
}

// A read may come before completion (a host's binding on the member): the owner is set by then.
void PartOnRead::make(bool read)
{
    // A read waives only the wait for completion; an owner and a source are still required.
    if (m_item || m_making || (!m_complete && !read) || !m_owner || m_source.isEmpty())
        return;
    QQmlEngine *engine = qmlEngine(this);
    QQuickItem *parentItem = m_parentItem ? m_parentItem.data() : qobject_cast<QQuickItem *>(parent());
    if (!engine || !parentItem)
        return;
    QQmlComponent *component = componentFor(engine, m_source);
    if (component->isError()) {
        qWarning().noquote() << component->errorString();
        return;
    }
    // Stays set until creation completes, so a setter or read triggered by the new part cannot
    // start a second one.
    m_making = true;
    QObject *object = component->beginCreate(qmlContext(this));
    auto *made = qobject_cast<QQuickItem *>(object);
    if (!made) {
        delete object;
        m_making = false;
        return;
    }
    // Stored before `completeCreate()`, so that a read of `item()` from the part's completion
    // handler returns it.
    m_item = made;
    // The owner is set between begin and complete, so the part's bindings find it when they first
    // run.
    component->setInitialProperties(made, { { QStringLiteral("owner"), QVariant::fromValue(m_owner.data()) } });
    made->setParent(parentItem);
    made->setParentItem(parentItem);
    // `stackBefore` works only between siblings, hence the check of the parent.
    if (m_before && m_before->parentItem() == parentItem)
        made->stackBefore(m_before);
    component->completeCreate();
    m_making = false;
    emit madeChanged();
}

void PartOnRead::classBegin()
{
    m_complete = false;
}

void PartOnRead::componentComplete()
{
    m_complete = true;
    if (m_active)
        make();
}
