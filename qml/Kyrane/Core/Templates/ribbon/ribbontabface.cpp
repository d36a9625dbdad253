#include "ribbontabface.h"
#include "lifetime.h"

#include "followmember.h"
#include "ribbontokens.h"

#include <QKeyEvent>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

namespace {

const qreal barInset = 16;

QObject *objectMember(const QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

#if QT_CONFIG(accessibility)
QQuickAccessibleAttached *accessibleOf(QObject *item)
{
    return qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, true));
}
#endif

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
    m_tokens = RibbonTokens::of(qmlEngine(this));
    if (m_tokens)
        connect(m_tokens, &RibbonTokens::changed, this, &RibbonTabFace::apply);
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
    if (newGeometry.width() != oldGeometry.width())
        m_bar->setWidth(newGeometry.width() - barInset);
}

// The header is the control this face is the background of; its tab is the
// header's model entry.
void RibbonTabFace::follow(QQuickItem *header)
{
    auto *control = qobject_cast<QQuickControl *>(header);
    if (control == m_header)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_watch))
        disconnect(connection);
    m_watch.clear();
    disconnect(m_ribbonWatch);
    if (m_header)
        m_header->removeEventFilter(this);
    m_header = control;
    m_tab = nullptr;
    m_ribbon = nullptr;
    if (control) {
        m_watch.append(connect(control, &QQuickControl::hoveredChanged, this, &RibbonTabFace::apply));
        m_watch.append(connect(control, &QQuickControl::visualFocusChanged, this, &RibbonTabFace::apply));
        m_watch.append(connect(control, &QQuickItem::activeFocusChanged, this, &RibbonTabFace::applySelection));
        control->installEventFilter(this);
        if (auto *button = qobject_cast<QQuickAbstractButton *>(control))
            m_watch.append(connect(button, &QQuickAbstractButton::clicked, this, &RibbonTabFace::select));
#if QT_CONFIG(accessibility)
        if (QQuickAccessibleAttached *accessible = accessibleOf(control))
            accessible->setRole(QAccessible::PageTab);
#endif
        m_tab = objectMember(control, "modelData");
        for (const char *member : { "tabId", "title", "tabVisible", "disabled" })
            m_watch.append(followMember(m_tab, member, this, "applyTab()"));
        m_watch.append(followMember(m_tab, "owner", this, "applySelection()"));
        applyTab();
    }
    applySelection();
}

// The tab's name, title, visibility and own switch.
void RibbonTabFace::applyTab()
{
    if (!m_header || !m_tab)
        return;
    m_header->setObjectName(QStringLiteral("ribbon-tab-") + m_tab->property("tabId").toString());
    if (auto *button = qobject_cast<QQuickAbstractButton *>(m_header.data()))
        button->setText(m_tab->property("title").toString());
    const bool shown = m_tab->property("tabVisible").toBool();
    const bool disabled = m_tab->property("disabled").toBool();
    // A hidden header would keep the focus and the keys; a disabled one would
    // drop it to the window.
    if ((!shown || disabled) && m_header->hasActiveFocus()) {
        const QPointer<RibbonTabFace> self(this);
        emit focusLeaving(m_header->property("index"), int(m_header->focusReason()));
        if (!Lifetime::held(self) || !m_header)
            return;
    }
    m_header->setVisible(shown);
    if (m_header->property("disabled").toBool() != disabled)
        m_header->setProperty("disabled", disabled);
}

// Whether the tab is the ribbon's current one: the weight, the one Tab stop of
// the strip (the selected header, or the one holding the focus), the
// accessible state and the bar.
void RibbonTabFace::applySelection()
{
    QObject *ribbon = objectMember(m_tab, "owner");
    if (ribbon != m_ribbon) {
        // A tab taken into another ribbon leaves the first one's selection behind.
        disconnect(m_ribbonWatch);
        m_ribbon = ribbon;
        m_ribbonWatch = followMember(ribbon, "currentItem", this, "applySelection()");
    }
    m_selected = m_tab && objectMember(m_ribbon, "currentItem") == m_tab;
    if (m_header) {
        QFont font = m_header->font();
        font.setWeight(m_selected ? QFont::DemiBold : QFont::Normal);
        if (font != m_header->font() || font.resolveMask() != m_header->font().resolveMask())
            m_header->setFont(font);
        m_header->setFocusPolicy(m_selected || m_header->hasActiveFocus() ? Qt::StrongFocus : Qt::ClickFocus);
#if QT_CONFIG(accessibility)
        if (QQuickAccessibleAttached *accessible = accessibleOf(m_header))
            accessible->set_selected(m_selected);
#endif
    }
    apply();
}

// A click, or Space, selects the tab.
void RibbonTabFace::select()
{
    if (m_ribbon && m_tab)
        emit selectRequested(m_tab->property("tabId"));
}

// Right and Left move to the next and previous available tab, Home and End to
// the first and last; these four keys go no further.
bool RibbonTabFace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_header || event->type() != QEvent::KeyPress || !m_ribbon)
        return QQuickRectangle::eventFilter(watched, event);
    int step = 0;
    QString edge;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Home: edge = QStringLiteral("first"); break;
    case Qt::Key_End: edge = QStringLiteral("last"); break;
    default: return QQuickRectangle::eventFilter(watched, event);
    }
    event->accept();
    emit moveRequested(m_header->property("index"), step, edge);
    return true;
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
    m_bar->setVisible(m_selected);
}
