/*
 * Keeps a list of sizes, one per member in child order, built only when read. Members joining or
 * leaving, and notify signals of the followed properties, mark the list dirty; the next sizes()
 * call rebuilds it. A hold puts a snapshot in front of that cache, while changes underneath still
 * mark it dirty.
 */
#include "panelslot.h"

#include "shownarea.h"

#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlEngine>

namespace {

// What a member's `sizes` entry is read from: a change of any of them changes it.
constexpr const char *followedNames[] = { "size", "stripExtent", "pinned", "collapsed", "visible" };

// The member's value as a script reads it; a member it lacks reads as undefined.
QVariant read(const QQuickItem *member, const char *name)
{
    QVariant value = member->property(name);
    // A `var` property arrives wrapped in a QJSValue; unwrapped, an undefined one is an invalid
    // QVariant, which the isValid() tests rely on.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    return value;
}

bool isTrue(const QVariant &value)
{
    // Only a real bool counts: 1 or "true" reads as false.
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

// Docked: no `pinned` at all, or pinned and not collapsed.
bool docked(const QQuickItem *member)
{
    const QVariant pinned = read(member, "pinned");
    return !pinned.isValid() || (isTrue(pinned) && !isTrue(read(member, "collapsed")));
}

} // namespace

PanelSlot::PanelSlot(QQuickItem *parent)
    : MemberSlot(parent)
{
    connect(this, &MemberSlot::memberJoined, this, &PanelSlot::follow);
    connect(this, &MemberSlot::memberLeft, this, &PanelSlot::unfollow);
    connect(this, &MemberSlot::membersChanged, this, &PanelSlot::invalidate);
}

PanelSlot::~PanelSlot()
{
    // Cut here so that no member's signal reaches this object while the base destructors run.
    for (const QList<QMetaObject::Connection> &connections : std::as_const(m_followed)) {
        for (const QMetaObject::Connection &connection : connections)
            disconnect(connection);
    }
}

void PanelSlot::follow(QQuickItem *member)
{
    // A second round of connections would report each change twice.
    if (m_followed.contains(member))
        return;
    static const int slot = staticMetaObject.indexOfSlot("invalidate()");
    QList<QMetaObject::Connection> connections;
    const QMetaObject *meta = member->metaObject();
    for (const char *name : followedNames) {
        const int index = meta->indexOfProperty(name);
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        // A property without a notify signal cannot be followed; its new value shows only after
        // something else marks the list dirty.
        if (property.hasNotifySignal())
            connections.append(QMetaObject::connect(member, property.notifySignalIndex(), this, slot));
    }
    m_followed.insert(member, connections);
}

void PanelSlot::unfollow(QQuickItem *member)
{
    // take() gives an empty list for a member not followed, so this is then a no-op.
    for (const QMetaObject::Connection &connection : m_followed.take(member))
        disconnect(connection);
}

void PanelSlot::invalidate()
{
    // Marked even during a hold, so the cache is known to be stale once the hold ends.
    m_dirty = true;
    if (!m_holding)
        emit sizesChanged();
}

void PanelSlot::setHolding(bool holding)
{
    if (m_holding == holding)
        return;
    // Must come before m_holding is set: from then on sizes() returns m_held itself.
    if (holding)
        m_held = sizes();
    m_holding = holding;
    emit holdingChanged();
    if (!m_holding) {
        // Read again whole: a member's own visibility changes without a signal
        // while the page the group is on is hidden.
        m_held = QJSValue();
        invalidate();
    }
}

QJSValue PanelSlot::sizeOf(QJSEngine *engine, QQuickItem *member) const
{
    if (!ShownArea::ownVisible(member))
        return QJSValue(0);
    // Pinned and collapsed both true reads `stripExtent`; pinned alone reads `size`. A member
    // without that property gives undefined, keeping its place in the list.
    const QVariant value = read(member, docked(member) ? "size" : "stripExtent");
    return value.isValid() ? engine->toScriptValue(value) : QJSValue();
}

QJSValue PanelSlot::sizes()
{
    if (m_holding)
        return m_held;
    if (!m_dirty)
        return m_sizes;
    QJSEngine *engine = qmlEngine(this);
    // The dirty mark stays set, so a later read with an engine builds the list.
    if (!engine)
        return QJSValue();
    const QList<QQuickItem *> &list = ordered();
    // A new array each time, since the old one may be held in m_held or by a script and must not
    // change.
    m_sizes = engine->newArray(uint(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        m_sizes.setProperty(quint32(i), sizeOf(engine, list.at(i)));
    m_dirty = false;
    return m_sizes;
}
