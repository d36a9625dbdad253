#include "anchoredpopupbase.h"
#include "partdocuments.h"
#include "partmaker.h"
#include "popupdriver.h"
#include "popupgeometry.h"
#include "popuptrigger.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQuickTemplates2/private/qquickcontrol_p_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p_p.h>

AnchoredPopupBase::AnchoredPopupBase(QObject *parent)
    : QQuickPopup(parent)
{
    // Its driver's and trigger's steps, told from here in their order: one
    // connection per step for the three. Every other step follows a showing,
    // so a popup nobody opens has only this one.
    connect(this, &QQuickPopup::aboutToShow, this, &AnchoredPopupBase::showing);
    // No dimming, even for a derived popup made modal.
    setDim(false);
    // Its own driver, which holds the placing members.
    auto *driver = new PopupDriver(this);
    driver->setPopup(this);
}

// The placing members are the driver's; it tells the popup of their changes.
QQuickItem *AnchoredPopupBase::anchor() const { return m_driver ? m_driver->anchor() : nullptr; }
void AnchoredPopupBase::setAnchor(QQuickItem *anchor) { if (m_driver) m_driver->setAnchor(anchor); }
QString AnchoredPopupBase::placement() const { return m_driver ? m_driver->placement() : QString(); }
void AnchoredPopupBase::setPlacement(const QString &placement) { if (m_driver) m_driver->setPlacement(placement); }
qreal AnchoredPopupBase::gap() const { return m_driver ? m_driver->gap() : 0; }
void AnchoredPopupBase::setGap(qreal gap) { if (m_driver) m_driver->setGap(gap); }
bool AnchoredPopupBase::flipEnabled() const { return m_driver && m_driver->flipEnabled(); }
void AnchoredPopupBase::setFlipEnabled(bool enabled) { if (m_driver) m_driver->setFlipEnabled(enabled); }
QString AnchoredPopupBase::resolved() const { return m_driver ? m_driver->resolved() : QString(); }
void AnchoredPopupBase::setResolved(const QString &resolved) { if (m_driver) m_driver->setResolved(resolved); }
QRectF AnchoredPopupBase::anchorRect() const { return m_driver ? m_driver->anchorRect() : QRectF(); }
void AnchoredPopupBase::setAnchorRect(const QRectF &rect) { if (m_driver) m_driver->setAnchorRect(rect); }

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

void AnchoredPopupBase::takeAnchor()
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

void AnchoredPopupBase::adopt(PopupDriver *driver)
{
    if (!m_driver)
        m_driver = driver;
}

PopupDriver *AnchoredPopupBase::driver() const
{
    return m_driver;
}

PopupTrigger *AnchoredPopupBase::trigger() const
{
    return m_trigger;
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
    // Its own driver completes as a declared one did, before the popup.
    if (m_driver && m_driver->parent() == this)
        m_driver->componentComplete();
    // A popup whose content waits for its first opening keeps its surface
    // waiting too, and looks for no declared content now: the template would
    // make the one and search its deferred members for the other.
    if (!m_body.isEmpty()) {
        QQuickControlPrivate *item = QQuickControlPrivate::get(static_cast<QQuickControl *>(popupItem()));
        for (QQuickDeferredPointer<QQuickItem> *part : { &item->background, &item->contentItem }) {
            if (!*part && !part->isExecuting() && !part->wasExecuted())
                part->setExecuted();
        }
    }
    // A triggered popup's anchor is found first, from where the template would
    // put the popup: the popup then goes to its anchor at once, where the
    // template would first take the item it is declared in, and then move.
    const bool anchoredFirst = m_trigger && !parentItem();
    if (anchoredFirst)
        m_trigger->resolveAnchor(declaredIn());
    QQuickPopup::componentComplete();
    followImplicitSize();
    if (m_body.isEmpty())
        makeSurface();
    if (m_trigger && !anchoredFirst)
        m_trigger->resolveAnchor();
    takeAnchor();
    if (m_trigger)
        m_trigger->wire();
    m_followsAnchor = true;
    followWidth();
    // A popup declared visible shows before it knows its anchor: placed now.
    if (isVisible())
        reposition();
    if (m_trigger && m_trigger->animation() != QLatin1String("none"))
        m_trigger->makeMotion();
}

// The item the template takes as the popup's parent item when none is given.
QQuickItem *AnchoredPopupBase::declaredIn() const
{
    if (auto *window = qobject_cast<QQuickWindow *>(parent()))
        return window->contentItem();
    for (QObject *object = parent(); object; object = object->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(object))
            return item;
    }
    return nullptr;
}

void AnchoredPopupBase::anchorMoved()
{
    if (m_trigger)
        m_trigger->anchorMoved();
    if (m_followsAnchor)
        followAnchor();
}

void AnchoredPopupBase::followAnchor()
{
    if (m_driver && m_driver->anchor())
        setParentItem(m_driver->anchor());
    followWidth();
}

void AnchoredPopupBase::setMatchWidth(bool match)
{
    if (m_matchWidth == match)
        return;
    m_matchWidth = match;
    followWidth();
    emit matchWidthChanged();
}

// Watches the anchor's width only while the popup matches it.
void AnchoredPopupBase::followWidth()
{
    disconnect(m_anchorWidth);
    QQuickItem *anchor = m_driver ? m_driver->anchor() : nullptr;
    if (m_matchWidth && anchor) {
        m_anchorWidth = connect(anchor, &QQuickItem::widthChanged, this, [this, anchor] { setWidth(anchor->width()); });
        m_widthSet = true;
        setWidth(anchor->width());
    } else if (m_widthSet) {
        m_widthSet = false;
        resetWidth();
    }
}

void AnchoredPopupBase::contentSizeChange(const QSizeF &newSize, const QSizeF &oldSize)
{
    QQuickPopup::contentSizeChange(newSize, oldSize);
    followImplicitSize();
}

void AnchoredPopupBase::paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding)
{
    QQuickPopup::paddingChange(newPadding, oldPadding);
    followImplicitSize();
}

// Taken as the popup completes, then on every change: a declaration that sets
// the padding and the content relays the popup out once.
void AnchoredPopupBase::followImplicitSize()
{
    if (!QQuickPopupPrivate::get(this)->complete)
        return;
    if (implicitWidth() == m_implicitWidth) {
        m_implicitWidth = contentWidth() + leftPadding() + rightPadding();
        setImplicitWidth(m_implicitWidth);
    }
    if (implicitHeight() == m_implicitHeight) {
        m_implicitHeight = contentHeight() + topPadding() + bottomPadding();
        setImplicitHeight(m_implicitHeight);
    }
}

// A popup without a motion runs no transition: its opening makes only the transforms.
// The content first, which the driver places by its size; the trigger's
// motion steps after the driver has placed the opening.
void AnchoredPopupBase::showing()
{
    if (!m_stepsTold) {
        m_stepsTold = true;
        connect(this, &QQuickPopup::opened, this, &AnchoredPopupBase::opened);
        connect(this, &QQuickPopup::closed, this, &AnchoredPopupBase::closed);
        connect(this, &QQuickPopup::aboutToHide, this, &AnchoredPopupBase::hiding);
    }
    if (!m_body.isEmpty() && !m_bodyMade)
        makeBody();
    if (m_trigger)
        m_trigger->makeTransforms();
    if (m_driver)
        m_driver->aboutToShow();
    if (m_trigger)
        m_trigger->aboutToShow();
}

void AnchoredPopupBase::opened()
{
    if (m_driver)
        m_driver->opened();
}

void AnchoredPopupBase::closed()
{
    if (m_driver)
        m_driver->closed();
    if (m_trigger)
        m_trigger->closed();
}

void AnchoredPopupBase::hiding()
{
    if (m_driver)
        m_driver->aboutToHide();
    if (m_trigger)
        m_trigger->aboutToHide();
}

// The first opening makes what waited for it: the deferred members (the host's
// items and the surface), then the content, before the template sizes and
// places the opening.
// The module's default surface, where no document or host gave one.
void AnchoredPopupBase::makeSurface()
{
    if (background())
        return;
    QObject *made = makeChildPart(this, PartDocuments::source(this, SurfacePart), this);
    if (auto *item = qobject_cast<QQuickItem *>(made))
        setBackground(item);
    else
        delete made;
}

void AnchoredPopupBase::makeBody()
{
    m_bodyMade = true;
    qmlExecuteDeferred(this);
    makeSurface();
    QObject *made = makeChildPart(this, m_body.toString(), this, this);
    if (auto *item = qobject_cast<QQuickItem *>(made))
        setContentItem(item);
    else
        delete made;
}
