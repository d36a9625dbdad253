#include "popuptrigger.h"
#include "anchoredpopupbase.h"
#include "anchorwatch.h"
#include "enginetable.h"
#include "partdocuments.h"
#include "partmaker.h"
#include "popuparrow.h"
#include "popupdriver.h"
#include "popupgeometry.h"
#include "surfacemotion.h"
#include "triggeredpopupbase.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>

namespace {

// One Timer document per engine: QML's Timer has no public C++ type.
QQmlComponent *timerComponent(QQmlEngine *engine)
{
    return EngineTable::of<QQmlComponent>(engine, [engine] {
        auto *component = new QQmlComponent(engine, engine);
        component->setData("import QtQml\nTimer {}\n", QUrl());
        return component;
    });
}

bool flagSet(const QObject *item, const char *name)
{
    const QVariant value = item->property(name);
    return value.metaType().id() == QMetaType::Bool && value.toBool();
}

} // namespace

PopupTrigger::PopupTrigger(QObject *parent)
    : QObject(parent)
    , m_closePolicy(int(QQuickPopup::CloseOnEscape | QQuickPopup::CloseOnPressOutside))
{
}

PopupTrigger::~PopupTrigger() = default;

void PopupTrigger::setPopup(QObject *popup)
{
    if (m_popup == popup)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    m_template = qobject_cast<QQuickPopup *>(popup);
    auto *base = qobject_cast<AnchoredPopupBase *>(popup);
    if (base)
        base->adopt(this);
    // A triggered popup publishes this one's members as its own: told of their changes from here.
    auto *host = qobject_cast<TriggeredPopupBase *>(popup);
    m_host = host && host->trigger() == this ? host : nullptr;
    // A motion chosen before the popup was given has read no item.
    emit motionItemChanged();
    if (m_host)
        emit m_host->motionItemChanged();
    // An anchored popup tells its own trigger of every step, after its driver.
    if (m_template && !(base && base->trigger() == this)) {
        connect(m_template, &QQuickPopup::aboutToShow, this, &PopupTrigger::aboutToShow);
        connect(m_template, &QQuickPopup::closed, this, &PopupTrigger::closed);
        connect(m_template, &QQuickPopup::aboutToHide, this, &PopupTrigger::aboutToHide);
    }
    // The base's driver is made before this: an anchored popup knows it, and
    // else it is a child of the popup.
    m_driver = base ? base->driver()
             : m_popup ? m_popup->findChild<PopupDriver *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (m_driver) {
        // The popup's own trigger is told by the popup.
        if (!(base && base->trigger() == this))
            connect(m_driver, &PopupDriver::anchorChanged, this, &PopupTrigger::anchorMoved);
        place();
    } else if (m_popup && !base) {
        const QMetaObject *meta = m_popup->metaObject();
        const int changed = meta->indexOfSignal("anchorChanged()");
        if (changed >= 0)
            connect(m_popup, meta->method(changed), this,
                    metaObject()->method(metaObject()->indexOfSlot("anchorMoved()")));
    }
    anchorMoved();
    // A reader that came before the popup read the side of no arrow.
    if (!m_arrow) {
        emit sideChanged();
        if (m_host)
            emit m_host->sideChanged();
        emit alongChanged();
        if (m_host)
            emit m_host->arrowAlongChanged();
    }
}

void PopupTrigger::setTrigger(const QString &trigger)
{
    if (m_trigger == trigger)
        return;
    m_trigger = trigger;
    followClosePolicy();
    rewire();
    emit triggerChanged();
    if (m_host)
        emit m_host->triggerChanged();
}

void PopupTrigger::setOpendelay(int delay)
{
    if (m_opendelay == delay)
        return;
    m_opendelay = delay;
    if (m_timers[Open])
        m_timers[Open]->setProperty("interval", delay);
    emit opendelayChanged();
    if (m_host)
        emit m_host->opendelayChanged();
}

void PopupTrigger::setClosedelay(int delay)
{
    if (m_closedelay == delay)
        return;
    m_closedelay = delay;
    if (m_timers[Close])
        m_timers[Close]->setProperty("interval", delay);
    emit closedelayChanged();
    if (m_host)
        emit m_host->closedelayChanged();
}

void PopupTrigger::setSticky(bool sticky)
{
    if (m_sticky == sticky)
        return;
    m_sticky = sticky;
    followClosePolicy();
    emit stickyChanged();
    if (m_host)
        emit m_host->stickyChanged();
}

void PopupTrigger::setPosition(const QString &position)
{
    if (m_position == position)
        return;
    m_position = position;
    place();
    emit positionChanged();
    if (m_host)
        emit m_host->positionChanged();
}

void PopupTrigger::setArrowShown(bool shown)
{
    if (m_arrowShown == shown)
        return;
    m_arrowShown = shown;
    place();
    emit arrowShownChanged();
    if (m_host)
        emit m_host->arrowChanged();
}

void PopupTrigger::setAnimation(const QString &animation)
{
    if (m_animation == animation)
        return;
    m_animation = animation;
    emit animationChanged();
    if (m_host)
        emit m_host->animationChanged();
    // Before the popup is given, its completion makes them.
    if (m_animation != QLatin1String("none") && m_popup)
        makeMotion();
}

void PopupTrigger::setAnimationSupported(bool supported)
{
    if (m_animationSupported == supported)
        return;
    m_animationSupported = supported;
    emit animationSupportedChanged();
    if (m_host)
        emit m_host->animationSupportedChanged();
}

void PopupTrigger::setAnimationMs(int ms)
{
    if (m_animationMs == ms)
        return;
    m_animationMs = ms;
    emit animationMsChanged();
    if (m_host)
        emit m_host->animationMsChanged();
}

// The neutral pose, which is the closed pose of no motion.
QVariant PopupTrigger::closedMotion() const
{
    if (m_closedMotion.isValid())
        return m_closedMotion;
    return SurfaceMotion::toMap(SurfaceMotion::Pose());
}

void PopupTrigger::setClosedMotion(const QVariant &pose)
{
    m_closedMotion = pose;
    emit closedMotionChanged();
    if (m_host)
        emit m_host->closedMotionChanged();
}

// The arrow's square stands 8 px out from the surface, with 2 px to spare.
void PopupTrigger::place()
{
    if (!m_driver)
        return;
    m_driver->followPlacement(PopupGeometry::toPlacement(m_position));
    m_driver->followGap(m_arrowShown ? 10 : 4);
}

QQuickItem *PopupTrigger::item()
{
    if (!m_item && m_anchor) {
        m_item = new QQuickItem;
        m_item->setParent(this);
        QQmlEngine::setObjectOwnership(m_item, QQmlEngine::CppOwnership);
        m_item->setParentItem(m_anchor);
        QQuickItemPrivate::get(m_item)->anchors()->setFill(m_anchor);
    }
    return m_item;
}

// An anchored popup wires its trigger once its own completion has found the
// anchor: wired now, the trigger would watch an anchor it is about to leave.
void PopupTrigger::componentComplete()
{
    if (!qobject_cast<AnchoredPopupBase *>(m_popup))
        wire();
}

void PopupTrigger::wire()
{
    m_complete = true;
    followClosePolicy();
    rewire();
}

// Sticky: nothing closes it by itself; a click trigger: Escape or a press
// outside both the popup and its anchor; else Escape; a triggered popup may
// have a rule of its own. Written while the popup holds what was written last,
// so a host's policy stays.
void PopupTrigger::followClosePolicy()
{
    if (!m_complete || !m_template || int(m_template->closePolicy()) != m_closePolicy)
        return;
    const QQuickPopup::ClosePolicy policy = m_host
        ? QQuickPopup::ClosePolicy(m_host->followedClosePolicy(m_trigger, m_sticky))
        : m_sticky ? QQuickPopup::ClosePolicy(QQuickPopup::NoAutoClose)
        : m_trigger == QLatin1String("click") ? QQuickPopup::CloseOnEscape | QQuickPopup::CloseOnPressOutsideParent
        : QQuickPopup::ClosePolicy(QQuickPopup::CloseOnEscape);
    m_closePolicy = int(policy);
    m_template->setClosePolicy(policy);
}

// The anchor walk: the anchor itself, its parent or its grandparent, the first
// that reports hover, so a popup in a control's slot takes the control. The
// anchor changes once: the item the popup is declared in never holds it.
void PopupTrigger::resolveAnchor(QQuickItem *from)
{
    if (!m_template)
        return;
    QQuickItem *start = m_anchor ? m_anchor.data() : m_template->parentItem() ? m_template->parentItem() : from;
    QQuickItem *found = start;
    QQuickItem *item = start;
    for (int i = 0; i < 3 && item; ++i, item = item->parentItem()) {
        if (reportsHover(item)) {
            found = item;
            break;
        }
    }
    if (found && found != m_anchor) {
        if (m_driver)
            m_driver->setAnchor(found);
        else
            m_popup->setProperty("anchor", QVariant::fromValue(found));
    }
    if (m_anchor)
        m_template->setParentItem(m_anchor);
}

bool PopupTrigger::interactive(const QQuickItem *item)
{
    return item && item->isEnabled() && !flagSet(item, "disabled") && !flagSet(item, "readonly");
}

bool PopupTrigger::hasClick(const QObject *item)
{
    if (!item)
        return false;
    // The usual one, known without a walk over every method.
    if (qobject_cast<const QQuickAbstractButton *>(item))
        return true;
    const QMetaObject *meta = item->metaObject();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        if (meta->method(i).name() == "clicked")
            return true;
    }
    return false;
}

bool PopupTrigger::reportsHover(const QObject *item)
{
    // The usual one, known without a search by name.
    if (qobject_cast<const QQuickControl *>(item))
        return true;
    return item && item->property("hovered").metaType().id() == QMetaType::Bool;
}

void PopupTrigger::requestOpen()
{
    stopTimer(Close);
    if (!interactive(m_anchor) || !m_template || m_template->isVisible())
        return;
    if (m_opendelay > 0) {
        stopTimer(Open);
        startTimer(Open);
    } else {
        openNow();
    }
}

void PopupTrigger::requestClose()
{
    stopTimer(Open);
    if (m_sticky || !m_template || !m_template->isVisible())
        return;
    if (m_closedelay > 0) {
        stopTimer(Close);
        startTimer(Close);
    } else {
        m_template->close();
    }
}

void PopupTrigger::setOpen()
{
    stopTimer(Close);
    stopTimer(Open);
    if (m_template && interactive(m_anchor) && PopupDriver::mayOpen(m_template))
        m_template->setVisible(true);
}

void PopupTrigger::setClose()
{
    stopTimer(Open);
    stopTimer(Close);
    if (m_template)
        m_template->close();
}

void PopupTrigger::toggle()
{
    if (m_template && m_template->isVisible())
        setClose();
    else
        requestOpen();
}

// The anchor's own open rule, as the anchored popup's open() has it.
void PopupTrigger::openNow()
{
    if (m_template && PopupDriver::mayOpen(m_template))
        m_template->setVisible(true);
}

void PopupTrigger::anchorMoved()
{
    // An anchored popup's anchor is its driver's, which may come after this.
    QQuickItem *anchor = m_driver ? m_driver->anchor()
                       : m_popup && !qobject_cast<AnchoredPopupBase *>(m_popup)
                       ? m_popup->property("anchor").value<QQuickItem *>() : nullptr;
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    if (m_item) {
        m_item->setParentItem(m_anchor);
        QQuickItemPrivate::get(m_item)->anchors()->setFill(m_anchor);
    } else {
        // A reader that found no anchor may now find the item made.
        emit itemChanged();
        if (m_host)
            emit m_host->anchorTriggersChanged();
    }
    if (m_followsInteractive)
        followInteractive();
    rewire();
    emit anchorInteractiveChanged();
    if (m_host)
        emit m_host->anchorInteractiveChanged();
    emit anchorHasClickChanged();
    if (m_host)
        emit m_host->anchorHasClickSignalChanged();
}

bool PopupTrigger::anchorInteractive()
{
    if (!m_followsInteractive) {
        m_followsInteractive = true;
        followInteractive();
    }
    return interactive(m_anchor);
}

// The flags interactive() reads, told by their change signals where the anchor has them.
void PopupTrigger::followInteractive()
{
    for (const QMetaObject::Connection &flag : std::as_const(m_flags))
        disconnect(flag);
    m_flags.clear();
    if (!m_anchor)
        return;
    // Told to the popup that publishes the member, else to this.
    QObject *told = m_host ? static_cast<QObject *>(m_host) : this;
    const QMetaMethod notify = m_host ? QMetaMethod::fromSignal(&TriggeredPopupBase::anchorInteractiveChanged)
                                      : QMetaMethod::fromSignal(&PopupTrigger::anchorInteractiveChanged);
    m_flags.append(connect(m_anchor, QMetaMethod::fromSignal(&QQuickItem::enabledChanged), told, notify));
    const QMetaObject *meta = m_anchor->metaObject();
    for (const char *name : { "disabled", "readonly" }) {
        const QMetaProperty flag = meta->property(meta->indexOfProperty(name));
        if (flag.hasNotifySignal())
            m_flags.append(connect(m_anchor, flag.notifySignal(), told, notify));
    }
}

// Watches what the trigger needs on the current anchor, and nothing else.
void PopupTrigger::rewire()
{
    if (!m_complete)
        return;
    disconnect(m_clicked);
    disconnect(m_focus);
    const bool hover = m_trigger == QLatin1String("hover");
    const bool click = m_trigger == QLatin1String("click");
    const bool clickSignal = click && hasClick(m_anchor);
    const bool tap = click && !clickSignal;
    if ((hover || tap) && !m_anchorWatch) {
        m_anchorWatch = new AnchorWatch(this);
        connect(m_anchorWatch, &AnchorWatch::hoveredChanged, this, &PopupTrigger::anchorHoverChanged);
        connect(m_anchorWatch, &AnchorWatch::tapped, this, &PopupTrigger::toggle);
    }
    if (m_anchorWatch) {
        m_anchorWatch->setTarget(m_anchor);
        m_anchorWatch->setHoverEnabled(hover);
        m_anchorWatch->setTapEnabled(tap);
    }
    if (hover && !m_surfaceWatch && m_template) {
        m_surfaceWatch = new AnchorWatch(this);
        m_surfaceWatch->setHoverEnabled(true);
        connect(m_surfaceWatch, &AnchorWatch::hoveredChanged, this, &PopupTrigger::surfaceHoverChanged);
        m_visible = connect(m_template, &QQuickPopup::visibleChanged, this, &PopupTrigger::followSurface);
        connect(m_template, &QQuickPopup::contentItemChanged, this, &PopupTrigger::followSurface);
    }
    if (m_surfaceWatch) {
        m_surfaceWatch->setHoverEnabled(hover);
        followSurface();
    }
    if (auto *button = clickSignal ? qobject_cast<QQuickAbstractButton *>(m_anchor.data()) : nullptr) {
        m_clicked = connect(button, &QQuickAbstractButton::clicked, this, &PopupTrigger::anchorClicked);
    } else if (clickSignal) {
        const QMetaObject *meta = m_anchor->metaObject();
        const int usual = meta->indexOfSignal("clicked()");
        for (int i = usual >= 0 ? usual : meta->methodCount() - 1; i >= 0; --i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == "clicked") {
                m_clicked = connect(m_anchor, method, this,
                                    metaObject()->method(metaObject()->indexOfSlot("anchorClicked()")));
                break;
            }
        }
    }
    if (m_trigger == QLatin1String("focus") && m_anchor)
        m_focus = connect(m_anchor, &QQuickItem::activeFocusChanged, this, &PopupTrigger::anchorFocusChanged);
}

// The surface is watched while it shows: its content reaches the window only with the popup.
void PopupTrigger::followSurface()
{
    if (!m_surfaceWatch)
        return;
    const bool watch = m_trigger == QLatin1String("hover") && m_template && m_template->isVisible();
    m_surfaceWatch->setTarget(watch ? m_template->contentItem() : nullptr);
}

// One pointer move may report entering the surface before leaving the anchor,
// or the other way round: a leave onto the other item is no leave.
void PopupTrigger::anchorHoverChanged()
{
    if (m_trigger != QLatin1String("hover"))
        return;
    if (m_anchorWatch->hovered())
        requestOpen();
    else if (!m_surfaceWatch || !m_surfaceWatch->hovered())
        requestClose();
}

// Hovering the surface only holds a pending close; it never opens.
void PopupTrigger::surfaceHoverChanged()
{
    if (m_trigger != QLatin1String("hover"))
        return;
    if (m_surfaceWatch->hovered())
        stopTimer(Close);
    else if (!m_anchorWatch || !m_anchorWatch->hovered())
        requestClose();
}

// A button-like anchor toggles on its completed click, not on the release.
void PopupTrigger::anchorClicked()
{
    toggle();
}

void PopupTrigger::anchorFocusChanged()
{
    if (m_anchor && m_anchor->hasActiveFocus())
        requestOpen();
    else
        requestClose();
}

void PopupTrigger::openDue()
{
    if (interactive(m_anchor))
        openNow();
}

void PopupTrigger::closeDue()
{
    if (!m_sticky && m_template)
        m_template->close();
}

PopupArrow *PopupTrigger::arrow()
{
    if (!m_arrow && m_popup) {
        m_arrow = new PopupArrow(this);
        m_arrow->setPopup(m_popup);
        m_arrow->componentComplete();
        // Told from here on: the reader takes the values it has just made.
        connect(m_arrow, &PopupArrow::sideChanged, this, &PopupTrigger::sideChanged);
        connect(m_arrow, &PopupArrow::alongChanged, this, &PopupTrigger::alongChanged);
        if (m_host) {
            connect(m_arrow, &PopupArrow::sideChanged, m_host, &TriggeredPopupBase::sideChanged);
            connect(m_arrow, &PopupArrow::alongChanged, m_host, &TriggeredPopupBase::arrowAlongChanged);
        }
    }
    return m_arrow;
}

// Before its arrow is made the popup has not been placed: its side is that of
// the placement it starts from.
QString PopupTrigger::side()
{
    PopupArrow *made = arrow();
    return made ? made->side() : QStringLiteral("bottom");
}

qreal PopupTrigger::along()
{
    PopupArrow *made = arrow();
    return made ? made->along() : 0;
}

// Runs after the anchored popup's own driver has placed the opening.
void PopupTrigger::aboutToShow()
{
    if (!m_motion || !m_template)
        return;
    // Qt puts back the opacity and scale of before the exit once the exit has
    // ended, behind the bindings' back: the entrance starts at the closed pose.
    // Without an entrance the popup opens at its open pose.
    if (m_template->enter()) {
        m_template->setOpacity(m_motion->opacity());
        m_template->setScale(m_motion->scale());
    } else {
        setProgress(1.0);
    }
}

void PopupTrigger::closed()
{
    if (m_motion)
        setProgress(0.0);
}

// Every start of hiding stops a pending open, so it cannot reopen the popup.
void PopupTrigger::aboutToHide()
{
    stopTimer(Open);
    if (m_motion && (!m_template || !m_template->exit()))
        setProgress(0.0);
}

// Through the popup that publishes the progress as its own, which tells of it.
void PopupTrigger::setProgress(qreal progress)
{
    if (m_host && m_host->motion() == m_motion)
        m_host->setMotionProgress(progress);
    else
        m_motion->setProgress(progress);
}

QObject *PopupTrigger::timer(Which which)
{
    if (m_timers[which])
        return m_timers[which];
    QQmlContext *context = m_popup ? qmlContext(m_popup) : nullptr;
    QQmlComponent *component = context ? timerComponent(context->engine()) : nullptr;
    QObject *made = component ? component->beginCreate(context) : nullptr;
    if (!made)
        return nullptr;
    made->setParent(this);
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    made->setProperty("interval", which == Open ? m_opendelay : m_closedelay);
    component->completeCreate();
    connect(made, SIGNAL(triggered()), this, which == Open ? SLOT(openDue()) : SLOT(closeDue()));
    m_timers[which] = made;
    return made;
}

void PopupTrigger::startTimer(Which which)
{
    if (QObject *made = timer(which))
        made->setProperty("running", true);
}

// A timer never made never ran.
void PopupTrigger::stopTimer(Which which)
{
    if (m_timers[which])
        m_timers[which]->setProperty("running", false);
}

QQuickItem *PopupTrigger::motionItem() const
{
    return m_template ? m_template->popupItem() : nullptr;
}

QObject *PopupTrigger::part(const char *name) const
{
    return m_transforms ? m_transforms->property(name).value<QObject *>() : nullptr;
}

void PopupTrigger::makeTransforms()
{
    if (m_transforms)
        return;
    m_transforms = makePart(TransformsPart);
    if (m_transforms)
        emit partsChanged();
        if (m_host)
            emit m_host->partsChanged();
}

void PopupTrigger::makeMotion()
{
    makeTransforms();
    if (!m_transitions)
        m_transitions = makePart(TransitionsPart);
}

// One component per document and engine serves every popup.
QObject *PopupTrigger::makePart(Part part)
{
    return m_popup ? makeChildPart(m_popup, PartDocuments::source(this, part), this, m_popup) : nullptr;
}
