#include "anchoredpopup.h"
#include "outsidedata.h"
#include "popupdriver.h"
#include "popupgeometry.h"
#include "popuptrigger.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>

namespace {

bool isNone(const QJSValue &item)
{
    return item.isNull() || item.isUndefined();
}

} // namespace

AnchoredPopupBase::AnchoredPopupBase(QObject *parent)
    : QQuickPopup(parent)
{
    // Before the driver's and the trigger's own steps of showing.
    connect(this, &QQuickPopup::aboutToShow, this, &AnchoredPopupBase::showing);
}

void AnchoredPopupBase::open()
{
    if (!m_driver || m_driver->anchorShown())
        setVisible(true);
}

void AnchoredPopupBase::toggle()
{
    if (m_trigger)
        m_trigger->toggle();
    else if (isVisible())
        close();
    else
        open();
}

void AnchoredPopupBase::reposition()
{
    if (m_driver)
        m_driver->reposition(QQuickOverlay::overlay(window()));
}

void AnchoredPopupBase::repositionWhileVisible()
{
    if (isVisible())
        reposition();
}

void AnchoredPopupBase::__kyraneResolveAnchor()
{
    if (!m_driver)
        return;
    if (!m_driver->anchor() && parentItem())
        m_driver->setAnchor(parentItem());
    if (m_driver->anchor())
        setParentItem(m_driver->anchor());
}

QQuickItem *AnchoredPopupBase::hostSheet() const
{
    return PopupGeometry::hostSheet(m_driver ? m_driver->anchor() : nullptr, QQuickOverlay::overlay(window()));
}

void AnchoredPopupBase::__kyraneRequestOpen()
{
    if (m_trigger)
        m_trigger->requestOpen();
    else
        open();
}

void AnchoredPopupBase::__kyraneRequestClose()
{
    if (m_trigger)
        m_trigger->requestClose();
    else
        close();
}

void AnchoredPopupBase::__kyraneSetOpen()
{
    if (m_trigger)
        m_trigger->setOpen();
    else
        open();
}

void AnchoredPopupBase::__kyraneSetClose()
{
    if (m_trigger)
        m_trigger->setClose();
    else
        close();
}

bool AnchoredPopupBase::__kyraneInteractiveItem(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    const QJSValue yes(true);
    return item.property(QStringLiteral("enabled")).strictlyEquals(yes)
           && !item.property(QStringLiteral("disabled")).strictlyEquals(yes)
           && !item.property(QStringLiteral("readonly")).strictlyEquals(yes);
}

bool AnchoredPopupBase::__kyraneHasClickSignal(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    if (item.isQObject())
        return PopupTrigger::hasClick(item.toQObject());
    return item.property(QStringLiteral("clicked")).isCallable();
}

bool AnchoredPopupBase::__kyraneReportsHover(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    if (item.isQObject())
        return PopupTrigger::reportsHover(item.toQObject());
    return item.property(QStringLiteral("hovered")).isBool();
}

QString AnchoredPopupBase::__kyraneToPlacement(const QJSValue &name) const
{
    QString text;
    if (name.isString())
        text = name.toString();
    else if (!OutsideData::text(name, &text, qjsEngine(this)))
        text.clear();
    return PopupGeometry::toPlacement(text);
}

void AnchoredPopupBase::__kyraneTakeDeferred()
{
    qmlExecuteDeferred(this);
}

void AnchoredPopupBase::adopt(PopupDriver *driver)
{
    if (m_driver)
        return;
    m_driver = driver;
    if (m_trigger)
        m_trigger->takeDriver(driver);
}

void AnchoredPopupBase::adopt(PopupTrigger *trigger)
{
    if (!m_trigger)
        m_trigger = trigger;
}

// The children are complete by now; a triggered popup's anchor walk runs
// before the base's own step, so the anchor it finds is taken in one step.
void AnchoredPopupBase::componentComplete()
{
    QQuickPopup::componentComplete();
    if (m_trigger)
        m_trigger->resolveAnchor();
    __kyraneResolveAnchor();
    if (m_driver)
        connect(m_driver, &PopupDriver::anchorChanged, this, &AnchoredPopupBase::followAnchor);
    // A popup declared visible shows before it knows its anchor: placed now.
    if (isVisible())
        reposition();
    if (m_trigger && property("animation").toString() != QLatin1String("none"))
        __kyraneMakeMotion();
}

void AnchoredPopupBase::followAnchor()
{
    if (m_driver && m_driver->anchor())
        setParentItem(m_driver->anchor());
}

// A popup without a motion runs no transition: its opening makes only the transforms.
void AnchoredPopupBase::showing()
{
    if (m_trigger)
        makeParts();
}

// Only a popup with a motion has a closed pose other than the open one and
// runs a transition: made once a motion is chosen.
void AnchoredPopupBase::__kyraneMakeMotion()
{
    makeParts();
    make("__transitionMaker", "__transitions");
}

// What moves a shown popup: its transforms and the bindings that put them on
// its item, made by the first opening, or once a motion is chosen.
void AnchoredPopupBase::makeParts()
{
    if (!property("__parts").value<QObject *>() && make("__partsMaker", "__parts") && m_trigger)
        m_trigger->partsMade();
}

// The object of the document's component `maker`, held in its member `made`;
// made once, as the component's createObject(popup) would.
QObject *AnchoredPopupBase::make(const char *maker, const char *made)
{
    if (auto *held = property(made).value<QObject *>())
        return held;
    auto *component = property(maker).value<QQmlComponent *>();
    QObject *object = component ? component->beginCreate(component->creationContext()) : nullptr;
    if (!object)
        return nullptr;
    object->setParent(this);
    component->completeCreate();
    setProperty(made, QVariant::fromValue(object));
    return object;
}
