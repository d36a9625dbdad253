#include "ribboncolumn.h"

#include "ribbonwalk.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickLayouts/private/qquicklayout_p.h>

RibbonColumnBase::RibbonColumnBase(QQuickItem *parent)
    : QQuickItem(parent)
{
}

RibbonColumnBase::~RibbonColumnBase()
{
    if (m_stack)
        disconnect(m_stack, nullptr, this, nullptr);
}

void RibbonColumnBase::classBegin()
{
    QQuickItem::classBegin();
    // Centred in the group's command row; a host's own alignment, written later, wins.
    if (auto *hints = qobject_cast<QQuickLayoutAttached *>(qmlAttachedPropertiesObject<QQuickLayout>(this, true)))
        hints->setAlignment(Qt::AlignCenter);
}

void RibbonColumnBase::componentComplete()
{
    QQuickItem::componentComplete();
    if (!m_stack)
        return;
    QQuickItemPrivate::get(m_stack)->anchors()->setVerticalCenter(QQuickItemPrivate::get(this)->verticalCenter());
    connect(m_stack, &QQuickItem::implicitWidthChanged, this, &RibbonColumnBase::fitStack);
    connect(m_stack, &QQuickItem::implicitHeightChanged, this, &RibbonColumnBase::fitStack);
    connect(m_stack, &QQuickItem::childrenChanged, this, &RibbonColumnBase::queueAlignRows);
    alignRows();
    fitStack();
}

void RibbonColumnBase::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange)
        RibbonWalk::takeDeclaredLayout(m_stack, data.item, "ribbon-column-commands", m_spacing);
}

void RibbonColumnBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_stack && isComponentComplete() && newGeometry.width() != oldGeometry.width())
        m_stack->setWidth(newGeometry.width());
}

void RibbonColumnBase::setSpacing(qreal spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    RibbonWalk::setLayoutSpacing(m_stack, spacing);
    Q_EMIT spacingChanged();
}

// The column is as large as its stack; the stack as wide as the column and as
// high as its rows.
void RibbonColumnBase::fitStack()
{
    if (!m_stack)
        return;
    setImplicitSize(m_stack->implicitWidth(), m_stack->implicitHeight());
    m_stack->setSize(QSizeF(width(), m_stack->implicitHeight()));
}

// Rows without an alignment of their own (a Row of glyphs, any control) share
// the column's centre line, also when added later.
void RibbonColumnBase::alignRows()
{
    m_alignQueued = false;
    if (!m_stack)
        return;
    const auto rows = m_stack->childItems();
    for (QQuickItem *row : rows) {
        auto *hints = qobject_cast<QQuickLayoutAttached *>(qmlAttachedPropertiesObject<QQuickLayout>(row, true));
        if (hints && hints->alignment() == 0)
            hints->setAlignment(Qt::AlignCenter);
    }
}

// Several changes in one turn make one pass, on the next turn.
void RibbonColumnBase::queueAlignRows()
{
    if (m_alignQueued)
        return;
    m_alignQueued = true;
    QMetaObject::invokeMethod(this, &RibbonColumnBase::alignRows, Qt::QueuedConnection);
}
