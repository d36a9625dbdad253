#include "collapsepanelbase.h"
#include "lifetime.h"
#include "partdocuments.h"

#include "followmember.h"
#include "nativetext.h"
#include "themetones.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QJSValue>
#include <QQmlEngine>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <algorithm>

namespace {

// Per look (default, borderless, ghost) and state (enabled, focus, disabled).
enum Tone {
    HeaderBackground = 0, // 9: the ghost's three are unused, it has none
    HeaderIcon = 9,
    HeaderText = 18,
    Border = 27,
    ToneCount
};

const ThemeTones::Token tokens[ToneCount] = {
    { "collapse", "defaultHeaderBackgroundEnabled" },
    { "collapse", "defaultHeaderBackgroundFocus" },
    { "collapse", "defaultHeaderBackgroundDisabled" },
    { "collapse", "borderlessHeaderBackgroundEnabled" },
    { "collapse", "borderlessHeaderBackgroundFocus" },
    { "collapse", "borderlessHeaderBackgroundDisabled" },
    { "collapse", "borderlessHeaderBackgroundEnabled" },
    { "collapse", "borderlessHeaderBackgroundEnabled" },
    { "collapse", "borderlessHeaderBackgroundEnabled" },
    { "collapse", "defaultHeaderIconEnabled" },
    { "collapse", "defaultHeaderIconFocus" },
    { "collapse", "defaultHeaderIconDisabled" },
    { "collapse", "borderlessHeaderIconEnabled" },
    { "collapse", "borderlessHeaderIconFocus" },
    { "collapse", "borderlessHeaderIconDisabled" },
    { "collapse", "ghostHeaderIconEnabled" },
    { "collapse", "ghostHeaderIconFocus" },
    { "collapse", "ghostHeaderIconDisabled" },
    { "collapse", "defaultHeaderTextEnabled" },
    { "collapse", "defaultHeaderTextFocus" },
    { "collapse", "defaultHeaderTextDisabled" },
    { "collapse", "borderlessHeaderTextEnabled" },
    { "collapse", "borderlessHeaderTextFocus" },
    { "collapse", "borderlessHeaderTextDisabled" },
    { "collapse", "ghostHeaderTextEnabled" },
    { "collapse", "ghostHeaderTextFocus" },
    { "collapse", "ghostHeaderTextDisabled" },
    { "collapse", "defaultHeaderBorderEnabled" },
};

enum Dimension { SpacingXsmall, SpacingSmall, SpacingMedium, DimensionCount };

const char *const dimensions[DimensionCount] = { "spacingXsmall", "spacingSmall", "spacingMedium" };

constexpr qreal minimumWidth = 320;
// The chevron's room beside the title in the natural width.
constexpr qreal chevronRoom = 24;
constexpr int titlePixelSize = 14;

// The objects of a script list held in a `var` member.
QList<QObject *> objectsOf(const QVariant &value)
{
    QList<QObject *> objects;
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue list = value.value<QJSValue>();
        const int length = list.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i)
            objects.append(list.property(quint32(i)).toQObject());
        return objects;
    }
    const QVariantList list = value.toList();
    for (const QVariant &entry : list)
        objects.append(entry.value<QObject *>());
    return objects;
}

} // namespace

CollapsePanelBase::CollapsePanelBase(QQuickItem *parent)
    : QQuickItem(parent)
{
}

CollapsePanelBase::~CollapsePanelBase() = default;

void CollapsePanelBase::classBegin()
{
    QQuickItem::classBegin();
    m_tones = ThemeTones::of(qmlEngine(this), tokens, ToneCount, dimensions, DimensionCount);
    if (m_tones)
        connect(m_tones, &ThemeTones::moved, this, &CollapsePanelBase::recolour);

    m_header = new QQuickRectangle(this);
    m_header->setObjectName(QStringLiteral("collapse-header"));
    m_header->setParentItem(this);
    m_header->setHeight(headerHeight());
    m_header->setActiveFocusOnTab(true);
    connect(m_header, &QQuickItem::activeFocusChanged, this, &CollapsePanelBase::headerFocus);
    connect(m_header, &QQuickItem::widthChanged, this, &CollapsePanelBase::place);

    m_label = NativeText::begin(m_header, QStringLiteral("collapse-title"));
    m_label->setElideMode(QQuickText::ElideRight);
    // Asked for before the title completes, the natural width comes from its one layout.
    m_label->implicitWidth();
    NativeText::centreVertically(m_label);
    connect(m_label, &QQuickItem::implicitWidthChanged, this, &CollapsePanelBase::measure);

    // What is declared inside the section; hidden until the body part first opens,
    // takes it in and places it.
    m_content = new QQuickItem(this);
    m_content->setParentItem(this);
    m_content->setVisible(false);

    // The line of the default look above every section but the first.
    m_line = new QQuickRectangle(this);
    m_line->setParentItem(this);
    m_line->setVisible(false);
    if (m_tones)
        m_line->setHeight(m_tones->px("borderSmall"));
}

void CollapsePanelBase::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    OverrideMirror::mirror(this, staticMetaObject);
    settle();
    recolour();
    NativeText::complete(m_label);
    place();
    measure();
    setImplicitHeight(headerHeight());
    if (auto *attached = qobject_cast<QQuickAccessibleAttached *>(
                qmlAttachedPropertiesObject<QQuickAccessibleAttached>(m_header, true))) {
        attached->setRole(QAccessible::Button);
        attached->setName(m_title);
        attached->set_checkable(true);
        if (m_active)
            attached->set_checked(true);
        connect(attached, &QQuickAccessibleAttached::pressAction, this, [this] {
            if (!m_effectiveDisabled)
                toggle();
        });
    }
    if (m_active)
        opened();
}

QQmlListProperty<QObject> CollapsePanelBase::contentData()
{
    return QQuickItemPrivate::get(m_content)->data();
}

QQuickItem *CollapsePanelBase::header() const
{
    return m_header;
}

qreal CollapsePanelBase::bodyPadding() const
{
    return m_tones ? m_tones->dimension(SpacingSmall) : 12;
}

QString CollapsePanelBase::look() const
{
    switch (m_look) {
    case Ghost: return QStringLiteral("ghost");
    case Borderless: return QStringLiteral("borderless");
    case Default: break;
    }
    return QStringLiteral("default");
}

void CollapsePanelBase::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    m_label->setText(title);
    if (m_complete) {
        if (auto *attached = qobject_cast<QQuickAccessibleAttached *>(
                    qmlAttachedPropertiesObject<QQuickAccessibleAttached>(m_header, false)))
            attached->setName(title);
    }
    emit titleChanged();
}

// Follows every change of `active`, code included.
void CollapsePanelBase::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (m_complete) {
        if (auto *attached = qobject_cast<QQuickAccessibleAttached *>(
                    qmlAttachedPropertiesObject<QQuickAccessibleAttached>(m_header, false)))
            attached->set_checked(active);
    }
    // A host may handle the change by removing the section: then nothing is made for it.
    const QPointer<CollapsePanelBase> self(this);
    emit activeChanged();
    if (!Lifetime::held(self))
        return;
    turn();
    if (m_complete)
        opened();
}

// In an accordion the section that opened closes the others, and each of those
// reports; the body, the line under the header and the motion are made the first
// time they are needed: most sections of a long stack are never opened.
void CollapsePanelBase::opened()
{
    if (m_active && m_owner && m_taken && m_owner->property("accordion").toBool()) {
        const QPointer<CollapsePanelBase> self(this);
        for (QObject *entry : objectsOf(m_owner->property("panels"))) {
            auto *other = qobject_cast<CollapsePanelBase *>(entry);
            if (other && other != this)
                other->report(false);
            // Each report may remove the stack.
            if (!Lifetime::held(self))
                return;
        }
    }
    // The first read of a complete item's childrenRect starts following its children
    // and reports a change at once: read here, not first inside the body's height binding.
    if (m_active && !m_bodyPart) {
        setBody(qobject_cast<QQuickItem *>(part(BodyPart, {
            { QStringLiteral("panel"), QVariant::fromValue<QObject *>(this) },
            { QStringLiteral("body"), QVariant::fromValue<QObject *>(m_content) },
            { QStringLiteral("contentHeight"), m_content->childrenRect().height() },
        }, this)));
    }
    // A section moves once its stack has taken it in; declared or bound states show at once.
    if (!m_motion && m_taken && m_tones && !m_tones->reducedMotion()) {
        setMotion(part(MotionPart, {
            { QStringLiteral("panel"), QVariant::fromValue<QObject *>(this) },
            { QStringLiteral("openness"), m_active ? 0 : 1 },
            { QStringLiteral("chevron"), m_active ? 0 : 1 },
        }, nullptr));
    }
    if (m_motion)
        emit __motionStart();
}

// A disabled section may close but never opens.
bool CollapsePanelBase::report(bool open)
{
    if (m_active == open || (open && m_effectiveDisabled))
        return false;
    const QPointer<CollapsePanelBase> self(this);
    setActive(open);
    if (Lifetime::held(self))
        emit changed(QVariantMap { { QStringLiteral("active"), open } });
    return true;
}

// While disabled the section neither opens nor closes by a toggle; closing stays
// open to `active` and the stack's methods.
void CollapsePanelBase::toggle()
{
    if (!m_effectiveDisabled)
        report(!m_active);
}

void CollapsePanelBase::setArrow(bool arrow)
{
    if (m_arrow == arrow)
        return;
    m_arrow = arrow;
    emit arrowChanged();
    place();
}

void CollapsePanelBase::setDisabled(bool disabled)
{
    if (m_disabled == disabled)
        return;
    m_disabled = disabled;
    emit disabledChanged();
    settle();
}

void CollapsePanelBase::setGhost(bool ghost)
{
    if (m_ghost == ghost)
        return;
    m_ghost = ghost;
    emit ghostChanged();
    settle();
}

void CollapsePanelBase::setOwner(QQuickItem *owner)
{
    if (m_owner == owner)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_ownerConnections))
        disconnect(connection);
    m_ownerConnections.clear();
    m_owner = owner;
    if (owner) {
        const QMetaObject *meta = owner->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("followOwner()"));
        const char *const names[3] = { "disabled", "ghost", "borderless" };
        for (int i = 0; i < 3; ++i) {
            m_ownerFlags[i] = meta->property(meta->indexOfProperty(names[i]));
            if (m_ownerFlags[i].hasNotifySignal())
                m_ownerConnections.append(connect(owner, m_ownerFlags[i].notifySignal(), this, slot));
        }
        m_ownerConnections.append(connect(owner, &QQuickItem::widthChanged, this, &CollapsePanelBase::followOwner));
    }
    emit ownerChanged();
    followOwner();
}

void CollapsePanelBase::followOwner()
{
    settle();
    // As wide as the stack, or its own natural width without one; a width a caller
    // gave stays.
    if (m_owner) {
        if (!widthValid() || width() == m_wroteWidth) {
            m_wroteWidth = m_owner->width();
            setWidth(m_wroteWidth);
        }
    } else if (widthValid() && width() == m_wroteWidth) {
        m_wroteWidth = -1;
        resetWidth();
    }
}

void CollapsePanelBase::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
    settle();
}

void CollapsePanelBase::setTaken(bool taken)
{
    if (m_taken == taken)
        return;
    m_taken = taken;
    emit takenChanged();
}

void CollapsePanelBase::setBody(QQuickItem *body)
{
    if (m_bodyPart == body)
        return;
    disconnect(m_bodyConnection);
    m_bodyPart = body;
    if (body)
        m_bodyConnection = connect(body, &QQuickItem::heightChanged, this, [this] {
            setImplicitHeight(headerHeight() + (m_bodyPart ? m_bodyPart->height() : 0));
        });
    setImplicitHeight(headerHeight() + (body ? body->height() : 0));
    emit bodyChanged();
}

void CollapsePanelBase::setMotion(QObject *motion)
{
    if (m_motion == motion)
        return;
    disconnect(m_motionConnection);
    m_motion = motion;
    if (motion)
        m_motionConnection = followMember(motion, "chevron", this, "turn()");
    emit motionChanged();
    turn();
}

void CollapsePanelBase::setRing(QQuickItem *ring)
{
    if (m_ring == ring)
        return;
    m_ring = ring;
    emit ringChanged();
}

void CollapsePanelBase::setChevron(QQuickItem *chevron)
{
    if (m_chevron == chevron)
        return;
    if (m_chevron)
        disconnect(m_chevron, nullptr, this, nullptr);
    m_chevron = chevron;
    if (chevron) {
        chevron->setParentItem(m_header);
        chevron->stackBefore(m_label);
        NativeText::centreVertically(chevron);
        connect(chevron, &QQuickItem::widthChanged, this, &CollapsePanelBase::place);
    }
    emit chevronChanged();
    place();
    turn();
    recolour();
}

// The flags that follow from the section's own and its stack's.
void CollapsePanelBase::settle()
{
    const auto flag = [this](int i) { return m_owner && m_ownerFlags[i].read(m_owner).toBool(); };
    const bool effective = m_disabled || flag(0);
    const Look look = m_ghost || flag(1) ? Ghost : flag(2) ? Borderless : Default;
    const bool lineShown = look == Default && m_index > 0;
    if (m_line->isVisible() != lineShown)
        m_line->setVisible(lineShown);
    bool moved = false;
    if (effective != m_effectiveDisabled) {
        m_effectiveDisabled = effective;
        // An inert header gives its focus up first: Qt keeps the Tab stop of the focused item.
        m_header->setEnabled(!effective);
        m_header->setActiveFocusOnTab(!effective);
        emit effectiveDisabledChanged();
        moved = true;
    }
    if (look != m_look) {
        m_look = look;
        emit lookChanged();
        moved = true;
    }
    if (moved)
        recolour();
}

void CollapsePanelBase::recolour()
{
    if (!m_tones || !m_complete)
        return;
    const int state = m_effectiveDisabled ? 2 : m_header->hasActiveFocus() ? 1 : 0;
    const int at = int(m_look) * 3 + state;
    m_header->setColor(m_look == Ghost ? QColor(Qt::transparent) : m_tones->tone(HeaderBackground + at));
    m_label->setColor(m_tones->tone(HeaderText + at));
    NativeText::setFont(m_label, m_tones->fontFamily(), titlePixelSize, QFont::Medium);
    if (m_chevron)
        m_chevron->setProperty("color", m_tones->tone(HeaderIcon + at));
    m_line->setColor(m_tones->tone(Border));
}

// Points right while closed, down while open; the chevron turns faster than the body opens.
void CollapsePanelBase::turn()
{
    if (!m_chevron)
        return;
    const qreal openness = m_motion ? m_motion->property("chevron").toReal() : m_active ? 1 : 0;
    m_chevron->setRotation(-90 + 90 * openness);
}

// The chevron at the side `arrow` names, the title beside it, cut to the room left.
void CollapsePanelBase::place()
{
    if (!m_tones)
        return;
    const qreal medium = m_tones->dimension(SpacingMedium);
    const qreal gap = m_tones->dimension(SpacingXsmall);
    const qreal headerWidth = m_header->width();
    const qreal chevronWidth = m_chevron ? m_chevron->width() : 0;
    const qreal chevronX = m_arrow ? medium : headerWidth - medium - chevronWidth;
    if (m_chevron)
        m_chevron->setX(chevronX);
    const qreal labelX = m_arrow ? chevronX + chevronWidth + gap : medium;
    m_label->setX(labelX);
    m_label->setWidth(std::max<qreal>(0, (m_arrow ? headerWidth - medium : chevronX - gap) - labelX));
}

void CollapsePanelBase::measure()
{
    if (!m_complete || !m_tones)
        return;
    setImplicitWidth(std::max(minimumWidth, m_label->implicitWidth() + 2 * m_tones->dimension(SpacingMedium) + chevronRoom));
}

void CollapsePanelBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        m_header->setWidth(newGeometry.width());
        m_content->setWidth(std::max<qreal>(0, newGeometry.width() - 2 * bodyPadding()));
        m_line->setWidth(newGeometry.width());
    }
}

// The stack takes the keys and the pointer for every header; the ring is made on
// the header's first focus.
void CollapsePanelBase::headerFocus()
{
    recolour();
    if (!m_header->hasActiveFocus())
        return;
    if (!m_ring)
        setRing(qobject_cast<QQuickItem *>(
                part(HeaderRingPart, { { QStringLiteral("panel"), QVariant::fromValue<QObject *>(this) } }, m_header)));
    if (m_owner)
        m_owner->setProperty("__focusPanel", QVariant::fromValue<QObject *>(this));
}

QObject *CollapsePanelBase::part(Part part, const QVariantMap &properties, QQuickItem *parent)
{
    if (!m_tones)
        return nullptr;
    QQmlComponent *component = m_tones->component(PartDocuments::source(this, part));
    QObject *object = component->beginCreate(qmlContext(this));
    if (!object) {
        qWarning("KyCollapsePanel: %s", qPrintable(component->errorString()));
        return nullptr;
    }
    component->setInitialProperties(object, properties);
    object->setParent(parent ? static_cast<QObject *>(parent) : this);
    if (auto *item = qobject_cast<QQuickItem *>(object); item && parent)
        item->setParentItem(parent);
    component->completeCreate();
    return object;
}
