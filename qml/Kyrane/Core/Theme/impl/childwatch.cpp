/*
 * Registers itself as a change listener on the target item, so Qt Quick calls it directly when a
 * child comes or goes. A new child first receives the shared members, then is announced, then a
 * queued flush is scheduled to emit the one summary signal. Width watching needs a separate
 * listener on each child, so every path that gains or drops a child, the target or the width flag
 * must add or remove those listeners too.
 */
#include "childwatch.h"

#include <QQmlProperty>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Adding and removing the target's listener must use this same mask. Implicit widths are not in
// it, since those are listened for on the children.
constexpr QQuickItemPrivate::ChangeTypes watched = QQuickItemPrivate::Children | QQuickItemPrivate::Destroyed;

} // namespace

ChildWatch::ChildWatch(QObject *parent)
    : QObject(parent)
{
}

ChildWatch::~ChildWatch()
{
    if (!m_target)
        return;
    if (m_implicitWidths) {
        for (QQuickItem *child : m_target->childItems())
            listen(child, false);
    }
    QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, watched);
}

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
        // Children already present get the members and the width listener here, but neither
        // `added` nor `settled` is emitted for them.
        for (QQuickItem *child : m_target->childItems()) {
            write(child, m_assign);
            if (m_implicitWidths)
                listen(child, true);
        }
    }
    emit targetChanged();
}

void ChildWatch::setAssign(const QVariantMap &assign)
{
    if (m_assign == assign)
        return;
    // Going from { depth: 1, list: A } to { depth: 2, list: A } writes only `depth`. A key missing
    // from the new map is not reset: children keep its last value.
    QVariantMap changed;
    for (auto it = assign.cbegin(); it != assign.cend(); ++it) {
        const auto old = m_assign.constFind(it.key());
        if (old == m_assign.cend() || old.value() != it.value())
            changed.insert(it.key(), it.value());
    }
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
    emit implicitWidthsChanged();
}

void ChildWatch::itemChildAdded(QQuickItem *, QQuickItem *child)
{
    // Written before `added` is emitted, so its handlers find the shared members in place.
    write(child, m_assign);
    if (m_implicitWidths)
        listen(child, true);
    emit added(child);
    schedule();
}

void ChildWatch::itemChildRemoved(QQuickItem *, QQuickItem *child)
{
    if (m_implicitWidths)
        listen(child, false);
    emit removed(child);
    schedule();
}

void ChildWatch::itemImplicitWidthChanged(QQuickItem *)
{
    schedule();
}

void ChildWatch::itemDestroyed(QQuickItem *item)
{
    if (item == m_target)
        m_target = nullptr;
}

void ChildWatch::listen(QQuickItem *child, bool on)
{
    if (on)
        QQuickItemPrivate::get(child)->addItemChangeListener(this, QQuickItemPrivate::ImplicitWidth);
    else
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, QQuickItemPrivate::ImplicitWidth);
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

void ChildWatch::schedule()
{
    // Three children added in one turn queue one flush: the first sets the flag and the other two
    // return here.
    if (m_pending)
        return;
    m_pending = true;
    // Queued: every change of this turn lands before the one report, with or without a window.
    QMetaObject::invokeMethod(this, &ChildWatch::flush, Qt::QueuedConnection);
}

void ChildWatch::flush()
{
    // Cleared before the signal, so a change made by a `settled` handler queues another flush.
    m_pending = false;
    if (m_target)
        emit settled();
}
