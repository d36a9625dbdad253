#include "fieldrow.h"

#include "fieldpart.h"
#include "fieldslots.h"

#include <QtQuick/private/qquickitem_p.h>

namespace {

// A part without a width of its own follows its implicit size through its geometry.
constexpr QQuickItemPrivate::ChangeTypes watched = QQuickItemPrivate::Geometry | QQuickItemPrivate::Visibility;

} // namespace

FieldRow::FieldRow(QQuickItem *parent)
    : QQuickItem(parent)
{
}

FieldRow::~FieldRow()
{
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children)
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, watched);
}

void FieldRow::setSpacing(qreal value)
{
    m_spacingSet = true;
    if (m_spacing == value)
        return;
    m_spacing = value;
    emit spacingChanged();
    layout();
    // Inner rows that were given no spacing follow.
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        if (auto *row = qobject_cast<FieldRow *>(child))
            row->inheritSpacing();
    }
}

void FieldRow::inheritSpacing()
{
    auto *outer = qobject_cast<FieldRow *>(parentItem());
    if (m_spacingSet || !outer || outer->m_spacing == m_spacing)
        return;
    m_spacing = outer->m_spacing;
    emit spacingChanged();
    layout();
}

void FieldRow::setLeftPadding(qreal value)
{
    if (m_leftPadding == value)
        return;
    m_leftPadding = value;
    emit paddingChanged();
    layout();
}

void FieldRow::setRightPadding(qreal value)
{
    if (m_rightPadding == value)
        return;
    m_rightPadding = value;
    emit paddingChanged();
    layout();
}

void FieldRow::setFill(QQuickItem *value)
{
    if (m_fill == value)
        return;
    m_fill = value;
    emit fillChanged();
    layout();
}

void FieldRow::setEnd(QQuickItem *value)
{
    if (m_end == value)
        return;
    m_end = value;
    // The slot may be filled before the binding of `end` is in.
    if (m_end && m_end->parentItem() == this) {
        for (QQuickItem *item : std::as_const(m_trailing))
            item->stackBefore(m_end);
        layout();
    }
    emit endChanged();
}

QQmlListProperty<QQuickItem> FieldRow::leading()
{
    return slotList<FieldRow, &FieldRow::m_leading, &FieldRow::addSlotItem, &FieldRow::clearSlot>(this);
}

QQmlListProperty<QQuickItem> FieldRow::trailing()
{
    return slotList<FieldRow, &FieldRow::m_trailing, &FieldRow::addSlotItem, &FieldRow::clearSlot>(this);
}

// A leading item goes after the leading items before it, ahead of the rest;
// a trailing item at the end or before `end`.
void FieldRow::addSlotItem(QList<QQuickItem *> &slot, QQuickItem *item)
{
    if (!item || slot.contains(item))
        return;
    slot.append(item);
    item->setParentItem(this);
    if (&slot == &m_leading) {
        const QList<QQuickItem *> children = childItems();
        for (QQuickItem *child : children) {
            if (!m_leading.contains(child)) {
                item->stackBefore(child);
                break;
            }
        }
        layout();
    } else if (m_end && m_end->parentItem() == this && m_end != item) {
        item->stackBefore(m_end);
        layout();
    }
}

void FieldRow::clearSlot(QList<QQuickItem *> &slot)
{
    const QList<QQuickItem *> items = slot;
    slot.clear();
    for (QQuickItem *item : items) {
        if (item->parentItem() == this)
            item->setParentItem(nullptr);
    }
}

QQuickItem *FieldRow::part(const QString &source, QObject *owner, QQuickItem *parentItem, QQuickItem *before)
{
    if (parentItem && parentItem != this)
        return FieldPart::create(this, source, parentItem, owner, nullptr);
    if (!before || before->parentItem() != this)
        before = m_trailing.isEmpty() ? m_end.data() : m_trailing.first();
    return FieldPart::create(this, source, this, owner, before);
}

void FieldRow::componentComplete()
{
    QQuickItem::componentComplete();
    layout();
}

void FieldRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layout();
}

void FieldRow::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItemPrivate::get(data.item)->addItemChangeListener(this, watched);
        if (auto *row = qobject_cast<FieldRow *>(data.item))
            row->inheritSpacing();
        layout();
    } else if (change == ItemChildRemovedChange) {
        QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, watched);
        m_leading.removeOne(data.item);
        m_trailing.removeOne(data.item);
        layout();
    }
    QQuickItem::itemChange(change, data);
}

void FieldRow::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &)
{
    // Our own moves of a part must not lay the row out again.
    if (m_laying)
        return;
    if (change.sizeChange() || (item != m_fill && change.verticalChange()))
        layout();
}

void FieldRow::itemVisibilityChanged(QQuickItem *)
{
    layout();
}

// Runs while the field's bindings settle too, not only from completion: the
// editor must have its width before it completes, or it lays its text out twice.
void FieldRow::layout()
{
    if (m_laying)
        return;
    m_laying = true;
    const QList<QQuickItem *> children = childItems();
    // A part counts while it is shown and has a size, as in a positioner; the others take no gap.
    const auto counts = [](const QQuickItem *child) {
        return QQuickItemPrivate::get(child)->explicitVisible && child->width() > 0 && child->height() > 0;
    };
    qreal others = 0;
    qreal tallest = 0;
    int shown = 0;
    for (const QQuickItem *child : children) {
        if (child == m_fill)
            continue;
        if (counts(child)) {
            others += child->width();
            tallest = qMax(tallest, child->height());
            ++shown;
        }
    }
    const bool filling = m_fill && m_fill->parentItem() == this;
    const int gaps = shown + (filling ? 1 : 0) - 1;
    const qreal used = others + qMax(0, gaps) * m_spacing;
    if (filling) {
        m_fill->setWidth(qMax<qreal>(0, width() - m_leftPadding - m_rightPadding - used));
        m_fill->setHeight(height());
    }
    qreal x = m_leftPadding;
    for (QQuickItem *child : children) {
        const bool isFill = filling && child == m_fill;
        if (!isFill && !counts(child))
            continue;
        child->setX(x);
        child->setY(isFill ? 0 : (height() - child->height()) / 2);
        x += child->width() + m_spacing;
    }
    setImplicitWidth(m_leftPadding + used + m_rightPadding);
    setImplicitHeight(tallest);
    m_laying = false;
}
