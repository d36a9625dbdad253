/*
 * Paints a tab header's background from the header's state and the theme's tones.
 * componentComplete fetches the tokens and starts following the parent; later parent changes go
 * through itemChange to follow, which moves the signal links to the new header. Those signals and
 * the theme's change signal all lead to apply, which works out the whole look again.
 */
#include "ribbontabface.h"

#include "ribbontokens.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>

namespace {

// Taken off the face's width for the bar, which is centred: a face 96 wide gets a bar of 80, with
// 8 free on either side.
const qreal barInset = 16;

} // namespace

RibbonTabFace::RibbonTabFace(QQuickItem *parent)
    : QQuickRectangle(parent)
{
    setRadius(4);
    setColor(Qt::transparent);
    // The selected tab's bar, centred along the bottom edge.
    m_bar = new QQuickRectangle(this);
    m_bar->setHeight(2);
    m_bar->setRadius(1);
    m_bar->setVisible(false);
    QQuickAnchors *anchors = QQuickItemPrivate::get(m_bar)->anchors();
    QQuickItemPrivate *self = QQuickItemPrivate::get(this);
    anchors->setBottom(self->bottom());
    anchors->setHorizontalCenter(self->horizontalCenter());
}

void RibbonTabFace::componentComplete()
{
    QQuickRectangle::componentComplete();
    // The engine is not known in the constructor, so the tokens wait until here; without them the
    // tones stay transparent.
    m_tokens = RibbonTokens::of(qmlEngine(this));
    if (m_tokens)
        connect(m_tokens, &RibbonTokens::changed, this, &RibbonTabFace::apply);
    // itemChange ignores parents set before completion, so the first header is picked up here.
    follow(parentItem());
}

void RibbonTabFace::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickRectangle::itemChange(change, data);
    if (change == ItemParentHasChanged && isComponentComplete())
        follow(data.item);
}

void RibbonTabFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickRectangle::geometryChange(newGeometry, oldGeometry);
    // A change of height needs nothing, as the bar is anchored to the bottom edge.
    if (newGeometry.width() != oldGeometry.width())
        m_bar->setWidth(newGeometry.width() - barInset);
}

// The header is the control this face is the background of.
void RibbonTabFace::follow(QQuickItem *header)
{
    auto *control = qobject_cast<QQuickControl *>(header);
    // Covers null to null as well, where the constructor's look simply stays.
    if (control == m_header)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_watch))
        disconnect(connection);
    m_watch.clear();
    m_header = control;
    if (control) {
        m_watch.append(connect(control, &QQuickControl::hoveredChanged, this, &RibbonTabFace::apply));
        m_watch.append(connect(control, &QQuickControl::visualFocusChanged, this, &RibbonTabFace::apply));
        const QMetaObject *meta = control->metaObject();
        // Looked up by name, as QQuickControl has no such member; a header without it gets no link
        // and counts as not selected.
        const QMetaProperty property = meta->property(meta->indexOfProperty("selected"));
        if (property.hasNotifySignal())
            m_watch.append(connect(control, property.notifySignal(), this,
                                   staticMetaObject.method(staticMetaObject.indexOfSlot("apply()"))));
    }
    // The new header may already be hovered, focused or selected, and no signal would tell of
    // that.
    apply();
}

bool RibbonTabFace::selected() const
{
    return m_header && m_header->property("selected").toBool();
}

void RibbonTabFace::apply()
{
    const bool hovered = m_header && m_header->isHovered();
    const bool focused = m_header && m_header->hasVisualFocus();
    const auto tone = [this](RibbonTokens::Tone which) {
        return m_tokens ? m_tokens->tones[which] : QColor(Qt::transparent);
    };
    setColor(hovered ? tone(RibbonTokens::TabHover) : QColor(Qt::transparent));
    border()->setWidth(focused ? 2 : 0);
    border()->setColor(tone(RibbonTokens::Outline));
    m_bar->setColor(tone(RibbonTokens::BorderChecked));
    m_bar->setVisible(selected());
}
