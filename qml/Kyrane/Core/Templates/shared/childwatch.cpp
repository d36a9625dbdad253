/*
 * Listens to the target item's child changes, acts on each at once where a child needs it, and
 * gathers the rest into one queued pass. Child additions and removals, width changes and most
 * property setters only raise m_remeasure or m_renumber and call schedule(). flush() then runs
 * measure() and number(), emits settled() and lets the FocusKeeper restore focus. settle() does
 * the measuring and numbering early, without that signal. The per-child hashes are keyed by raw
 * pointers, so entries have to go when a child leaves the target.
 */
#include "childwatch.h"
#include "lifetime.h"
#include "focuskeeper.h"

#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QSet>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace {

// Passed to both the add and the remove call for the target and the strays item, since a listener
// is taken off by the same change types it was registered with.
constexpr QQuickItemPrivate::ChangeTypes watched = QQuickItemPrivate::Children | QQuickItemPrivate::Destroyed;

} // namespace

ChildWatch::ChildWatch(QObject *parent)
    : QObject(parent)
{
}

// The items keep plain pointers to their listeners, so each registration has to be undone while
// its item is still alive.
ChildWatch::~ChildWatch()
{
    if (m_strays)
        QQuickItemPrivate::get(m_strays)->removeItemChangeListener(this, watched);
    if (!m_target)
        return;
    if (m_implicitWidths) {
        for (QQuickItem *child : m_target->childItems())
            listen(child, false);
    }
    QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, watched);
}

// The old target and its children are let go before m_target changes, because listen() has to
// reach the same children it was turned on for. Children the new target already has get the
// `assign` members, but added() is not emitted for them; they are reported through settled().
void ChildWatch::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target) {
        if (m_implicitWidths) {
            for (QQuickItem *child : m_target->childItems())
                listen(child, false);
        }
        QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, watched);
    }
    m_target = target;
    if (m_target) {
        QQuickItemPrivate::get(m_target)->addItemChangeListener(this, watched);
        for (QQuickItem *child : m_target->childItems()) {
            write(child, m_assign);
            if (m_implicitWidths)
                listen(child, true);
        }
        if (m_implicitWidths)
            remeasure();
        m_renumber = true;
        schedule();
    }
    updateKeeper();
    emit targetChanged();
}

void ChildWatch::setKeepFocus(bool keep)
{
    if (m_keepFocus == keep)
        return;
    m_keepFocus = keep;
    updateKeeper();
    emit keepFocusChanged();
}

void ChildWatch::setFocusKey(const QString &key)
{
    if (m_focusKey == key)
        return;
    m_focusKey = key;
    // A live keeper takes the new key in place; a change of target or of keepFocus builds a new
    // keeper through updateKeeper().
    if (m_keeper)
        m_keeper->setKey(key);
    emit keepFocusChanged();
}

void ChildWatch::setFocusMember(const QString &member)
{
    if (m_focusMember == member)
        return;
    m_focusMember = member;
    if (m_keeper)
        m_keeper->setFocusMember(member);
    emit keepFocusChanged();
}

void ChildWatch::updateKeeper()
{
    delete m_keeper;
    m_keeper = m_keepFocus && m_target ? new FocusKeeper(m_target, m_focusKey, m_focusMember, this) : nullptr;
    if (m_keeper)
        m_keeper->followWindow();
}

// Children already in the item stay there: only those added from now on are considered for the
// move into the target.
void ChildWatch::setStrays(QQuickItem *strays)
{
    if (m_strays == strays)
        return;
    if (m_strays)
        QQuickItemPrivate::get(m_strays)->removeItemChangeListener(this, watched);
    m_strays = strays;
    if (m_strays)
        QQuickItemPrivate::get(m_strays)->addItemChangeListener(this, watched);
    emit straysChanged();
}

void ChildWatch::setStrayMember(const QString &member)
{
    if (m_strayMember == member)
        return;
    m_strayMember = member;
    emit straysChanged();
}

void ChildWatch::setAssign(const QVariantMap &assign)
{
    if (m_assign == assign)
        return;
    // Holds only keys that are new or have another value: going from {depth: 1, owner: a} to
    // {depth: 2, owner: a} writes just depth. A key missing from the new map is not reset in the
    // children.
    QVariantMap changed;
    for (auto it = assign.cbegin(); it != assign.cend(); ++it) {
        const auto old = m_assign.constFind(it.key());
        if (old == m_assign.cend() || old.value() != it.value())
            changed.insert(it.key(), it.value());
    }
    // Stored before the writes, so a child added as a result of one of them already gets the new
    // values from itemChildAdded().
    m_assign = assign;
    if (m_target && !changed.isEmpty()) {
        for (QQuickItem *child : m_target->childItems())
            write(child, changed);
    }
    emit assignChanged();
}

void ChildWatch::setImplicitWidths(bool watch)
{
    if (m_implicitWidths == watch)
        return;
    m_implicitWidths = watch;
    if (m_target) {
        for (QQuickItem *child : m_target->childItems())
            listen(child, watch);
    }
    remeasure();
    emit implicitWidthsChanged();
}

void ChildWatch::setWidthMember(const QString &member)
{
    if (m_widthMember == member)
        return;
    // listen() finds the member's notify signal through m_widthMember, so the children are
    // released under the old name and taken up again under the new one. m_members holds property
    // indexes of the old name and is emptied in between.
    if (m_target && m_implicitWidths) {
        for (QQuickItem *child : m_target->childItems())
            listen(child, false);
    }
    m_widthMember = member;
    m_members.clear();
    if (m_target && m_implicitWidths) {
        for (QQuickItem *child : m_target->childItems())
            listen(child, true);
    }
    remeasure();
    emit widthMemberChanged();
}

void ChildWatch::itemChildAdded(QQuickItem *item, QQuickItem *child)
{
    // setParentItem() brings the child back here with the target as `item`, and that second call
    // does the writing and reporting. Before the container completes, its children are its own
    // declared parts and stay. The target and its ancestors are excluded because moving them into
    // the target would make a parent loop. When both properties name one item, its children take
    // the ordinary path below.
    if (item == m_strays && item != m_target) {
        // Moved as it is added, before it completes: createObject() gives the
        // parent first, so the child is taken in, whole, before the call returns.
        if (m_target && QQuickItemPrivate::get(item)->componentComplete
                && child != m_target && !child->isAncestorOf(m_target) && belongs(child))
            child->setParentItem(m_target);
        return;
    }
    write(child, m_assign);
    if (m_implicitWidths)
        listen(child, true);
    // The container's handler may set off a host's, which may remove the container.
    const QPointer<ChildWatch> self(this);
    emit added(child);
    if (!Lifetime::held(self))
        return;
    m_remeasure = true;
    m_renumber = true;
    schedule();
}

void ChildWatch::itemChildRemoved(QQuickItem *item, QQuickItem *child)
{
    if (item == m_strays && item != m_target)
        return;
    if (m_implicitWidths)
        listen(child, false);
    // A later child may be allocated at the same address and must not inherit this one's mark or
    // number. Leaving m_known also makes a child that comes back count as fresh again.
    m_markOf.remove(child);
    m_written.remove(child);
    m_known.remove(child);
    if (m_keeper)
        m_keeper->leaving(child);
    const QPointer<ChildWatch> self(this);
    emit removed(child);
    if (!Lifetime::held(self))
        return;
    m_remeasure = true;
    m_renumber = true;
    schedule();
}

void ChildWatch::itemImplicitWidthChanged(QQuickItem *)
{
    remeasure();
}

void ChildWatch::measureChanged()
{
    remeasure();
}

void ChildWatch::remeasure()
{
    m_remeasure = true;
    schedule();
}

QMetaProperty ChildWatch::measureOf(QQuickItem *child)
{
    return memberOf(child, m_widthMember, m_members);
}

// The index is cached per meta-object, including -1 for a type without the member, so a thousand
// rows of one type cost one lookup by name. `known` has to be the cache that belongs to `name`.
QMetaProperty ChildWatch::memberOf(QQuickItem *child, const QString &name, QHash<const QMetaObject *, int> &known)
{
    if (name.isEmpty())
        return QMetaProperty();
    const QMetaObject *meta = child->metaObject();
    auto found = known.constFind(meta);
    if (found == known.cend())
        found = known.insert(meta, meta->indexOfProperty(name.toUtf8().constData()));
    return *found >= 0 ? meta->property(*found) : QMetaProperty();
}

void ChildWatch::setMarker(const QString &marker)
{
    if (m_marker == marker)
        return;
    m_marker = marker;
    m_markers.clear();
    m_markOf.clear();
    m_renumber = true;
    schedule();
    emit markerChanged();
}

void ChildWatch::setNumberMember(const QString &member)
{
    if (m_numberMember == member)
        return;
    m_numberMember = member;
    m_written.clear();
    m_renumber = true;
    schedule();
    emit numberMemberChanged();
}

void ChildWatch::settle()
{
    measure();
    number();
}

void ChildWatch::measure()
{
    // With widths not watched or no target the flag stays raised, so the measuring is done once
    // both are there.
    if (!m_remeasure || !m_implicitWidths || !m_target)
        return;
    m_remeasure = false;
    // Starting from 0 gives 0 for a target without children. Children of 80, 120 and 95 give 120,
    // and widestChanged() is emitted only if the last result was different.
    qreal widest = 0;
    for (QQuickItem *child : m_target->childItems()) {
        const QMetaProperty member = measureOf(child);
        widest = std::max(widest, member.isValid() ? member.read(child).toReal() : child->implicitWidth());
    }
    if (widest != m_widest) {
        m_widest = widest;
        emit widestChanged();
    }
}

// Whether the child carries the marker: read once per child, as a marker is a
// constant of the child's type.
bool ChildWatch::isMarked(QQuickItem *child)
{
    const auto known = m_markOf.constFind(child);
    if (known != m_markOf.cend())
        return *known;
    const QMetaProperty flag = memberOf(child, m_marker, m_markers);
    const bool marked = flag.isValid() && flag.read(child).toBool();
    m_markOf.insert(child, marked);
    return marked;
}

// The marked children in their order; the numbers written only where a place changed.
// Children added after the others, the common case, extend the lists as they stand.
void ChildWatch::number()
{
    if (!m_renumber || m_marker.isEmpty() || !m_target)
        return;
    m_renumber = false;
    QList<QQuickItem *> marked;
    marked.reserve(m_marked.size() + 1);
    for (QQuickItem *child : m_target->childItems()) {
        if (isMarked(child))
            marked.append(child);
    }
    // m_markedList is undefined until the first list is made, so the first pass goes on even with
    // no marked children and leaves an empty array instead of undefined.
    if (marked == m_marked && !m_markedList.isUndefined())
        return;
    // True when the old list is a prefix of the new one: [a, b] to [a, b, c] starts the loop at 2
    // and writes only c. Removing b from [a, b, c] is no extension, so the loop starts at 0, yet a
    // keeps its 0 unwritten and only c goes from 2 to 1. The size check comes first so that
    // std::equal cannot read past the end of `marked`.
    const bool extended = !m_markedList.isUndefined() && marked.size() > m_marked.size()
            && std::equal(m_marked.cbegin(), m_marked.cend(), marked.cbegin());
    QList<QQuickItem *> fresh;
    for (int i = extended ? int(m_marked.size()) : 0; i < marked.size(); ++i) {
        QQuickItem *child = marked.at(i);
        if (!m_known.contains(child)) {
            fresh.append(child);
            m_known.insert(child);
        }
        // The default of -1 matches no place, so a child without a recorded number is written.
        if (!m_numberMember.isEmpty() && m_written.value(child, -1) != i) {
            // By name, as a script write: a member a host declares over the child's own wins.
            QQmlProperty property(child, m_numberMember);
            if (property.isValid() && property.isWritable())
                property.write(i);
            // Recorded even if the child has no such writable member, which spares the lookup
            // until its place changes.
            m_written.insert(child, i);
        }
    }
    QJSEngine *engine = qmlEngine(this);
    // Script arrays need an engine; without one the numbers are still written and the order is
    // remembered.
    if (!engine) {
        m_marked = marked;
        return;
    }
    const auto array = [engine](QList<QQuickItem *>::const_iterator from, QList<QQuickItem *>::const_iterator to) {
        QJSValue list = engine->newArray(uint(to - from));
        for (quint32 i = 0; from != to; ++from, ++i)
            list.setProperty(i, engine->toScriptValue(static_cast<QObject *>(*from)));
        return list;
    };
    const QJSValue added = array(marked.cbegin() + (extended ? m_marked.size() : 0), marked.cend());
    // A new list, as the script's concat makes it: a holder assigns it and so notifies.
    m_markedList = extended ? m_markedList.property(QStringLiteral("concat")).callWithInstance(m_markedList, { added })
                            : added;
    m_freshList = array(fresh.cbegin(), fresh.cend());
    m_marked = marked;
    emit markedChanged();
}

void ChildWatch::itemDestroyed(QQuickItem *item)
{
    // Forgotten here so that neither the destructor nor a setter later tries to take the listener
    // off an item that is being destroyed.
    if (item == m_strays)
        m_strays = nullptr;
    if (item == m_target)
        m_target = nullptr;
}

// Turned on and off in pairs, with m_widthMember unchanged between the two. The implicit width is
// watched even for a child measured by its own member; the member's notify signal is connected in
// addition, and the connection is kept per child to be cut later.
void ChildWatch::listen(QQuickItem *child, bool on)
{
    if (on)
        QQuickItemPrivate::get(child)->addItemChangeListener(this, QQuickItemPrivate::ImplicitWidth);
    else
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, QQuickItemPrivate::ImplicitWidth);
    const QMetaProperty member = measureOf(child);
    if (!member.hasNotifySignal())
        return;
    if (on) {
        static const int slot = ChildWatch::staticMetaObject.indexOfSlot("measureChanged()");
        m_memberWatches.insert(child, connect(child, member.notifySignal(), this, staticMetaObject.method(slot)));
    } else {
        disconnect(m_memberWatches.take(child));
    }
}

// Only members the child declares: a column also holds positioners' repeaters and other items.
void ChildWatch::write(QQuickItem *child, const QVariantMap &members) const
{
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        QQmlProperty property(child, it.key());
        if (property.isValid() && property.isWritable())
            property.write(it.value());
    }
}

// A set strayMember decides alone. Otherwise one key of `assign` found on the child is enough, and
// with neither set nothing moves.
bool ChildWatch::belongs(QQuickItem *child) const
{
    if (!m_strayMember.isEmpty())
        return QQmlProperty(child, m_strayMember).isValid();
    for (auto it = m_assign.cbegin(); it != m_assign.cend(); ++it) {
        if (QQmlProperty(child, it.key()).isValid())
            return true;
    }
    return false;
}

void ChildWatch::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    // Queued: every change of this turn lands before the one report, with or without a window.
    QMetaObject::invokeMethod(this, &ChildWatch::flush, Qt::QueuedConnection);
}

void ChildWatch::flush()
{
    // Lowered first, so a change made by a handler during this pass queues another one.
    m_pending = false;
    if (!m_target)
        return;
    measure();
    number();
    const QPointer<ChildWatch> self(this);
    emit settled();
    // Focus is restored after settled(), when its directly connected handlers have run, and only
    // if none of them destroyed this object.
    if (Lifetime::held(self) && m_keeper)
        m_keeper->restore();
}
