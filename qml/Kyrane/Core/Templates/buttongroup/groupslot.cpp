/*
 * Lines its child buttons up in a row or column with overlapping borders, and hands the shown ones
 * their variant, size, place and, when asked for, an equal width. Children are picked up and
 * dropped in itemChange(); each gets a Member with the figures last counted for it, which the
 * item-change callbacks keep current so that the natural size follows at once. Most writing to the
 * buttons waits: changes call schedule(), and one queued flush() then resizes, recounts and lays
 * out. Until setActive(true) the buttons are counted but not written to.
 */
#include "groupslot.h"

#include "../qtinternals/objectgone.h"
#include "../qtinternals/propertybindings.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Each flag pairs with one of the callbacks below. Qt compares the mask as well when it removes a
// listener, so adding and removing must both use this constant.
constexpr QQuickItemPrivate::ChangeTypes watched = QQuickItemPrivate::Geometry | QQuickItemPrivate::Visibility
        | QQuickItemPrivate::ImplicitWidth | QQuickItemPrivate::SiblingOrder;

// Written as a script assignment: it replaces a binding the member held, and a
// `var` member notifies even when it already holds the value, as a host may count.
// Members the item lacks are skipped.
void assign(QJSValue &item, const QString &name, const QJSValue &value)
{
    if (item.hasProperty(name))
        item.setProperty(name, value);
}

const QString positionName = QStringLiteral("groupPosition");

QString positionOf(int index, int count)
{
    // Of 3 buttons, indexes 0, 1 and 2 give first, middle and last; of 2 there is no middle. A
    // lone button gets the empty string, the same value leave() writes.
    if (count <= 1)
        return QString();
    if (index == 0)
        return QStringLiteral("first");
    return index == count - 1 ? QStringLiteral("last") : QStringLiteral("middle");
}

} // namespace

struct GroupSlot::Member
{
    // The figures as last counted, not live ones: count() must subtract exactly what it added.
    bool shown = false;
    qreal implicitWidth = 0;
    qreal height = 0;
    // While the group sizes the button: its width binding set aside, or its own value.
    bool sized = false;
    PropertyBindings::Taken binding;
    qreal ownWidth = 0;
    QMetaObject::Connection focus;
};

GroupSlot::GroupSlot(QQuickItem *parent)
    : QQuickItem(parent)
{
}

GroupSlot::~GroupSlot()
{
    // Qt holds listeners as bare pointers, so a button that is still alive after this object would
    // call into it.
    for (auto &[button, member] : m_members) {
        QQuickItemPrivate::get(button)->removeItemChangeListener(this, watched);
        disconnect(member->focus);
    }
}

void GroupSlot::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    // Switching off leaves the buttons as last written; a pass already queued finds m_active false
    // and does nothing.
    if (!m_active)
        return;
    // Widths come first, because layout() places each button by the extent of those before it.
    sizeAll();
    layout();
}

void GroupSlot::setVertical(bool vertical)
{
    if (m_vertical == vertical)
        return;
    m_vertical = vertical;
    emit verticalChanged();
    // The natural size swaps its axes with the direction, also while the group is inactive.
    recount();
    if (m_active)
        sizeAll();
    schedule();
}

void GroupSlot::setJustified(bool justified)
{
    if (m_justified == justified)
        return;
    m_justified = justified;
    emit justifiedChanged();
    if (m_active)
        sizeAll();
    schedule();
}

void GroupSlot::setVariant(const QString &variant)
{
    if (m_variant == variant)
        return;
    m_variant = variant;
    emit variantChanged();
    schedule();
}

void GroupSlot::setSize(const QString &size)
{
    if (m_size == size)
        return;
    m_size = size;
    emit sizeChanged();
    schedule();
}

// Any item whose `groupPosition` holds a string, looked at once as it arrives.
bool GroupSlot::isButton(QQuickItem *child)
{
    const QQmlProperty property(child, positionName);
    if (!property.isValid())
        return false;
    // A member declared as a string counts even when empty; a `var` counts only if it holds a
    // string at this moment.
    const QMetaType type = property.propertyMetaType();
    if (type == QMetaType::fromType<QString>())
        return true;
    if (type != QMetaType::fromType<QVariant>() && type != QMetaType::fromType<QJSValue>())
        return false;
    const QVariant value = property.read();
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().isString();
    return value.metaType() == QMetaType::fromType<QString>();
}

void GroupSlot::itemChange(ItemChange change, const ItemChangeData &data)
{
    // leave() uses its map entry unchecked, so membership has to be tested here.
    if (change == ItemChildAddedChange && isButton(data.item))
        join(data.item);
    else if (change == ItemChildRemovedChange && m_members.count(data.item))
        leave(data.item);
    QQuickItem::itemChange(change, data);
}

void GroupSlot::join(QQuickItem *button)
{
    auto member = std::make_unique<Member>();
    member->shown = button->isVisible();
    member->implicitWidth = button->implicitWidth();
    member->height = button->height();
    QQuickItemPrivate::get(button)->addItemChangeListener(this, watched);
    member->focus = connect(button, &QQuickItem::activeFocusChanged, this, &GroupSlot::schedule);
    // Counted before it is sized, because sizedWidth() divides by m_shown. The newcomer gets the
    // new share here; m_resize makes the others follow in flush().
    count(*member, 1);
    if (m_active && sizing())
        sizeMember(button, *member);
    if (member->shown)
        m_resize = true;
    m_members.emplace(button, std::move(member));
    updateNaturalSize();
    listChanged();
}

// A button that leaves gets its own width and round corners back; one that is
// being destroyed is left alone.
void GroupSlot::leave(QQuickItem *button)
{
    auto found = m_members.find(button);
    // Taken out of the map and unhooked before anything is written, so that giving the width back
    // below does not return as a member's change.
    std::unique_ptr<Member> member = std::move(found->second);
    m_members.erase(found);
    QQuickItemPrivate::get(button)->removeItemChangeListener(this, watched);
    disconnect(member->focus);
    count(*member, -1);
    if (member->shown)
        m_resize = true;
    if (!ObjectGone::gone(button)) {
        unsizeMember(button, *member);
        QJSEngine *engine = qmlEngine(this);
        if (m_active && engine) {
            QJSValue item = engine->toScriptValue(static_cast<QObject *>(button));
            assign(item, positionName, QString());
            assign(item, QStringLiteral("groupVertical"), false);
        }
    }
    updateNaturalSize();
    listChanged();
}

void GroupSlot::listChanged()
{
    // Marked before the signal, so that a handler reading buttons() gets the new list.
    m_listDirty = true;
    emit buttonsChanged();
    schedule();
}

void GroupSlot::count(const Member &member, int sign)
{
    if (!member.shown)
        return;
    m_shown += sign;
    // Each button adds its extent less the shared pixel, and updateNaturalSize() adds one back:
    // widths 80 and 60 give 79 + 59 + 1 = 139. The implicit width is used because the group may
    // set the actual one, which would feed back into the natural size.
    m_widthSum += sign * (member.implicitWidth - 1);
    m_heightSum += sign * (member.height - 1);
    if (sign > 0) {
        m_widths.insert(member.implicitWidth);
        m_heights.insert(member.height);
    } else {
        // Erasing by iterator drops one entry and keeps equal ones of other buttons. The lookup
        // must succeed, so callers run count() with -1 before they change a figure of the member
        // and with 1 after.
        m_widths.erase(m_widths.find(member.implicitWidth));
        m_heights.erase(m_heights.find(member.height));
    }
}

void GroupSlot::updateNaturalSize()
{
    const qreal widest = m_widths.empty() ? 0 : std::max<qreal>(0, *m_widths.rbegin());
    const qreal tallest = m_heights.empty() ? 0 : std::max<qreal>(0, *m_heights.rbegin());
    const qreal width = m_vertical ? widest : std::max<qreal>(0, 1 + m_widthSum);
    const qreal height = m_vertical ? std::max<qreal>(0, 1 + m_heightSum) : tallest;
    if (width == m_naturalWidth && height == m_naturalHeight)
        return;
    m_naturalWidth = width;
    m_naturalHeight = height;
    emit naturalSizeChanged();
}

void GroupSlot::recount()
{
    // Summed afresh, so rounding left by repeated adding and subtracting of fractional sizes does
    // not build up. The two sorted sets hold exact values and need no such pass.
    m_widthSum = 0;
    m_heightSum = 0;
    for (QQuickItem *button : orderedButtons()) {
        const Member &member = *m_members.at(button);
        if (member.shown) {
            m_widthSum += member.implicitWidth - 1;
            m_heightSum += member.height - 1;
        }
    }
    updateNaturalSize();
}

void GroupSlot::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &)
{
    // The pass's own moves of a button must not ask for another.
    if (!change.sizeChange())
        return;
    const auto found = m_members.find(item);
    if (found == m_members.end())
        return;
    Member &member = *found->second;
    if (item->height() != member.height) {
        count(member, -1);
        member.height = item->height();
        count(member, 1);
        updateNaturalSize();
    }
    schedule();
}

void GroupSlot::itemImplicitWidthChanged(QQuickItem *item)
{
    const auto found = m_members.find(item);
    if (found == m_members.end())
        return;
    Member &member = *found->second;
    count(member, -1);
    member.implicitWidth = item->implicitWidth();
    count(member, 1);
    // No pass is asked for here: placement goes by the actual width, whose changes arrive through
    // itemGeometryChanged().
    updateNaturalSize();
}

void GroupSlot::itemVisibilityChanged(QQuickItem *item)
{
    const auto found = m_members.find(item);
    if (found == m_members.end() || found->second->shown == item->isVisible())
        return;
    Member &member = *found->second;
    count(member, -1);
    member.shown = item->isVisible();
    count(member, 1);
    updateNaturalSize();
    // A justified share follows the number shown, on the next turn.
    m_resize = true;
    schedule();
}

void GroupSlot::itemSiblingOrderChanged(QQuickItem *)
{
    listChanged();
}

void GroupSlot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width() && m_active && sizing()) {
        sizeAll();
        schedule();
    }
}

qreal GroupSlot::sizedWidth() const
{
    if (m_vertical)
        return width();
    // The shared pixels are added before dividing: 300 wide with 3 shown gives 302 / 3, about
    // 100.67 each, and three of those less two overlaps fill 300 again. The lower bound of 1
    // avoids dividing by zero when none is shown.
    return (width() + std::max(0, m_shown - 1)) / std::max(1, m_shown);
}

void GroupSlot::sizeMember(QQuickItem *button, Member &member)
{
    // Only the first sizing saves the button's own state; a later one would save the group's share
    // instead.
    if (!member.sized) {
        member.ownWidth = button->width();
        // setWidth() leaves a QML binding in place, and its next evaluation would overwrite the
        // share.
        member.binding.takeFrom(QQmlProperty(button, QStringLiteral("width")));
        member.sized = true;
    }
    button->setWidth(sizedWidth());
}

void GroupSlot::unsizeMember(QQuickItem *button, Member &member)
{
    if (!member.sized)
        return;
    member.sized = false;
    // The saved number is used only when there is no binding to put back.
    if (!member.binding.putBack(QQmlProperty(button, QStringLiteral("width"))))
        button->setWidth(member.ownWidth);
}

void GroupSlot::sizeAll()
{
    m_resize = false;
    const bool sized = sizing();
    for (auto &[button, member] : m_members) {
        if (sized)
            sizeMember(button, *member);
        else
            unsizeMember(button, *member);
    }
}

QList<QQuickItem *> GroupSlot::orderedButtons() const
{
    QList<QQuickItem *> result;
    result.reserve(qsizetype(m_members.size()));
    for (QQuickItem *child : childItems()) {
        if (m_members.count(child))
            result.append(child);
    }
    return result;
}

QJSValue GroupSlot::buttons()
{
    if (!m_listDirty)
        return m_list;
    QJSEngine *engine = qmlEngine(this);
    // The list stays dirty without an engine, so a later call can still build it.
    if (!engine)
        return QJSValue();
    const QList<QQuickItem *> ordered = orderedButtons();
    // A new array each time, so lists handed out earlier keep their contents. Hidden buttons are
    // included, unlike in layout().
    m_list = engine->newArray(uint(ordered.size()));
    for (qsizetype i = 0; i < ordered.size(); ++i)
        m_list.setProperty(quint32(i), engine->toScriptValue(static_cast<QObject *>(ordered.at(i))));
    m_listDirty = false;
    return m_list;
}

// Writes, in order, what the group gives each shown button, and places it on the
// last pixel of the one before so that their borders overlap.
void GroupSlot::layout()
{
    QJSEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    QList<QQuickItem *> shown = orderedButtons();
    shown.removeIf([](QQuickItem *button) { return !button->isVisible(); });
    const qsizetype count = shown.size();
    const QString variantName = QStringLiteral("variant");
    const QString sizeName = QStringLiteral("size");
    const QString verticalName = QStringLiteral("groupVertical");
    const QString xName = QStringLiteral("x");
    const QString yName = QStringLiteral("y");
    const QString zName = QStringLiteral("z");
    const QJSValue variant(m_variant);
    const QJSValue size(m_size);
    qreal offset = 0;
    for (qsizetype i = 0; i < count; ++i) {
        QQuickItem *button = shown.at(i);
        QJSValue item = engine->toScriptValue(static_cast<QObject *>(button));
        assign(item, variantName, variant);
        assign(item, sizeName, size);
        assign(item, verticalName, m_vertical);
        // Written without the check in assign(), since isButton() has already found this member.
        item.setProperty(positionName, positionOf(int(i), int(count)));
        item.setProperty(xName, m_vertical ? 0 : offset);
        item.setProperty(yName, m_vertical ? offset : 0);
        // The focused button is raised so that its neighbours do not cover its overlapped border.
        item.setProperty(zName, button->hasActiveFocus() ? 2 : 1);
        // Read after the writes: a new size has already resized the button.
        offset += (m_vertical ? button->height() : button->width()) - 1;
    }
}

void GroupSlot::schedule()
{
    if (!m_active || m_pending)
        return;
    m_pending = true;
    // Queued: every change of this turn lands before the one pass.
    QMetaObject::invokeMethod(this, &GroupSlot::flush, Qt::QueuedConnection);
}

void GroupSlot::flush()
{
    // Cleared before the work, so that a resize caused by this pass can queue another.
    m_pending = false;
    if (!m_active)
        return;
    // Shares are renewed only after the set of shown buttons changed; other causes have already
    // called sizeAll() themselves.
    if (m_resize && sizing())
        sizeAll();
    m_resize = false;
    recount();
    layout();
}
