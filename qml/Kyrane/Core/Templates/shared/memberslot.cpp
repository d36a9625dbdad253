/*
 * Keeps an ordered list, `m_order`, of the children that carry the property named by `m_member`,
 * and when arranged sets them out in a row with a fixed step. Children that come, go or move reach
 * `added`, `removed` and `reorder`, with `rescan` as the full reading; they edit `m_order` first
 * and then call `changed`, which places what moved, marks the script lists stale and signals.
 * Apart from that, when measured, the rectangles of all children, members or not, feed sorted edge
 * sets from which the content size is read.
 */
#include "memberslot.h"

#include "../qtinternals/objectgone.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QtCore/private/qobject_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Qt matches a listener by its change types too, so adding and removing must use this same set.
constexpr QQuickItemPrivate::ChangeTypes watched = QQuickItemPrivate::Geometry | QQuickItemPrivate::SiblingOrder;

// A script assignment: it replaces a binding the member held. Members the item
// lacks are skipped.
void assign(QQuickItem *item, const QString &name, const QVariant &value)
{
    QQmlProperty property(item, name);
    if (property.isValid() && property.isWritable())
        property.write(value);
}

// Deleted later (a rebuilt Repeater's rows) or already torn down: it is never
// shown again, so its place is not worth writing.
bool doomed(QQuickItem *item)
{
    return QObjectPrivate::get(item)->deleteLaterCalled || ObjectGone::gone(item);
}

// The items from index `from` on, as a script array. Undefined without an engine, which the
// callers take as "not built yet".
QJSValue listOf(QObject *owner, const QList<QQuickItem *> &items, qsizetype from)
{
    QJSEngine *engine = qmlEngine(owner);
    if (!engine)
        return QJSValue();
    const qsizetype count = qMax<qsizetype>(0, items.size() - from);
    QJSValue list = engine->newArray(uint(count));
    for (qsizetype i = 0; i < count; ++i)
        list.setProperty(quint32(i), engine->toScriptValue(static_cast<QObject *>(items.at(from + i))));
    return list;
}

const QString sizeName = QStringLiteral("size");
const QString clickableName = QStringLiteral("clickable");
const QString visibleName = QStringLiteral("visible");
const QString xName = QStringLiteral("x");
const QString yName = QStringLiteral("y");
const QString zName = QStringLiteral("z");

} // namespace

MemberSlot::MemberSlot(QQuickItem *parent)
    : QQuickItem(parent)
{
}

MemberSlot::~MemberSlot()
{
    // The base destructor lets the children go when this class's `itemChange` no longer runs, so
    // `removed` would not take the listener off a child that lives on.
    for (QQuickItem *child : childItems())
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, watched);
}

void MemberSlot::setMember(const QString &member)
{
    if (m_member == member)
        return;
    m_member = member;
    emit memberChanged();
    rescan();
}

// Built when asked for, so a run of changes costs one array. An undefined result leaves the list
// stale, and a later call tries again.
QJSValue MemberSlot::members()
{
    if (m_listDirty) {
        m_list = listOf(this, m_order, 0);
        m_listDirty = m_list.isUndefined();
    }
    return m_list;
}

QJSValue MemberSlot::remaining()
{
    if (m_remainingDirty) {
        m_remaining = listOf(this, m_order, shownCount());
        m_remainingDirty = m_remaining.isUndefined();
    }
    return m_remaining;
}

void MemberSlot::setMeasured(bool measured)
{
    if (m_measured == measured)
        return;
    // The edges are emptied either way: switching on reads each child's geometry afresh, switching
    // off leaves no rectangles and so a content size of 0 by 0.
    m_measured = measured;
    m_rects.clear();
    m_lefts.clear();
    m_rights.clear();
    m_tops.clear();
    m_bottoms.clear();
    if (m_measured) {
        for (QQuickItem *child : childItems())
            track(child, true);
    }
    updateContentSize();
    emit measuredChanged();
}

void MemberSlot::setArranged(bool arranged)
{
    if (m_arranged == arranged)
        return;
    // Switching off moves nothing back: `layout` returns at once and the members keep the values
    // last written.
    m_arranged = arranged;
    emit arrangedChanged();
    layout();
}

void MemberSlot::setStep(qreal step)
{
    if (qFuzzyCompare(m_step, step))
        return;
    m_step = step;
    emit stepChanged();
    layout();
}

void MemberSlot::setSize(const QString &size)
{
    if (m_size == size)
        return;
    m_size = size;
    emit sizeChanged();
    layout();
}

void MemberSlot::setClickable(bool clickable)
{
    if (m_clickable == clickable)
        return;
    m_clickable = clickable;
    emit clickableChanged();
    layout();
}

void MemberSlot::setMaxCount(int maxCount)
{
    if (m_maxCount == maxCount)
        return;
    const int shownBefore = shownCount();
    m_maxCount = maxCount;
    emit maxCountChanged();
    layout();
    if (shownCount() != shownBefore)
        emit shownCountChanged();
    // Signals when some members were left over before or are now. With 5 members and the shown
    // count going from 3 to 5, 5 - 3 = 2 were left over, so the list that is now empty is
    // announced too.
    if (count() - shownBefore > 0 || remainingCount() > 0) {
        m_remainingDirty = true;
        emit remainingChanged();
    }
}

void MemberSlot::layout()
{
    if (!m_arranged)
        return;
    // Goes by index and reads the size at each step, because a handler of `met` or of a written
    // property may change `m_order`.
    for (qsizetype i = 0; i < m_order.size(); ++i) {
        QQuickItem *member = m_order.at(i);
        if (!doomed(member))
            place(member, int(i), true);
    }
}

// True only when `member` was not yet noted, so a caller can connect to it once.
bool MemberSlot::wire(QObject *member)
{
    if (!member || m_wired.contains(member))
        return false;
    m_wired.insert(member);
    // One that is gone is forgotten: another made where it was is not wired yet.
    connect(member, &QObject::destroyed, this, [this](QObject *gone) { m_wired.remove(gone); });
    return true;
}

void MemberSlot::rewire(const QJSValue &list)
{
    // Starts over: only the objects in `list` count as wired afterwards, and a value that is no
    // array leaves none.
    m_wired.clear();
    if (!list.isArray())
        return;
    const int length = list.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < length; ++i) {
        if (QObject *member = list.property(quint32(i)).toQObject())
            wire(member);
    }
}

bool MemberSlot::isMember(QQuickItem *child) const
{
    if (!child || m_member.isEmpty())
        return false;
    // Goes by the declared type first: a string property counts even when empty, a bool one only
    // while it is true. The value is looked at when this is called, so a later change shows at the
    // next `rescan`.
    const QMetaObject *meta = child->metaObject();
    const int index = meta->indexOfProperty(m_member.toUtf8().constData());
    if (index < 0)
        return false;
    const QMetaProperty property = meta->property(index);
    if (property.metaType() == QMetaType::fromType<QString>())
        return true;
    if (property.metaType() == QMetaType::fromType<bool>())
        return property.read(child).toBool();
    // A `var` member counts while it holds a string.
    const QVariant value = property.read(child);
    // A `var` may read as a script value or as the plain string, so both forms are tested.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().isString();
    return value.metaType() == QMetaType::fromType<QString>();
}

void MemberSlot::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange)
        added(data.item);
    else if (change == ItemChildRemovedChange)
        removed(data.item);
    QQuickItem::itemChange(change, data);
}

void MemberSlot::added(QQuickItem *child)
{
    QQuickItemPrivate::get(child)->addItemChangeListener(this, watched);
    if (m_measured) {
        track(child, true);
        updateContentSize();
    }
    if (!isMember(child))
        return;
    // Both counts are taken before the append, as `changed` compares them with the new ones. The
    // old count is also the new member's index: with 3 members it joins at 3.
    const int countBefore = count();
    const int shownBefore = shownCount();
    // A new child is the last: it follows every member.
    m_order.append(child);
    changed(countBefore, shownBefore, countBefore);
    emit memberJoined(child);
}

void MemberSlot::removed(QQuickItem *child)
{
    QQuickItemPrivate::get(child)->removeItemChangeListener(this, watched);
    if (m_measured && m_rects.contains(child)) {
        track(child, false);
        updateContentSize();
    }
    const qsizetype at = m_order.lastIndexOf(child);
    if (at < 0)
        return;
    const int countBefore = count();
    const int shownBefore = shownCount();
    m_order.removeAt(at);
    // Forgotten here, so that the child, or another made at the same address, is met as new when
    // it joins.
    m_placed.remove(child);
    // A container being torn down lays nothing out.
    if (ObjectGone::gone(this)) {
        m_listDirty = true;
        return;
    }
    // The members behind the gap each move down one: with index 1 gone, the one recorded at 2 is
    // now at 1 and is placed again.
    changed(int(at), shownBefore, countBefore);
    emit memberLeft(child);
}

void MemberSlot::itemSiblingOrderChanged(QQuickItem *item)
{
    if (m_order.contains(item))
        reorder(item);
}

// Moves one member behind the nearest member before it in child order. When D of A B C D is
// stacked after A, `before` is 3, `previous` is A and `after` is 1, which gives A D B C, and B as
// the next member confirms it.
void MemberSlot::reorder(QQuickItem *member)
{
    const qsizetype before = m_order.lastIndexOf(member);
    if (before < 0)
        return;
    const QList<QQuickItem *> children = childItems();
    const qsizetype position = children.lastIndexOf(member);
    QQuickItem *previous = nullptr;
    for (qsizetype i = position - 1; i >= 0 && !previous; --i) {
        if (children.at(i) != member && m_order.contains(children.at(i)))
            previous = children.at(i);
    }
    // Taken out before `previous` is looked up, so that index already allows for the gap.
    m_order.removeAt(before);
    const qsizetype after = previous ? m_order.lastIndexOf(previous) + 1 : 0;
    m_order.insert(after, member);
    // The next member in child order must follow it too; anything else is a move
    // this look did not follow: the order is read again whole.
    QQuickItem *next = nullptr;
    for (qsizetype i = position + 1; i < children.size() && !next; ++i) {
        if (m_order.contains(children.at(i)))
            next = children.at(i);
    }
    const bool consistent = next ? (after + 1 < m_order.size() && m_order.at(after + 1) == next)
                                 : after + 1 == m_order.size();
    if (!consistent) {
        rescan();
        return;
    }
    // A move alters neither count, so the present ones serve as the old ones. A member found at
    // its old index sets off nothing.
    if (after != before)
        changed(int(qMin(before, after)), shownCount(), count());
}

void MemberSlot::rescan()
{
    const int countBefore = count();
    const int shownBefore = shownCount();
    // The old order is kept to tell who left and who joined; those signals come after `changed`,
    // when the new order is placed.
    const QList<QQuickItem *> before = m_order;
    m_order.clear();
    for (QQuickItem *child : childItems()) {
        if (isMember(child))
            m_order.append(child);
    }
    // A child that stopped being a member loses its record, so it is met again should it return.
    for (auto it = m_placed.begin(); it != m_placed.end();) {
        if (m_order.contains(it.key()))
            ++it;
        else
            it = m_placed.erase(it);
    }
    changed(0, shownBefore, countBefore);
    for (QQuickItem *member : before) {
        if (!m_order.contains(member))
            emit memberLeft(member);
    }
    for (QQuickItem *member : std::as_const(m_order)) {
        if (!before.contains(member))
            emit memberJoined(member);
    }
}

void MemberSlot::changed(int from, int shownBefore, int countBefore)
{
    const int shown = shownCount();
    // Members between the old and new shown counts switch visibility, so the pass must start no
    // later than the smaller one: from 6, with the count going from 4 to 6, it starts at 4.
    if (shown != shownBefore)
        from = qMin(from, qMin(shown, shownBefore));
    if (m_arranged) {
        for (qsizetype i = from; i < m_order.size(); ++i) {
            QQuickItem *member = m_order.at(i);
            if (doomed(member))
                continue;
            // A member never placed is placed and met, one whose index or visibility differs is
            // only placed, and the rest are not written to, so an append need not touch the whole
            // row.
            const auto found = m_placed.constFind(member);
            if (found == m_placed.cend())
                place(member, int(i), true);
            else if (found->index != i || found->shown != (i < shown))
                place(member, int(i), false);
        }
    }
    m_listDirty = true;
    emit membersChanged();
    if (shown != shownBefore)
        emit shownCountChanged();
    if (countBefore - shownBefore > 0 || count() - shown > 0) {
        m_remainingDirty = true;
        emit remainingChanged();
    }
}

// `full` also meets the member: a pass over every member, or one never placed.
void MemberSlot::place(QQuickItem *member, int index, bool full)
{
    const bool shown = index < shownCount();
    assign(member, sizeName, m_size);
    // Only ever switched on: a member's own `clickable` outlives a plain container.
    if (m_clickable)
        assign(member, clickableName, true);
    assign(member, visibleName, shown);
    // Hidden members get their place too: index 2 with a step of 12 sits at 24. The rising z draws
    // later members over earlier ones.
    assign(member, xName, index * m_step);
    assign(member, yName, 0.0);
    assign(member, zName, qreal(index));
    // Recorded before `met`, so a change its handler sets off finds this member already placed.
    m_placed.insert(member, { index, shown });
    if (full)
        emit met(member);
}

void MemberSlot::track(QQuickItem *child, bool on)
{
    if (on) {
        const QRectF rect(child->x(), child->y(), child->width(), child->height());
        m_rects.insert(child, rect);
        edges(rect, true);
    } else {
        // Takes out the recorded rectangle, not the present geometry, since only its edges are
        // sure to be in the sets. The child must have a record, which `removed` checks first.
        edges(m_rects.take(child), false);
    }
}

void MemberSlot::edges(const QRectF &rect, bool in)
{
    if (in) {
        m_lefts.insert(rect.x());
        m_rights.insert(rect.x() + rect.width());
        m_tops.insert(rect.y());
        m_bottoms.insert(rect.y() + rect.height());
        return;
    }
    // Erasing by iterator takes a single entry, so another child with the same edge keeps its own.
    // Each sum is formed as it was on insertion, so the lookup meets the exact value.
    m_lefts.erase(m_lefts.find(rect.x()));
    m_rights.erase(m_rights.find(rect.x() + rect.width()));
    m_tops.erase(m_tops.find(rect.y()));
    m_bottoms.erase(m_bottoms.find(rect.y() + rect.height()));
}

void MemberSlot::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange, const QRectF &)
{
    if (!m_measured)
        return;
    const auto found = m_rects.find(item);
    if (found == m_rects.end())
        return;
    const QRectF rect(item->x(), item->y(), item->width(), item->height());
    if (rect == *found)
        return;
    // The old edges must go out before the record is overwritten, as it is the only note of them.
    edges(*found, false);
    *found = rect;
    edges(rect, true);
    updateContentSize();
}

void MemberSlot::updateContentSize()
{
    // The span between the outermost edges, wherever it begins: children at x 10 and 22, each 20
    // wide, give 42 - 10 = 32. Hidden children count as well.
    const qreal width = m_rects.isEmpty() ? 0 : *m_rights.rbegin() - *m_lefts.begin();
    const qreal height = m_rects.isEmpty() ? 0 : *m_bottoms.rbegin() - *m_tops.begin();
    if (width == m_contentWidth && height == m_contentHeight)
        return;
    m_contentWidth = width;
    m_contentHeight = height;
    emit contentSizeChanged();
}
