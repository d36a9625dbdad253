#include "ribbontabheader.h"
#include "lifetime.h"

#include "buttonbase.h"
#include "followmember.h"
#include "ribbontablist.h"
#include "ribbontokens.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>

namespace {

const qreal headerHeight = 32;
const qreal sidePadding = 14;
const int pixelSize = 13;
const qreal barInset = 16;
const qreal faceRadius = 4;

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

RibbonTabHeader::RibbonTabHeader(QQuickItem *parent)
    : QQuickButton(parent)
{
    // The face: the hover fill and the keyboard-focus border, with the
    // selected tab's bar centred along its bottom edge.
    m_face = new QQuickRectangle(this);
    m_face->setRadius(faceRadius);
    m_face->setColor(Qt::transparent);
    m_bar = new QQuickRectangle(m_face);
    m_bar->setHeight(2);
    m_bar->setRadius(1);
    m_bar->setVisible(false);
    setBackground(m_face);
    // The label, centred as a button centres its own.
    m_label = new QQuickText(this);
    m_label->setTextFormat(QQuickText::PlainText);
    m_label->setVisible(false);
    QQuickItemPrivate::get(m_label)->anchors()->setCenterIn(this);
    // Asked now, while empty, the label measures its natural width with each
    // layout rather than laying its text out again when first asked.
    m_label->implicitWidth();
    connect(m_label, &QQuickText::implicitWidthChanged, this, &RibbonTabHeader::applyWidth);
    connect(this, &QQuickAbstractButton::downChanged, this, &RibbonTabHeader::apply);
    connect(this, &QQuickAbstractButton::clicked, this, &RibbonTabHeader::select);
    setFlag(ItemHasContents);
    setY(1);
    setImplicitHeight(headerHeight);
    setLeftPadding(sidePadding);
    setRightPadding(sidePadding);
    setFocusPolicy(Qt::ClickFocus);
    // An inert header reports no hover.
    setHoverEnabled(true);
    applyWidth();
}

void RibbonTabHeader::setModelData(QObject *tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    if (isComponentComplete())
        follow();
    emit modelDataChanged();
}

void RibbonTabHeader::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}

void RibbonTabHeader::setDisabled(bool disabled)
{
    if (disabled == m_disabled)
        return;
    m_disabled = disabled;
    setEnabled(!disabled);
    emit disabledChanged();
}

void RibbonTabHeader::componentComplete()
{
    QQuickButton::componentComplete();
    m_tokens = RibbonTokens::of(qmlEngine(this));
    if (m_tokens) {
        connect(m_tokens, &RibbonTokens::changed, this, &RibbonTabHeader::apply);
        connect(m_tokens, &RibbonTokens::fontChanged, this, &RibbonTabHeader::applyFont);
    }
    follow();
}

// The tab's members and its ribbon.
void RibbonTabHeader::follow()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_watch))
        disconnect(connection);
    m_watch.clear();
    for (const char *member : { "tabId", "title", "tabVisible", "disabled" })
        m_watch.append(followMember(m_tab, member, this, "applyTab()"));
    m_watch.append(followMember(m_tab, "owner", this, "applySelection()"));
    // The weight before the title: the label lays its text out once.
    applySelection();
    applyTab();
}

void RibbonTabHeader::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickButton::itemChange(change, data);
    if (change == ItemActiveFocusHasChanged && isComponentComplete())
        applySelection();
}

void RibbonTabHeader::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickButton::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        m_bar->setPosition(QPointF(barInset / 2, newGeometry.height() - m_bar->height()));
        m_bar->setWidth(newGeometry.width() - barInset);
        if (m_ring)
            update();
    }
}

void RibbonTabHeader::hoverChange()
{
    QQuickButton::hoverChange();
    // The pointing hand over an enabled header, set with the first hover.
    if (isHovered() && !m_cursor) {
        m_cursor = true;
        setCursor(Qt::PointingHandCursor);
    }
    apply();
}

void RibbonTabHeader::enabledChange()
{
    QQuickButton::enabledChange();
    setHoverEnabled(isEnabled());
    if (m_cursor)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    apply();
}

void RibbonTabHeader::fontChange(const QFont &newFont, const QFont &oldFont)
{
    QQuickButton::fontChange(newFont, oldFont);
    m_label->setFont(newFont);
}

void RibbonTabHeader::buttonChange(ButtonChange change)
{
    QQuickButton::buttonChange(change);
    if (change == ButtonTextChange) {
        m_label->setText(text());
        m_label->setVisible(!text().isEmpty());
        applyWidth();
#if QT_CONFIG(accessibility)
        if (QQuickAccessibleAttached *accessible = accessibleOf(this))
            accessible->setName(text());
#endif
    }
}

void RibbonTabHeader::focusInEvent(QFocusEvent *event)
{
    QQuickButton::focusInEvent(event);
    apply();
}

void RibbonTabHeader::focusOutEvent(QFocusEvent *event)
{
    QQuickButton::focusOutEvent(event);
    apply();
}

// A button's width: the label and the paddings, whole pixels, at least as wide as high.
void RibbonTabHeader::applyWidth()
{
    const qreal label = text().isEmpty() ? 0 : m_label->implicitWidth();
    setImplicitWidth(std::ceil(std::max(headerHeight, label + 2 * sidePadding)));
}

// The tab's name, title, visibility and own switch.
void RibbonTabHeader::applyTab()
{
    if (!m_tab)
        return;
    setObjectName(QStringLiteral("ribbon-tab-") + m_tab->property("tabId").toString());
    setText(m_tab->property("title").toString());
    const bool shown = m_tab->property("tabVisible").toBool();
    const bool disabled = m_tab->property("disabled").toBool();
    // A hidden header would keep the focus and the keys; a disabled one would
    // drop it to the window.
    if ((!shown || disabled) && hasActiveFocus()) {
        const QPointer<RibbonTabHeader> self(this);
        if (RibbonTabList *tabs = list())
            emit tabs->focusLeaving(m_index, int(focusReason()));
        if (!Lifetime::held(self))
            return;
    }
    setVisible(shown);
    setDisabled(disabled);
}

// Whether the tab is the ribbon's current one: the weight, the one Tab stop of
// the strip (the selected header, or the one holding the focus), the
// accessible state and the bar.
void RibbonTabHeader::applySelection()
{
    QObject *ribbon = objectMember(m_tab, "owner");
    if (ribbon != m_ribbon) {
        // A tab taken into another ribbon leaves the first one's selection behind.
        disconnect(m_ribbonWatch);
        m_ribbon = ribbon;
        m_ribbonWatch = followMember(ribbon, "currentItem", this, "applySelection()");
    }
    m_selected = m_tab && objectMember(m_ribbon, "currentItem") == m_tab;
    applyFont();
    setFocusPolicy(m_selected || hasActiveFocus() ? Qt::StrongFocus : Qt::ClickFocus);
#if QT_CONFIG(accessibility)
    if (QQuickAccessibleAttached *accessible = accessibleOf(this)) {
        accessible->setRole(QAccessible::PageTab);
        accessible->set_selected(m_selected);
    }
#endif
    apply();
}

// The theme's family at the strip's size, in the weight of the selection.
void RibbonTabHeader::applyFont()
{
    QFont next = font();
    const QString family = m_tokens ? m_tokens->fontFamily : QString();
    if (!family.isEmpty())
        next.setFamily(family);
    next.setPixelSize(pixelSize);
    next.setWeight(m_selected ? QFont::DemiBold : QFont::Normal);
    if (next != font() || next.resolveMask() != font().resolveMask())
        setFont(next);
}

// A click, or Space, selects the tab.
void RibbonTabHeader::select()
{
    if (!m_ribbon || !m_tab)
        return;
    if (RibbonTabList *tabs = list())
        emit tabs->selectRequested(m_tab->property("tabId"));
}

// Right and Left move to the next and previous available tab, Home and End to
// the first and last; these four keys go no further.
void RibbonTabHeader::keyPressEvent(QKeyEvent *event)
{
    RibbonTabList *tabs = m_ribbon ? list() : nullptr;
    int step = 0;
    QString edge;
    switch (tabs ? event->key() : 0) {
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Home: edge = QStringLiteral("first"); break;
    case Qt::Key_End: edge = QStringLiteral("last"); break;
    default:
        QQuickButton::keyPressEvent(event);
        return;
    }
    event->accept();
    emit tabs->moveRequested(m_index, step, edge);
}

RibbonTabList *RibbonTabHeader::list() const
{
    return qobject_cast<RibbonTabList *>(parentItem());
}

// The look of the state, as a borderless button's: the label's colour and the
// ring outside the face while the keyboard focus shows.
void RibbonTabHeader::apply()
{
    const auto tone = [this](RibbonTokens::Tone which) {
        return m_tokens ? m_tokens->tones[which] : QColor(Qt::transparent);
    };
    const State state = !isEnabled() ? Disabled
                      : isDown() ? Active
                      : hasVisualFocus() ? Focus
                      : isHovered() ? Hover
                      : Enabled;
    static const RibbonTokens::Tone labelTones[] = {
        RibbonTokens::TextEnabled, RibbonTokens::TabTextHover, RibbonTokens::TabTextActive,
        RibbonTokens::TabTextFocus, RibbonTokens::TextDisabled,
    };
    m_face->setColor(isHovered() ? tone(RibbonTokens::TabHover) : QColor(Qt::transparent));
    m_face->border()->setWidth(hasVisualFocus() ? 2 : 0);
    m_face->border()->setColor(tone(RibbonTokens::Outline));
    m_bar->setColor(tone(RibbonTokens::BorderChecked));
    m_bar->setVisible(m_selected);
    m_label->setColor(tone(labelTones[state]));
    const bool ring = state == Focus;
    const QColor ringColor = tone(RibbonTokens::TabRing);
    const qreal ringWidth = m_tokens ? m_tokens->borderWidth : 1;
    if (ring != m_ring || (ring && (ringColor != m_ringColor || ringWidth != m_ringWidth))) {
        m_ring = ring;
        m_ringColor = ringColor;
        m_ringWidth = ringWidth;
        update();
    }
}

#if QT_CONFIG(accessibility)
// The role an assistive technology that starts later reads, too.
QAccessible::Role RibbonTabHeader::accessibleRole() const
{
    return QAccessible::PageTab;
}
#endif

// The ring in the band outside the face, one pixel rounder than the face.
QSGNode *RibbonTabHeader::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    delete oldNode;
    if (!m_ring || m_ringColor.alpha() == 0 || m_ringWidth <= 0 || width() <= 0 || height() <= 0)
        return nullptr;
    const qreal corners[4] = { faceRadius + 1, faceRadius + 1, faceRadius + 1, faceRadius + 1 };
    const QRectF bounds(-m_ringWidth, -m_ringWidth, width() + 2 * m_ringWidth, height() + 2 * m_ringWidth);
    return CornerBox::draw(this, bounds, corners, Qt::transparent, m_ringColor, m_ringWidth);
}
