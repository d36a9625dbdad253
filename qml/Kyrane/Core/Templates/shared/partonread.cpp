#include "partonread.h"

#include "partmaker.h"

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
    if (m_item || m_making || (!m_complete && !read) || !m_owner || m_source.isEmpty())
        return;
    QQuickItem *parentItem = m_parentItem ? m_parentItem.data() : qobject_cast<QQuickItem *>(parent());
    m_making = true;
    // Set before completion: a read from the part's own completion handler sees it.
    makeOwnedPart(this, m_source, parentItem, m_owner, m_before, [this](QQuickItem *made) { m_item = made; });
    m_making = false;
    if (m_item)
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
