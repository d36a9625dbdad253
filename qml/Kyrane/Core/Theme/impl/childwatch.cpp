#include "childwatch.h"

#include <QtQuick/private/qquickitem_p.h>

namespace {

constexpr QQuickItemPrivate::ChangeTypes watched = QQuickItemPrivate::Children | QQuickItemPrivate::Destroyed;

} // namespace

ChildWatch::ChildWatch(QObject *parent)
    : QObject(parent)
{
}

ChildWatch::~ChildWatch()
{
    if (m_target)
        QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, watched);
}

void ChildWatch::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target)
        QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, watched);
    m_target = target;
    if (m_target)
        QQuickItemPrivate::get(m_target)->addItemChangeListener(this, watched);
    emit targetChanged();
}

void ChildWatch::itemChildAdded(QQuickItem *, QQuickItem *child)
{
    emit added(child);
    schedule();
}

void ChildWatch::itemChildRemoved(QQuickItem *, QQuickItem *child)
{
    emit removed(child);
    schedule();
}

void ChildWatch::itemDestroyed(QQuickItem *item)
{
    if (item == m_target)
        m_target = nullptr;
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
    m_pending = false;
    if (m_target)
        emit settled();
}
