#include "popupdriver.h"
#include "anchoredpopupbase.h"

#include "popuparrow.h"
#include "popupgeometry.h"
#include "popupkeys.h"
#include "windowkeys.h"
#include "layerfocus.h"

#include <QHash>
#include <QMetaMethod>
#include <QQmlProperty>
#include <QQmlComponent>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p_p.h>
#include <QtQuickTemplates2/private/qquickpopupanchors_p.h>
#include <QtQuickTemplates2/private/qquickpopuppositioner_p_p.h>

PopupDriver::PopupDriver(QObject *parent)
    : QObject(parent)
{
}

namespace {

// Stands in for Qt's own positioner of a placed popup. Qt's keeps the popup at
// its offset from its parent item as an ancestor moves, then pushes it inside
// the window (with margins) or cuts it to the window (without): a popup carried
// by a scroll towards an edge lands on its own anchor, or loses its height for
// good. This one keeps the offset and the size, with no new flip or clamp, so
// only an opening and reposition() place the popup; and tells the driver of
// every move, which closes the popup once its anchor is out of view. Qt's own
// listeners on the parent item and its ancestors stay, set only while shown.
class FollowingPositioner : public QQuickPopupPositioner
{
public:
    FollowingPositioner(QQuickPopup *popup, PopupDriver *driver)
        : QQuickPopupPositioner(popup)
        , m_driver(driver)
    {
    }

    void reposition() override
    {
        QQuickPopupPrivate *p = QQuickPopupPrivate::get(m_popup);
        // Centred in an item by its anchors: Qt's to place.
        if (p->anchors && p->anchors->centerIn()) {
            QQuickPopupPositioner::reposition();
            return;
        }
        QQuickItem *popupItem = m_popup->popupItem();
        if (!popupItem->isVisible())
            return;
        if (m_positioning) {
            popupItem->polish();
            return;
        }
        const QPointF offset(p->x, p->y);
        QQuickItem *overlay = popupItem->parentItem();
        m_positioning = true;
        popupItem->setPosition(m_parentItem && overlay ? m_parentItem->mapToItem(overlay, offset) : offset);
        if (!qFuzzyCompare(p->effectiveX, offset.x())) {
            p->effectiveX = offset.x();
            emit m_popup->xChanged();
        }
        if (!qFuzzyCompare(p->effectiveY, offset.y())) {
            p->effectiveY = offset.y();
            emit m_popup->yChanged();
        }
        m_positioning = false;
    }

protected:
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &old) override
    {
        QQuickPopupPositioner::itemGeometryChanged(item, change, old);
        if (m_driver && m_popup->popupItem()->isVisible())
            m_driver->anchorMoved();
    }

private:
    QPointer<PopupDriver> m_driver;
};

// Whether some of `item` shows through the window and every clipping item
// around it: a popup whose anchor is scrolled out of a view goes.
bool inView(const QQuickItem *item)
{
    const QQuickWindow *window = item->window();
    if (!window)
        return true;
    QRectF area(0, 0, window->width(), window->height());
    for (const QQuickItem *holder = item->parentItem(); holder; holder = holder->parentItem()) {
        if (holder->clip())
            area &= holder->mapRectToScene(QRectF(0, 0, holder->width(), holder->height()));
        if (area.isEmpty())
            return false;
    }
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return r.right() > area.left() && r.left() < area.right() && r.bottom() > area.top() && r.top() < area.bottom();
}

const QQuickItemPrivate::ChangeTypes overlayTypes = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;

// The driver of each popup that gives its focus back, one per popup.
QHash<const QQuickPopup *, PopupDriver *> &returners()
{
    static QHash<const QQuickPopup *, PopupDriver *> drivers;
    return drivers;
}

} // namespace

PopupDriver::~PopupDriver()
{
    unwatchSurroundings();
    if (m_template && returners().value(m_template) == this)
        returners().remove(m_template);
}

// An anchored popup knows its own driver: only the others are listed, so
// making a popup adds no entry to a table of every popup.
PopupDriver *PopupDriver::returnerOf(const QQuickPopup *popup)
{
    if (auto *base = qobject_cast<const AnchoredPopupBase *>(popup)) {
        PopupDriver *driver = base->driver();
        if (driver && driver->m_base == base)
            return driver->m_complete && driver->m_keys ? driver : nullptr;
    }
    return returners().value(popup);
}

void PopupDriver::setPopup(QObject *popup)
{
    if (m_popup == popup)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_sizeWatched = false;
    if (m_template && returners().value(m_template) == this)
        returners().remove(m_template);
    m_popup = popup;
    m_template = qobject_cast<QQuickPopup *>(popup);
    auto *base = qobject_cast<AnchoredPopupBase *>(popup);
    if (base)
        base->adopt(this);
    m_base = base && base->driver() == this ? base : nullptr;
    if (m_complete && m_keys && m_template && !m_base)
        returners().insert(m_template, this);
    if (m_base) {
        // Its anchored popup tells it of every step, and publishes its members.
    } else if (m_template) {
        // The template's own signals, connected without a search by name.
        connect(m_template, &QQuickPopup::aboutToShow, this, &PopupDriver::aboutToShow);
        connect(m_template, &QQuickPopup::opened, this, &PopupDriver::opened);
        connect(m_template, &QQuickPopup::closed, this, &PopupDriver::closed);
        connect(m_template, &QQuickPopup::aboutToHide, this, &PopupDriver::aboutToHide);
    } else if (m_popup) {
        const QMetaObject *meta = m_popup->metaObject();
        const auto link = [&](const char *signal, const char *slot) {
            const int index = meta->indexOfSignal(signal);
            if (index >= 0)
                connect(m_popup, meta->method(index), this,
                        metaObject()->method(metaObject()->indexOfSlot(slot)));
        };
        link("aboutToShow()", "aboutToShow()");
        link("opened()", "opened()");
        link("closed()", "closed()");
        link("aboutToHide()", "aboutToHide()");
    }
    if (m_complete)
        takePlacing();
    emit popupChanged();
}

// Another anchor while shown: the new one is followed, after the popup's own
// handlers of the change have run.
void PopupDriver::setAnchor(QQuickItem *anchor)
{
    if (m_anchor == anchor)
        return;
    if (m_anchor)
        disconnect(m_anchor, &QObject::destroyed, this, &PopupDriver::anchorDestroyed);
    m_anchor = anchor;
    // A gone anchor reads as none, and says so, as an Item member does.
    if (anchor)
        connect(anchor, &QObject::destroyed, this, &PopupDriver::anchorDestroyed);
    tellAnchor();
    if (m_shown)
        watchSurroundings();
}

// The popup that owns this driver follows the anchor by a call: no connection per popup.
void PopupDriver::tellAnchor()
{
    emit anchorChanged();
    if (m_base) {
        m_base->anchorMoved();
        emit m_base->anchorChanged();
    }
}

void PopupDriver::anchorDestroyed()
{
    m_anchor = nullptr;
    tellAnchor();
}

void PopupDriver::setPlacement(const QString &placement)
{
    m_placementWritten = true;
    takePlacement(placement);
}

void PopupDriver::followPlacement(const QString &placement)
{
    if (!m_placementWritten)
        takePlacement(placement);
}

void PopupDriver::setGap(qreal gap)
{
    m_gapWritten = true;
    takeGap(gap);
}

void PopupDriver::followGap(qreal gap)
{
    if (!m_gapWritten)
        takeGap(gap);
}

// Another side or gap while shown: placed again.
void PopupDriver::takePlacement(const QString &placement)
{
    if (m_placement == placement)
        return;
    m_placement = placement;
    emit placementChanged();
    if (m_base)
        emit m_base->placementChanged();
    if (m_shown)
        surroundingsMoved();
}

void PopupDriver::takeGap(qreal gap)
{
    if (m_gap == gap)
        return;
    m_gap = gap;
    emit gapChanged();
    if (m_base)
        emit m_base->gapChanged();
    if (m_shown)
        surroundingsMoved();
}

void PopupDriver::setFlipEnabled(bool flipEnabled)
{
    if (m_flipEnabled == flipEnabled)
        return;
    m_flipEnabled = flipEnabled;
    emit flipEnabledChanged();
    if (m_base)
        emit m_base->flipEnabledChanged();
}

void PopupDriver::setAnchorRect(const QRectF &anchorRect)
{
    if (m_anchorRect == anchorRect)
        return;
    m_anchorRect = anchorRect;
    emit anchorRectChanged();
    if (m_base)
        emit m_base->anchorRectChanged();
}

void PopupDriver::setResolved(const QString &resolved)
{
    if (m_resolved == resolved)
        return;
    m_resolved = resolved;
    emit resolvedChanged();
    if (m_base)
        emit m_base->resolvedChanged();
}

// A placed popup that changes size while it shows is placed again.
// From the first opening on: a size change moves nothing while the popup is hidden.
void PopupDriver::watchSize()
{
    if (!m_template || !m_places || m_sizeWatched)
        return;
    m_sizeWatched = true;
    connect(m_template, &QQuickPopup::widthChanged, this, &PopupDriver::surroundingsMoved);
    connect(m_template, &QQuickPopup::heightChanged, this, &PopupDriver::surroundingsMoved);
}

// The anchor's geometry and the overlay's size place a placed popup again; the
// anchor's visibility and life close a popup that gives the focus back.
void PopupDriver::watchSurroundings()
{
    unwatchSurroundings();
    m_shown = true;
    QQuickItem *anchor = anchorItem();
    m_anchorTypes = QQuickItemPrivate::Destroyed;
    if (m_places)
        m_anchorTypes |= QQuickItemPrivate::Geometry;
    if (m_keys)
        m_anchorTypes |= QQuickItemPrivate::Visibility;
    if (anchor) {
        QQuickItemPrivate::get(anchor)->addItemChangeListener(this, m_anchorTypes);
        m_watchedAnchor = anchor;
    }
    QQuickItem *over = m_places ? overlay() : nullptr;
    if (over && over != anchor) {
        QQuickItemPrivate::get(over)->addItemChangeListener(this, overlayTypes);
        m_watchedOverlay = over;
    }
}

void PopupDriver::unwatchSurroundings()
{
    m_shown = false;
    if (m_watchedAnchor)
        QQuickItemPrivate::get(m_watchedAnchor)->removeItemChangeListener(this, m_anchorTypes);
    if (m_watchedOverlay)
        QQuickItemPrivate::get(m_watchedOverlay)->removeItemChangeListener(this, overlayTypes);
    m_watchedAnchor = nullptr;
    m_watchedOverlay = nullptr;
}

void PopupDriver::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &)
{
    if (item == m_watchedAnchor || change.sizeChange())
        surroundingsMoved();
}

// A popup closes when its anchor stops being shown: hidden with an ancestor (a
// tab page switched, a container closed) or destroyed.
void PopupDriver::itemVisibilityChanged(QQuickItem *item)
{
    if (item == m_watchedAnchor && m_keys && m_template && !item->isVisible())
        m_template->close();
}

void PopupDriver::itemDestroyed(QQuickItem *item)
{
    // A dying item drops its listeners itself.
    if (item == m_watchedOverlay)
        m_watchedOverlay = nullptr;
    if (item != m_watchedAnchor)
        return;
    m_watchedAnchor = nullptr;
    if (m_keys && m_template)
        m_template->close();
}

void PopupDriver::surroundingsMoved()
{
    const bool visible = m_template ? m_template->isVisible() : m_popup && m_popup->property("visible").toBool();
    if (visible)
        reposition(overlay());
}

// A popup declared visible is held shut until then and opens by the rule of
// every opening: the popup's completion comes before its ancestors' (a stack
// layout hides its other pages in its own), and its anchor is resolved last.
void PopupDriver::componentComplete()
{
    m_complete = true;
    if (m_keys && m_template) {
        if (!m_base)
            returners().insert(m_template, this);
        QQuickPopupPrivate *d = QQuickPopupPrivate::get(m_template);
        // Connected last, so after the documents' own completion steps, which
        // resolve the anchor.
        QObject *attached = d->visible && !d->complete
                ? qmlAttachedPropertiesObject<QQmlComponent>(m_template, true) : nullptr;
        if (attached) {
            d->visible = false;
            m_heldOpen = true;
            connect(attached, SIGNAL(completed()), this, SLOT(openHeld()));
        }
    }
    takePlacing();
}

void PopupDriver::openHeld()
{
    if (!std::exchange(m_heldOpen, false) || !m_template)
        return;
    if (anchorShown())
        m_template->setVisible(true);
    else
        emit m_template->visibleChanged();
}

// Ours takes the place of Qt's, which the template makes on first need and
// deletes with itself, as it will ours.
void PopupDriver::takePlacing()
{
    if (!m_template || !m_places)
        return;
    QQuickPopupPrivate *d = QQuickPopupPrivate::get(m_template);
    if (d->positioner && d->positioner == m_positioner)
        return;
    QQuickItem *parent = d->positioner ? d->positioner->parentItem() : nullptr;
    delete d->positioner;
    m_positioner = new FollowingPositioner(m_template, this);
    d->positioner = m_positioner;
    if (parent)
        m_positioner->setParentItem(parent);
}

QQuickItem *PopupDriver::anchorItem() const
{
    QQuickItem *anchor = m_anchor;
    return anchor ? anchor : m_template ? m_template->parentItem() : nullptr;
}

// A popup never opens beside an anchor that is not shown (an ancestor hidden,
// a stack layout's other page): it would float over nothing, and no change of
// the anchor's visibility would come to close it.
bool PopupDriver::anchorShown() const
{
    const QQuickItem *anchor = anchorItem();
    return !anchor || anchor->isVisible();
}

bool PopupDriver::mayOpen(const QQuickPopup *popup)
{
    if (const PopupDriver *driver = returnerOf(popup))
        return driver->anchorShown();
    const QQuickItem *parent = popup ? popup->parentItem() : nullptr;
    return !parent || parent->isVisible();
}

// Carried out of view with its anchor: closed, as when the anchor is hidden.
void PopupDriver::anchorMoved()
{
    if (!m_keys || !m_template || !m_template->isVisible())
        return;
    const QQuickItem *anchor = anchorItem();
    if (anchor && !inView(anchor))
        m_template->close();
}

// Shown by a way that passes no opening rule (a host writing `visible`): closed
// on the next turn, since the template finishes showing after aboutToShow.
void PopupDriver::closeUnshown()
{
    if (m_template && m_template->isVisible() && !anchorShown())
        m_template->close();
}

void PopupDriver::reposition(QQuickItem *over)
{
    place(over);
}

void PopupDriver::place(QQuickItem *over)
{
    QQuickItem *anchor = m_popup ? m_anchor.data() : nullptr;
    if (!anchor || !over)
        return;
    const QRectF r = anchor->mapRectToItem(over, QRectF(0, 0, anchor->width(), anchor->height()));
    const qreal width = m_template ? m_template->width() : m_popup->property("width").toReal();
    const qreal height = m_template ? m_template->height() : m_popup->property("height").toReal();
    const PopupGeometry::Spot spot = PopupGeometry::compute(
            r, width, height, over->width(), over->height(), m_placement, m_gap, m_flipEnabled);
    PopupArrow::beginPlacing(m_popup);
    if (m_template) {
        // Both coordinates in one move of the template.
        m_template->setPosition(QPointF(spot.x, spot.y));
    } else {
        m_popup->setProperty("x", spot.x);
        m_popup->setProperty("y", spot.y);
    }
    setAnchorRect(r);
    setResolved(spot.placement);
    PopupArrow::endPlacing(r, spot.placement);
}

void PopupDriver::setSheet(QQuickItem *sheet)
{
    if (m_sheet == sheet)
        return;
    m_sheet = sheet;
    followSheet();
    emit sheetChanged();
}

// A popup whose anchor sits on a layer sheet draws just above that sheet, so
// the sheet's mask neither hides it nor takes its presses.
void PopupDriver::followSheet()
{
    QObject::disconnect(m_sheetZ);
    m_sheetZ = {};
    if (!m_template)
        return;
    const QQmlProperty z(m_template, QStringLiteral("z"));
    if (m_sheet) {
        if (!m_onSheet) {
            m_onSheet = true;
            m_ownZBinding.takeFrom(z);
            m_ownZ = m_template->z();
        }
        m_template->setZ(m_sheet->z() + 0.5);
        m_sheetZ = connect(m_sheet, &QQuickItem::zChanged, this, [this] {
            if (m_sheet && m_template)
                m_template->setZ(m_sheet->z() + 0.5);
        });
    } else if (m_onSheet) {
        m_onSheet = false;
        if (!m_ownZBinding.putBack(z))
            m_template->setZ(m_ownZ);
    }
}

// The popup's item stands in the window overlay while it shows.
QQuickItem *PopupDriver::overlay() const
{
    QQuickItem *content = m_template ? m_template->contentItem() : nullptr;
    QQuickItem *popupItem = content ? content->parentItem() : nullptr;
    return popupItem ? popupItem->parentItem() : nullptr;
}

void PopupDriver::aboutToShow()
{
    if (m_keys && m_template && !anchorShown())
        QMetaObject::invokeMethod(this, &PopupDriver::closeUnshown, Qt::QueuedConnection);
    if (m_keys && m_template) {
        if (QQuickWindow *window = m_template->window()) {
            const WindowKeys *keys = WindowKeys::of(window);
            QQuickItem *focused = window->activeFocusItem();
            // A reopening during the exit keeps the item of the first opening.
            if (!focused || !m_template->popupItem()->isAncestorOf(focused))
                m_previousFocus = focused;
            if (keys->keyLast())
                PopupKeys::closeLeftOpen(window, m_template->popupItem(), m_template->parentItem());
        }
        restoreInnerFocus();
    }
    if (m_places) {
        QQuickItem *over = overlay();
        setSheet(PopupGeometry::hostSheet(m_anchor, over));
        place(over);
    }
    if (m_places || m_keys)
        watchSurroundings();
    watchSize();
}

// Without an entrance the opening has just been placed in aboutToShow.
void PopupDriver::opened()
{
    if (!m_places || !m_template || !m_template->enter())
        return;
    place(overlay());
}

void PopupDriver::closed()
{
    unwatchSurroundings();
    setSheet(nullptr);
}

void PopupDriver::aboutToHide()
{
    if (m_keys && m_template)
        leaving();
}

// The popups opened from inside this one close with it. When the closing
// popup had the focus, the focus goes back at once to the item that had it
// before the opening, else to the anchor, unless it has meanwhile gone
// somewhere a user put it. Qt would hand it to the window's content once the
// exit ends: in an ApplicationWindow, the content's own focus scope, which
// passes it on to its last item without the reason that shows a ring.
void PopupDriver::leaving()
{
    QQuickWindow *window = m_template->window();
    QQuickItem *item = m_template->popupItem();
    PopupKeys::closeWithin(window, item);
    QQuickPopupPrivate *d = QQuickPopupPrivate::get(m_template);
    if (!window || !d->hadActiveFocusBeforeExitTransition)
        return;
    d->hadActiveFocusBeforeExitTransition = false;
    if (!PopupKeys::focusAdrift(window, item) || returnFocus(window))
        return;
    // Nothing to go back to: into the layer the popup stood on, else where Qt puts it.
    if (QQuickItem *sheet = PopupKeys::topSheet(window))
        LayerFocus::focusFirst(sheet);
    else
        d->hadActiveFocusBeforeExitTransition = true;
}

// A popup that takes the focus takes it at every opening where it did at its
// first: Qt would hand it to the item inside that had it when the popup last
// closed (a button reached by Tab), with no ring, where one Space decides unseen.
void PopupDriver::restoreInnerFocus()
{
    QQuickItem *item = m_template->popupItem();
    if (!m_template->hasFocus() || item->isVisible())
        return;
    // The item that holds the popup's own focus: the outermost one inside it.
    QQuickItem *holder = nullptr;
    for (QQuickItem *it = QQuickItemPrivate::get(item)->subFocusItem; it && it != item; it = it->parentItem()) {
        if (it->hasFocus())
            holder = it;
    }
    if (!std::exchange(m_openedOnce, true)) {
        m_innerFocus = holder;
        return;
    }
    if (holder == m_innerFocus)
        return;
    if (holder)
        holder->setFocus(false);
    if (m_innerFocus && item->isAncestorOf(m_innerFocus))
        m_innerFocus->setFocus(true);
}

bool PopupDriver::returnFocus(QQuickWindow *window, int depth)
{
    if (!m_template)
        return false;
    QQuickItem *anchor = anchorItem();
    const QPointer<QQuickItem> previous = std::exchange(m_previousFocus, nullptr);
    return PopupKeys::giveBack(window, previous, anchor, depth);
}
