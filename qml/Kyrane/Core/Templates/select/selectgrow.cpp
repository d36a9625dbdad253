/*
 * Attaches this scale to the item that holds a popup's content and keeps its origin on the edge
 * the popup grows from. setPopup() subscribes to the popup by property name, and nothing is
 * attached or placed until componentComplete(); after that a new popup is taken up at once.
 */
#include "selectgrow.h"

#include <QMetaProperty>
#include <QQuickItem>

SelectGrow::SelectGrow(QObject *parent)
    : QQuickScale(parent)
{
}

void SelectGrow::setPopup(QObject *popup)
{
    if (m_popup == popup)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    if (m_popup) {
        const QMetaObject *meta = m_popup->metaObject();
        const auto watch = [&](const char *property, const char *slot) {
            // A popup without the property or its notify signal is simply not watched for it.
            const int at = meta->indexOfProperty(property);
            if (at >= 0 && meta->property(at).hasNotifySignal())
                connect(m_popup, meta->property(at).notifySignal(), this,
                        metaObject()->method(metaObject()->indexOfSlot(slot)));
        };
        watch("contentItem", "attach()");
        watch("actualPlacement", "placeOrigin()");
        watch("height", "placeOrigin()");
    }
    if (m_complete) {
        attach();
        placeOrigin();
    }
    emit popupChanged();
}

void SelectGrow::componentComplete()
{
    m_complete = true;
    attach();
    placeOrigin();
}

// The popup's own item holds the content item and the surface.
void SelectGrow::attach()
{
    auto *content = m_popup ? m_popup->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *item = content ? content->parentItem() : nullptr;
    // The content may not have a parent item yet; a later contentItem change tries again.
    if (!item || item == m_item)
        return;
    m_item = item;
    appendToItem(item);
}

void SelectGrow::placeOrigin()
{
    if (!m_popup)
        return;
    const QString placement = m_popup->property("actualPlacement").toString();
    // Only the part before the dash counts: "top-start" at height 240 puts the origin at y 240,
    // "bottom-start" at y 0.
    const bool above = placement.section(QLatin1Char('-'), 0, 0) == QLatin1String("top");
    setOrigin(QVector3D(0, above ? m_popup->property("height").toReal() : 0, 0));
}
