#include "ribbongroup.h"

#include "ribbonwalk.h"

#include <QtQml/private/qqmldata_p.h>

RibbonGroupBase::RibbonGroupBase(QQuickItem *parent)
    : QQuickItem(parent)
{
}

RibbonGroupBase::~RibbonGroupBase()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_watch))
        disconnect(connection);
}

QVariant RibbonGroupBase::ownerTab() const
{
    return m_ownerTab ? QVariant::fromValue<QObject *>(m_ownerTab.data()) : QVariant::fromValue(nullptr);
}

void RibbonGroupBase::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        follow();
}

// Every item inspected on the way up is watched for a new parent; the tab's own
// parent is not inspected.
void RibbonGroupBase::follow()
{
    // A tree being torn down moves its items about: nothing to follow.
    if (QQmlData::wasDeleted(this))
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_watch))
        disconnect(connection);
    m_watch.clear();
    QQuickItem *found = nullptr;
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (RibbonWalk::isDocumentType(item, "KyRibbonTab")) {
            found = item;
            break;
        }
        m_watch.append(connect(item, &QQuickItem::parentChanged, this, &RibbonGroupBase::follow));
    }
    if (found == m_ownerTab)
        return;
    m_ownerTab = found;
    Q_EMIT ownerTabChanged();
}
