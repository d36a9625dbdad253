#include "focuskeeper.h"

#include <QQmlProperty>
#include <QQuickWindow>

FocusKeeper::FocusKeeper(QQuickItem *target, const QString &key, const QString &focusMember, QObject *parent)
    : QObject(parent)
    , m_target(target)
    , m_key(key)
    , m_focusMember(focusMember)
{
}

void FocusKeeper::followWindow()
{
    if (!m_target)
        return;
    connect(m_target, &QQuickItem::windowChanged, this, &FocusKeeper::watchWindow);
    watchWindow();
}

FocusKeeper::~FocusKeeper()
{
    disconnect(m_focusConnection);
}

void FocusKeeper::watchWindow()
{
    QQuickWindow *window = m_target ? m_target->window() : nullptr;
    if (window == m_window)
        return;
    disconnect(m_focusConnection);
    m_window = window;
    m_holder = nullptr;
    if (m_window)
        m_focusConnection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusMoved);
    focusMoved();
}

// The holder is kept while the focus drops to the scope: a child that leaves with
// the focus loses it to the scope just before it leaves.
void FocusKeeper::focusMoved()
{
    QQuickItem *now = m_window ? m_window->activeFocusItem() : nullptr;
    if (!m_target || !now || now == scope())
        return;
    QQuickItem *holder = now;
    while (holder && holder->parentItem() != m_target)
        holder = holder->parentItem();
    focused(holder);
}

void FocusKeeper::focused(QQuickItem *holder)
{
    if (holder == m_holder || !m_target)
        return;
    m_holder = holder;
    if (!holder)
        return;
    m_value = m_key.isEmpty() ? QVariant() : QQmlProperty::read(holder, m_key);
    m_index = m_target->childItems().indexOf(holder);
}

bool FocusKeeper::dropped() const
{
    QQuickWindow *window = m_target ? m_target->window() : nullptr;
    if (!window)
        return false;
    QQuickItem *now = window->activeFocusItem();
    return !now || now == scope();
}

// The focus scope Qt hands a leaving child's focus to.
QQuickItem *FocusKeeper::scope() const
{
    QQuickItem *item = m_target;
    while (item && !item->isFocusScope() && item->parentItem())
        item = item->parentItem();
    return item;
}

bool FocusKeeper::leaving(QQuickItem *child)
{
    if (!child || child != m_holder)
        return false;
    m_holder = nullptr;
    m_pending = dropped();
    return m_pending;
}

// With a key, only a child that has it is one of the rows: a column also holds
// its Repeater and the container's own parts.
QQuickItem *FocusKeeper::focusItemOf(QQuickItem *child) const
{
    if (!m_key.isEmpty() && !QQmlProperty(child, m_key).isValid())
        return nullptr;
    QQuickItem *item = child;
    if (!m_focusMember.isEmpty()) {
        const QQmlProperty member(child, m_focusMember);
        if (member.isValid()) {
            if (auto *inner = member.read().value<QQuickItem *>())
                item = inner;
        }
    }
    return item->isVisible() && item->isEnabled() && item->activeFocusOnTab() ? item : nullptr;
}

void FocusKeeper::restore()
{
    if (!m_pending)
        return;
    m_pending = false;
    if (!dropped())
        return;
    const QList<QQuickItem *> children = m_target->childItems();
    if (children.isEmpty())
        return;
    QQuickItem *found = nullptr;
    if (!m_key.isEmpty()) {
        for (QQuickItem *child : children) {
            const QQmlProperty key(child, m_key);
            if (key.isValid() && key.read() == m_value && (found = focusItemOf(child)))
                break;
        }
    }
    // The child now at the place, then the ones before and after it, nearest first.
    const qsizetype count = children.size();
    const qsizetype at = qBound<qsizetype>(0, m_index, count - 1);
    for (qsizetype step = 0; !found && step < 2 * count; ++step) {
        const qsizetype i = step % 2 == 0 ? at + step / 2 : at - (step + 1) / 2;
        if (i >= 0 && i < count)
            found = focusItemOf(children.at(i));
    }
    if (found)
        found->forceActiveFocus(Qt::TabFocusReason);
}
