#include "radiotoggle.h"
#include "lifetime.h"

#include "fieldframe.h"
#include "focuskeeper.h"
#include "rectanglenodes.h"

#include <QHash>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QQmlProperty>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>

namespace {

const char *const radioModes[] = { "default", "solid" };
const char *const radioMarkModes[] = { "solid", "solid" };
// The radio's tokens name the states they have; the plain `defaultBackground`
// and `solidIcon` serve the rest, and one `focusoutline` rings either mode.
const ToggleFamily radioFamily = { "radio", 2, radioModes, radioMarkModes, "", -1, nullptr, "focusoutline", true };

int sizeIndex(const QString &size)
{
    return size == QLatin1String("small") ? 0 : size == QLatin1String("large") ? 2 : 1;
}

void paintCircle(QSGNode *node, const QRectF &rect, const QColor &fill, const QColor &pen, qreal penWidth)
{
    auto *circle = static_cast<QSGInternalRectangleNode *>(node);
    circle->setRect(rect);
    circle->setColor(fill);
    circle->setPenColor(pen);
    circle->setPenWidth(penWidth);
    circle->setRadius(rect.width() / 2);
    circle->setAntialiasing(true);
    circle->update();
}

} // namespace

RadioToggle::RadioToggle(QQuickItem *parent)
    : ToggleField(radioFamily, parent)
{
    // A tap chooses, and the choice takes the focus so the arrows go on from it;
    // nothing unchecks a radio.
    disconnect(this, &FieldHit::tapped, this, &ToggleField::toggle);
    connect(this, &FieldHit::tapped, this, [this] {
        forceActiveFocus(Qt::MouseFocusReason);
        choose();
    });
}

void RadioToggle::componentComplete()
{
    ToggleField::componentComplete();
    setEnabled(!disabledState());
    connect(this, &ToggleField::checkedChanged, this, &RadioToggle::syncAccessible);
    connect(this, &ToggleField::textChanged, this, &RadioToggle::syncAccessible);
    syncAccessible();
}

void RadioToggle::syncAccessible()
{
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
    if (!accessible)
        return;
    accessible->setRole(QAccessible::RadioButton);
    accessible->setName(text());
    accessible->set_checkable(true);
    accessible->set_checked(checked());
}

void RadioToggle::setValue(const QString &value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    if (auto *group = qobject_cast<RadioChoices *>(parentItem()))
        group->renamed(this);
}

void RadioToggle::setDisabled(bool value)
{
    if (m_disabled == value)
        return;
    m_disabled = value;
    emit disabledChanged();
    inertMoved();
}

void RadioToggle::setGroupDisabled(bool value)
{
    if (m_groupDisabled == value)
        return;
    m_groupDisabled = value;
    emit groupDisabledChanged();
    inertMoved();
}

// A disabled choice leaves the Tab chain and takes no hover or taps.
void RadioToggle::inertMoved()
{
    if (isComponentComplete())
        setEnabled(!disabledState());
    stateMoved();
}

void RadioToggle::itemChange(ItemChange change, const ItemChangeData &data)
{
    ToggleField::itemChange(change, data);
    if (change == ItemActiveFocusHasChanged && data.boolValue) {
        if (auto *group = qobject_cast<RadioChoices *>(parentItem()))
            group->choiceFocused(this);
    }
}

void RadioToggle::setSize(const QString &value)
{
    if (m_size == value)
        return;
    m_size = value;
    emit sizeChanged();
    if (QQuickText *text = label()) {
        QFont font = text->font();
        font.setPixelSize(labelPixelSize());
        text->setFont(font);
    }
    layout();
    emit indicatorRectChanged();
    update();
}

QSizeF RadioToggle::indicatorSize() const
{
    const qreal side = 14 + 2 * sizeIndex(m_size);
    return QSizeF(side, side);
}

int RadioToggle::labelPixelSize() const
{
    return 12 + 2 * sizeIndex(m_size);
}

void RadioToggle::choose()
{
    if (disabledState() || readonly())
        return;
    // The handler may remove the choice, or its group: what is gone chooses nothing.
    const QPointer<RadioToggle> self(this);
    emit selected(m_value);
    if (!Lifetime::held(self))
        return;
    if (auto *group = qobject_cast<RadioChoices *>(parentItem()))
        group->choose(this);
    else
        QQmlProperty(this, QStringLiteral("checked")).write(true);
}

void RadioToggle::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat())
            choose();
        event->accept();
        return;
    }
    // Arrows go on to the group; Enter does nothing.
    event->ignore();
}

// The ring 2 px outside the circle while focused, the circle, and the dot of
// half the circle plus 2 px while checked. Every node stays in the tree and a
// hidden one is drawn clear (Qt 6.4 misplaces a node added to a drawn subtree).
void RadioToggle::updateIndicator(QSGNode *root, const QRectF &rect)
{
    if (!root->firstChild()) {
        for (int i = 0; i < 3; ++i)
            root->appendChildNode(RectangleNodes::create(this));
    }
    QSGNode *ring = root->firstChild();
    QSGNode *circle = ring->nextSibling();
    QSGNode *dot = circle->nextSibling();
    paintCircle(ring, rect.adjusted(-2, -2, 2, 2), Qt::transparent,
                ringShown() ? outlineColor() : QColor(Qt::transparent), 2);
    paintCircle(circle, rect, boxColor(), borderColor(), 1);
    const qreal side = rect.width() / 2 + 2;
    paintCircle(dot, QRectF(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                checked() ? markColor() : QColor(Qt::transparent), Qt::transparent, 0);
}

RadioChoices::RadioChoices(QQuickItem *parent)
    : QQuickItem(parent)
{
}

// Made with the first focus on a choice: most groups are never reached by the keys.
void RadioChoices::choiceFocused(QQuickItem *item)
{
    if (!m_keeper)
        m_keeper = new FocusKeeper(this, QStringLiteral("value"), QString(), this);
    m_keeper->focused(item);
}

RadioChoices::~RadioChoices()
{
    for (QQuickItem *item : std::as_const(m_choices))
        QQuickItemPrivate::get(item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry
                                                                     | QQuickItemPrivate::Visibility);
    if (m_owner)
        QQuickItemPrivate::get(m_owner)->removeItemChangeListener(this, QQuickItemPrivate::Children);
}

void RadioChoices::classBegin()
{
    QQuickItem::classBegin();
    m_complete = false;
    findOwner();
}

void RadioChoices::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    findOwner();
    collect();
}

// The group is the field the choices are declared in.
void RadioChoices::findOwner()
{
    if (m_owner)
        return;
    for (QObject *object = parent(); object && !m_owner; object = object->parent())
        m_owner = qobject_cast<FieldFrame *>(object);
    for (QQuickItem *item = parentItem(); item && !m_owner; item = item->parentItem())
        m_owner = qobject_cast<FieldFrame *>(item);
    if (!m_owner)
        return;
    m_writtenPreferredWidth = m_owner->preferredWidth();
    m_owner->setFitsTitle(true);
    connect(m_owner, &FieldFrame::readyChanged, this, &RadioChoices::ownerReady);
    connect(m_owner, &FieldFrame::disabledChanged, this, &RadioChoices::write);
    connect(m_owner, &FieldFrame::sizeChanged, this, &RadioChoices::write);
    const int signal = m_owner->metaObject()->indexOfSignal("valueChanged()");
    if (signal >= 0)
        QMetaObject::connect(m_owner, signal, this, staticMetaObject.indexOfSlot("ownerValueChanged()"));
    // A choice made later with the group itself as its parent joins the others.
    QQuickItemPrivate::get(m_owner)->addItemChangeListener(this, QQuickItemPrivate::Children);
}

bool RadioChoices::isSegment(QQuickItem *item)
{
    const QMetaObject *meta = item->metaObject();
    return meta->indexOfProperty("appearance") >= 0 && meta->indexOfProperty("groupPosition") >= 0
            && meta->indexOfProperty("value") >= 0;
}

bool RadioChoices::isChoice(QQuickItem *item)
{
    return qobject_cast<RadioToggle *>(item) || isSegment(item);
}

bool RadioChoices::inert(QQuickItem *item)
{
    return item->property("disabled").toBool();
}

void RadioChoices::scheduleCollect()
{
    if (!m_complete || m_collectQueued)
        return;
    m_collectQueued = true;
    QMetaObject::invokeMethod(this, &RadioChoices::collect, Qt::QueuedConnection);
}

void RadioChoices::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        scheduleCollect();
    } else if (change == ItemChildRemovedChange) {
        // A choice that leaves with the focus (its Repeater's model replaced) hands
        // it on once the choices are collected again.
        const bool hadFocus = m_keeper && m_keeper->leaving(data.item);
        if (m_choices.removeOne(data.item)) {
            // Gone now: it may be on its way to destruction.
            QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry
                                                                              | QQuickItemPrivate::Visibility);
            disconnect(data.item, nullptr, this, nullptr);
            emit choicesChanged();
            scheduleCollect();
        } else if (hadFocus) {
            scheduleCollect();
        }
    }
}

void RadioChoices::itemChildAdded(QQuickItem *, QQuickItem *child)
{
    if (isChoice(child))
        scheduleCollect();
}

void RadioChoices::collect()
{
    gather();
    // A choice that left may have held the value.
    if (m_owner && m_owner->ready())
        ownerValueChanged();
    if (m_keeper)
        m_keeper->restore();
}

// The owner's own children: a choice parented to the group moves in here.
void RadioChoices::gather()
{
    m_collectQueued = false;
    if (m_owner) {
        const QList<QQuickItem *> strays = m_owner->childItems();
        for (QQuickItem *item : strays) {
            if (isChoice(item))
                item->setParentItem(this);
        }
    }
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *item : children) {
        if (isChoice(item))
            found.append(item);
    }
    if (found != m_choices) {
        static const int clicked = staticMetaObject.indexOfSlot("segmentClicked()");
        static const int renamedSlot = staticMetaObject.indexOfSlot("choiceRenamed()");
        for (QQuickItem *item : found) {
            if (m_choices.contains(item))
                continue;
            QQuickItemPrivate::get(item)->addItemChangeListener(this, QQuickItemPrivate::Geometry
                                                                      | QQuickItemPrivate::Visibility);
            // A circle tells its group of its value and focus itself (RadioToggle).
            if (!qobject_cast<RadioToggle *>(item) && isSegment(item)) {
                const QMetaObject *meta = item->metaObject();
                const int signal = meta->indexOfSignal("clicked()");
                if (signal >= 0)
                    QMetaObject::connect(item, signal, this, clicked);
                const int valueSignal = meta->indexOfSignal("valueChanged()");
                if (valueSignal >= 0)
                    QMetaObject::connect(item, valueSignal, this, renamedSlot);
                connect(item, &QQuickItem::activeFocusChanged, this, [this, item](bool focused) {
                    if (focused)
                        choiceFocused(item);
                });
            }
        }
        for (QQuickItem *item : std::as_const(m_choices)) {
            if (found.contains(item))
                continue;
            QQuickItemPrivate::get(item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry
                                                                         | QQuickItemPrivate::Visibility);
            disconnect(item, nullptr, this, nullptr);
        }
        m_choices = found;
        m_segmented = !found.isEmpty() && isSegment(found.first());
        emit choicesChanged();
    }
    write();
    layout();
}

QString RadioChoices::ownerValue() const
{
    return m_owner ? m_owner->value().toString() : QString();
}

// Only a shown choice holds a value: the group never reports what it does not show.
QString RadioChoices::matching(const QString &value) const
{
    if (value.isEmpty())
        return QString();
    for (QQuickItem *item : m_choices) {
        if (QQuickItemPrivate::get(item)->explicitVisible && item->property("value").toString() == value)
            return value;
    }
    return QString();
}

void RadioChoices::choiceRenamed()
{
    if (auto *item = qobject_cast<QQuickItem *>(sender()))
        renamed(item);
}

// The checked choice renamed: the group holds, and reports, its new value.
void RadioChoices::renamed(QQuickItem *item)
{
    if (!m_owner || !m_choices.contains(item))
        return;
    if (item->property("checked").toBool() && matching(ownerValue()).isEmpty()) {
        const QString next = matching(item->property("value").toString());
        if (!next.isEmpty()) {
            QQmlProperty(m_owner, QStringLiteral("value")).write(next);
            return;
        }
    }
    ownerValueChanged();
}

// Everything the choices take from the group, written only where it moved.
void RadioChoices::write()
{
    if (!m_owner)
        return;
    const QString value = ownerValue();
    const QVariant disabled = m_owner->disabled();
    const QVariant readonly = m_readonly;
    const QVariant size = m_owner->sizeName();
    const QVariant appearance = m_variant;
    const auto put = [](QQuickItem *item, const char *name, const QVariant &to) {
        if (item->property(name) != to)
            item->setProperty(name, to);
    };
    for (QQuickItem *item : std::as_const(m_choices)) {
        const QString own = item->property("value").toString();
        put(item, "checked", !own.isEmpty() && own == value);
        put(item, "groupDisabled", disabled);
        put(item, "groupReadonly", readonly);
        put(item, "size", size);
        if (m_segmented && isSegment(item))
            put(item, "appearance", appearance);
    }
    if (m_segmented)
        layout();
}

void RadioChoices::ownerReady()
{
    // Choices a Repeater made while the group loaded are in before the value is checked.
    gather();
    // The start-up value is no change; one that no choice holds becomes "".
    m_reported = matching(ownerValue());
    ownerValueChanged();
}

void RadioChoices::ownerValueChanged()
{
    if (!m_owner)
        return;
    if (m_owner->ready()) {
        const QVariant raw = m_owner->value();
        const QString matched = matching(ownerValue());
        if (raw.metaType().id() != QMetaType::QString || raw.toString() != matched) {
            // The write comes back here with a value a choice holds.
            QQmlProperty(m_owner, QStringLiteral("value")).write(matched);
            return;
        }
    }
    write();
    if (!m_owner->ready())
        return;
    const QString value = ownerValue();
    if (value == m_reported)
        return;
    m_reported = value;
    emit m_owner->changed(m_owner->ownDetail());
}

void RadioChoices::pick(const QString &value)
{
    if (!m_owner)
        return;
    m_owner->setTouched(true);
    QQmlProperty(m_owner, QStringLiteral("value")).write(value);
}

void RadioChoices::choose(QQuickItem *item)
{
    if (!m_owner || m_owner->disabled() || m_readonly || inert(item))
        return;
    pick(item->property("value").toString());
}

void RadioChoices::segmentClicked()
{
    if (auto *item = qobject_cast<QQuickItem *>(sender()))
        choose(item);
}

void RadioChoices::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        move(-1);
        event->accept();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        move(1);
        event->accept();
        return;
    default:
        event->ignore();
    }
}

// From the focused choice to the previous or next shown, enabled one, round
// the ends; it is selected and takes the focus.
void RadioChoices::move(int step)
{
    if (!m_owner || m_owner->disabled() || m_readonly)
        return;
    QList<QQuickItem *> shown;
    int current = -1;
    for (QQuickItem *item : std::as_const(m_choices)) {
        if (!QQuickItemPrivate::get(item)->explicitVisible)
            continue;
        if (item->hasActiveFocus())
            current = shown.size();
        shown.append(item);
    }
    const int count = shown.size();
    if (count == 0)
        return;
    if (current < 0)
        current = step > 0 ? -1 : count;
    for (int k = 1; k <= count; ++k) {
        QQuickItem *target = shown.at(((current + step * k) % count + count) % count);
        if (inert(target))
            continue;
        pick(target->property("value").toString());
        target->forceActiveFocus(Qt::TabFocusReason);
        return;
    }
}

void RadioChoices::setPosition(const QString &value)
{
    if (m_position == value)
        return;
    m_position = value;
    emit positionChanged();
    layout();
}

void RadioChoices::setVariant(const QString &value)
{
    if (m_variant == value)
        return;
    m_variant = value;
    emit variantChanged();
    write();
}

void RadioChoices::setReadonly(bool value)
{
    if (m_readonly == value)
        return;
    m_readonly = value;
    emit readonlyChanged();
    write();
}

void RadioChoices::itemGeometryChanged(QQuickItem *, QQuickGeometryChange change, const QRectF &)
{
    if (change.sizeChange())
        layout();
}

// A checked choice hidden leaves the group without a value; a focused one hands
// the focus to the nearest shown choice that takes it, a hidden item would keep
// the focus and take the keys.
void RadioChoices::itemVisibilityChanged(QQuickItem *item)
{
    layout();
    if (m_owner && m_owner->ready())
        ownerValueChanged();
    if (QQuickItemPrivate::get(item)->explicitVisible || !item->hasActiveFocus())
        return;
    const qsizetype at = m_choices.indexOf(item);
    for (qsizetype step = 1; step < 2 * m_choices.size(); ++step) {
        const qsizetype i = step % 2 == 1 ? at + (step + 1) / 2 : at - step / 2;
        if (i < 0 || i >= m_choices.size())
            continue;
        QQuickItem *next = m_choices.at(i);
        if (QQuickItemPrivate::get(next)->explicitVisible && next->isEnabled()) {
            next->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
    item->setFocus(false);
}

// Declaration order, shown choices only: circles 8 px apart in a row or 4 px
// in a column, segments overlapping by a pixel so their borders meet; in a
// column the segments share the widest width.
void RadioChoices::layout()
{
    if (m_laying || !m_complete)
        return;
    m_laying = true;
    const bool vertical = m_position == QLatin1String("vertical");
    const qreal gap = m_segmented ? -1 : vertical ? 4 : 8;
    QList<QQuickItem *> shown;
    qreal widest = 0;
    for (QQuickItem *item : std::as_const(m_choices)) {
        if (QQuickItemPrivate::get(item)->explicitVisible) {
            shown.append(item);
            widest = qMax(widest, item->implicitWidth());
        }
    }
    const int count = shown.size();
    qreal along = 0;
    qreal across = 0;
    for (int i = 0; i < count; ++i) {
        QQuickItem *item = shown.at(i);
        if (isSegment(item)) {
            item->setProperty("groupPosition", count <= 1 ? QString()
                              : i == 0 ? QStringLiteral("first")
                              : i == count - 1 ? QStringLiteral("last") : QStringLiteral("middle"));
            item->setProperty("groupVertical", vertical);
            item->setWidth(vertical && m_segmented ? widest : item->implicitWidth());
            item->setZ(item->property("checked").toBool() ? 2 : 1);
        }
        if (i > 0)
            along += gap;
        item->setPosition(vertical ? QPointF(0, along) : QPointF(along, 0));
        along += vertical ? item->height() : item->width();
        across = qMax(across, vertical ? item->width() : item->height());
    }
    // A row of circles of mixed heights is centred on its tallest.
    if (!vertical) {
        for (QQuickItem *item : std::as_const(shown))
            item->setY((across - item->height()) / 2);
    }
    setImplicitSize(vertical ? across : qMax<qreal>(0, along), vertical ? qMax<qreal>(0, along) : across);
    // A caller's own preferred width wins.
    if (m_owner && m_owner->preferredWidth() == m_writtenPreferredWidth) {
        m_writtenPreferredWidth = implicitWidth();
        m_owner->setPreferredWidth(m_writtenPreferredWidth);
    }
    m_laying = false;
}
