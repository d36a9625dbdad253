/*
 * Tracks which children of a row are breadcrumb items, using Qt Quick's private change listeners.
 * setTarget() scans the children already there; after that the add, remove and reorder callbacks
 * keep m_children current and pass through updateLast() and changed(). The lists for QML are
 * cached behind dirty flags and rebuilt when read. An item's sibling listener ends when it leaves
 * the row, but its `selected()` connection lasts as long as the item, so one that returns is not
 * connected twice.
 */
#include "crumbwatch.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QtQuick/private/qquickitem_p.h>

#include "../qtinternals/objectgone.h"

namespace {

// One constant for adding and removing, because a listener is only removed by the same set of
// types it was added with.
constexpr QQuickItemPrivate::ChangeTypes rowChanges = QQuickItemPrivate::Children | QQuickItemPrivate::Destroyed;

// A script assignment: it replaces a binding the member held.
void assign(QQuickItem *item, const char *name, const QVariant &value)
{
    QQmlProperty property(item, QString::fromLatin1(name));
    if (property.isValid() && property.isWritable())
        property.write(value);
}

} // namespace

CrumbWatch::CrumbWatch(QObject *parent)
    : QObject(parent)
{
}

CrumbWatch::~CrumbWatch()
{
    if (!m_target)
        return;
    QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, rowChanges);
    // Only the children marked true were given a sibling listener by take().
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it) {
        if (it.value())
            QQuickItemPrivate::get(it.key())->removeItemChangeListener(this, QQuickItemPrivate::SiblingOrder);
    }
}

void CrumbWatch::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target) {
        QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, rowChanges);
        for (auto it = m_children.cbegin(); it != m_children.cend(); ++it) {
            if (it.value())
                QQuickItemPrivate::get(it.key())->removeItemChangeListener(this, QQuickItemPrivate::SiblingOrder);
        }
    }
    // Cleared only after the loop above, which needs it to know which children to release.
    // Forgetting m_last keeps updateLast() from writing to an item of the old row.
    m_children.clear();
    m_last = nullptr;
    m_target = target;
    if (m_target) {
        QQuickItemPrivate::get(m_target)->addItemChangeListener(this, rowChanges);
        // Children already in the row send no itemChildAdded(), so they are taken in here, and the
        // last one is worked out once at the end.
        for (QQuickItem *child : m_target->childItems()) {
            const bool crumb = isCrumb(child);
            m_children.insert(child, crumb);
            if (crumb)
                take(child);
        }
        updateLast();
    }
    changed();
    emit targetChanged();
}

void CrumbWatch::setSeparator(const QString &separator)
{
    if (m_separator == separator)
        return;
    m_separator = separator;
    for (QQuickItem *item : ordered())
        assign(item, "parentSeparator", m_separator);
    emit separatorChanged();
}

// A constant of the item's type, read once.
bool CrumbWatch::isCrumb(QQuickItem *child)
{
    const QQmlProperty marker(child, QStringLiteral("breadcrumbItem"));
    return marker.isValid() && marker.read().toBool();
}

void CrumbWatch::take(QQuickItem *item)
{
    QQuickItemPrivate::get(item)->addItemChangeListener(this, QQuickItemPrivate::SiblingOrder);
    assign(item, "parentSeparator", m_separator);
    wire(item);
}

// The index is looked up when the item emits; an item that has left reports nothing.
void CrumbWatch::wire(QQuickItem *item)
{
    if (m_wired.contains(item))
        return;
    const QMetaObject *meta = item->metaObject();
    // The signal is known only by its signature, so the connection goes by method index. An item
    // without a parameterless `selected()` is left unconnected.
    const int signal = meta->indexOfSignal("selected()");
    if (signal < 0)
        return;
    static const int slot = staticMetaObject.indexOfSlot("itemSelected()");
    QMetaObject::connect(item, signal, this, slot);
    m_wired.insert(item);
    m_wiredOrder.append(item);
    // By the time destroyed() arrives the object is no longer a QQuickItem, so only its address is
    // used, and m_wired holds plain QObject pointers.
    connect(item, &QObject::destroyed, this, [this](QObject *gone) {
        if (!m_wired.remove(gone))
            return;
        m_wiredDirty = true;
        // Entries of items that are gone are dropped once they are as many as the rest.
        if (++m_gone > m_wired.size() + 16) {
            // With 10 items still wired, the 27th departure triggers the sweep. Searching the list
            // on each departure would make tearing down a long row quadratic.
            m_wiredOrder.removeIf([this](const QPointer<QQuickItem> &entry) {
                return entry.isNull() || !m_wired.contains(entry.data());
            });
            m_gone = 0;
        }
    });
    m_wiredDirty = true;
    emit wiredChanged();
}

void CrumbWatch::itemSelected()
{
    auto *item = qobject_cast<QQuickItem *>(sender());
    const int index = item ? int(ordered().indexOf(item)) : -1;
    if (index >= 0)
        emit selected(index);
}

void CrumbWatch::itemChildAdded(QQuickItem *, QQuickItem *child)
{
    const bool crumb = isCrumb(child);
    m_children.insert(child, crumb);
    if (!crumb)
        return;
    take(child);
    updateLast();
    // updateLast() writes only to the items that lose or gain the flag, so one arriving elsewhere
    // in the row gets its false here.
    if (child != m_last)
        assign(child, "isLast", false);
    changed();
}

void CrumbWatch::itemChildRemoved(QQuickItem *, QQuickItem *child)
{
    // Drops the entry in any case; a false result means a plain child, which had no listener and
    // does not affect the list.
    if (!m_children.take(child))
        return;
    QQuickItemPrivate::get(child)->removeItemChangeListener(this, QQuickItemPrivate::SiblingOrder);
    // A row being torn down hands nothing on.
    if (ObjectGone::gone(m_target))
        return;
    updateLast();
    changed();
}

void CrumbWatch::itemSiblingOrderChanged(QQuickItem *item)
{
    if (!m_children.value(item))
        return;
    updateLast();
    changed();
}

void CrumbWatch::itemDestroyed(QQuickItem *item)
{
    // The keys are raw pointers, so they must not outlive the row.
    if (item == m_target) {
        m_target = nullptr;
        m_children.clear();
    }
}

void CrumbWatch::updateLast()
{
    QQuickItem *last = nullptr;
    if (m_target) {
        const QList<QQuickItem *> children = m_target->childItems();
        // Searched from the end, stepping over trailing children that are no items, such as a
        // Repeater.
        for (auto it = children.crbegin(); it != children.crend() && !last; ++it) {
            if (m_children.value(*it))
                last = *it;
        }
    }
    if (last == m_last)
        return;
    QQuickItem *previous = m_last;
    // Stored before the writes, since assigning a flag may run script that leads back here.
    m_last = last;
    // An item that has left the row is no longer in m_children, so its flag is not touched.
    if (previous && m_children.value(previous))
        assign(previous, "isLast", false);
    if (last)
        assign(last, "isLast", true);
}

void CrumbWatch::changed()
{
    m_itemsDirty = true;
    emit itemsChanged();
}

QList<QQuickItem *> CrumbWatch::ordered() const
{
    QList<QQuickItem *> result;
    if (!m_target)
        return result;
    for (QQuickItem *child : m_target->childItems()) {
        if (m_children.value(child))
            result.append(child);
    }
    return result;
}

QJSValue CrumbWatch::items()
{
    if (!m_itemsDirty)
        return m_items;
    // Without an engine the dirty flag stays up, so a later read tries again.
    QJSEngine *engine = qmlEngine(this);
    if (!engine)
        return QJSValue();
    const QList<QQuickItem *> list = ordered();
    m_items = engine->newArray(uint(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        m_items.setProperty(quint32(i), engine->toScriptValue(static_cast<QObject *>(list.at(i))));
    m_itemsDirty = false;
    return m_items;
}

QJSValue CrumbWatch::wired()
{
    if (!m_wiredDirty)
        return m_wiredList;
    QJSEngine *engine = qmlEngine(this);
    if (!engine)
        return QJSValue();
    m_wiredList = engine->newArray();
    quint32 at = 0;
    // This is the order of first connection, not of the row, and it includes items that have left
    // the row but still exist.
    for (const QPointer<QQuickItem> &entry : std::as_const(m_wiredOrder)) {
        if (!entry.isNull() && m_wired.contains(entry.data()))
            m_wiredList.setProperty(at++, engine->toScriptValue(static_cast<QObject *>(entry.data())));
    }
    m_wiredDirty = false;
    return m_wiredList;
}

void CrumbWatch::apply()
{
    const QList<QQuickItem *> list = ordered();
    for (qsizetype i = 0; i < list.size(); ++i) {
        QQuickItem *item = list.at(i);
        assign(item, "parentSeparator", m_separator);
        assign(item, "isLast", i == list.size() - 1);
        wire(item);
    }
    // Keeps updateLast() in step with the flags just written, so the next change clears the right
    // item.
    m_last = list.isEmpty() ? nullptr : list.last();
}
