/*
 * Makes one item from a source document once the part is complete, active and has a source, parent
 * and owner. The setters of these call make() again, so they may come in any order. Later changes
 * leave an existing item as it is.
 */
#include "fieldpart.h"

#include "fieldframe.h"

#include "partmaker.h"

FieldPart::FieldPart(QObject *parent)
    : QObject(parent)
{
}

void FieldPart::setSource(const QString &value)
{
    if (m_source == value)
        return;
    m_source = value;
    emit sourceChanged();
    make();
}

void FieldPart::setParentItem(QQuickItem *value)
{
    if (m_parentItem == value)
        return;
    m_parentItem = value;
    emit parentItemChanged();
    make();
}

void FieldPart::setOwner(QObject *value)
{
    if (m_owner == value)
        return;
    m_owner = value;
    emit ownerChanged();
    make();
}

void FieldPart::setActive(bool value)
{
    if (m_active == value)
        return;
    m_active = value;
    emit activeChanged();
    make();
}

// Read only when the item is made, hence no make() here: a later change does not move the item.
void FieldPart::setBefore(QQuickItem *value)
{
    if (m_before == value)
        return;
    m_before = value;
    emit beforeChanged();
}

void FieldPart::make()
{
    // m_item is a QPointer, so after the item is destroyed the next call can make another.
    if (!m_complete || !m_active || m_item || !m_parentItem || !m_owner || m_source.isEmpty())
        return;
    m_item = create(this, m_source, m_parentItem, m_owner, m_before);
    if (m_item)
        emit itemChanged();
}

QQuickItem *FieldPart::create(QObject *context, const QString &source, QQuickItem *parentItem, QObject *owner,
                              QQuickItem *before)
{
    return makeOwnedPart(context, source, parentItem, owner, before);
}

void FieldPart::classBegin()
{
    // The member starts true, so only a part built by the QML engine waits for its initial
    // bindings.
    m_complete = false;
}

// Unset, the parent item is the item the part is declared in and the owner the
// field around it: most parts need neither binding.
void FieldPart::componentComplete()
{
    m_complete = true;
    if (!m_parentItem)
        m_parentItem = qobject_cast<QQuickItem *>(parent());
    if (!m_owner) {
        for (QObject *object = parent(); object; object = object->parent()) {
            if (qobject_cast<FieldFrame *>(object)) {
                m_owner = object;
                break;
            }
        }
    }
    make();
}
