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

void RibbonGroupBase::componentComplete()
{
    QQuickItem::componentComplete();
    makeLauncher();
}

void RibbonGroupBase::setLauncherVisible(bool visible)
{
    if (m_launcherVisible == visible)
        return;
    m_launcherVisible = visible;
    Q_EMIT launcherVisibleChanged();
    makeLauncher();
}

void RibbonGroupBase::setLauncherPart(QQmlComponent *part)
{
    if (m_launcherPart == part)
        return;
    m_launcherPart = part;
    Q_EMIT launcherPartChanged();
}

// Most groups never show a launcher: it is made the first time one shows, in
// the footer, from the part the document declares.
void RibbonGroupBase::makeLauncher()
{
    if (!m_launcherVisible || m_launcher || !m_launcherPart || !isComponentComplete())
        return;
    QQuickItem *footer = nullptr;
    const auto items = childItems();
    for (QQuickItem *item : items) {
        if (item->objectName() == QLatin1String("ribbon-group-footer")) {
            footer = item;
            break;
        }
    }
    if (!footer)
        return;
    QObject *made = m_launcherPart->beginCreate(m_launcherPart->creationContext());
    auto *launcher = qobject_cast<QQuickItem *>(made);
    if (!launcher) {
        delete made;
        return;
    }
    launcher->setParentItem(footer);
    launcher->setParent(footer);
    m_launcherPart->completeCreate();
    m_launcher = launcher;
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
