/*
 * Reacts to a popup's own signals to place it beside its anchor and to settle its motion values.
 * setPopup connects the signals by name and looks up the popup's properties once; the other
 * methods read and write through those stored handles. An opening runs aboutToShow, which sets the
 * pose, publishes the host sheet and places the popup, then opened, which may place it again. A
 * close runs aboutToHide, then closed, which clears the sheet.
 */
#include "popupdriver.h"

#include "popuparrow.h"
#include "popupgeometry.h"

#include <QMetaMethod>
#include <QtQuickTemplates2/private/qquickpopup_p.h>

PopupDriver::PopupDriver(QObject *parent)
    : QObject(parent)
{
}

namespace {

// The position of a name is its Member index: setPopup fills m_members in this order and read and
// write index it by enum value, so both orders must change together.
const char *const memberNames[] = {
    "anchor", "contentItem", "width", "height", "placement", "gap", "flipEnabled", "anchorRect", "resolved",
    "x", "y", "enter", "animationMs", "motionProgress", "opacity", "scale", "openTimer",
};

} // namespace

void PopupDriver::setPopup(QObject *popup)
{
    if (m_popup == popup)
        return;
    // Drops just the links to this driver; otherwise the former popup would go on running these
    // slots.
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    m_template = qobject_cast<QQuickPopup *>(popup);
    if (m_popup) {
        const QMetaObject *meta = m_popup->metaObject();
        const auto link = [&](const char *signal, const char *slot) {
            // A signal the popup lacks gives -1 and is skipped, so a plain QObject with some of
            // them works too.
            const int index = meta->indexOfSignal(signal);
            if (index >= 0)
                connect(m_popup, meta->method(index), this,
                        metaObject()->method(metaObject()->indexOfSlot(slot)));
        };
        link("aboutToShow()", "aboutToShow()");
        link("opened()", "opened()");
        link("closed()", "closed()");
        link("aboutToHide()", "aboutToHide()");
        // A missing name gives an invalid property: it reads as an empty value, so 0, false or
        // null, and write passes it over.
        for (int i = 0; i < MemberCount; ++i)
            m_members[i] = meta->property(meta->indexOfProperty(memberNames[i]));
    }
    emit popupChanged();
}

QVariant PopupDriver::read(Member member) const
{
    return m_members[member].read(m_popup);
}

void PopupDriver::write(Member member, const QVariant &value)
{
    const QMetaProperty &property = m_members[member];
    if (property.isValid() && property.read(m_popup) != value)
        property.write(m_popup, value);
}

void PopupDriver::reposition(QQuickItem *over)
{
    auto *anchor = m_popup ? qvariant_cast<QQuickItem *>(read(Anchor)) : nullptr;
    if (!anchor || !over)
        return;
    // The anchor's box in overlay coordinates: an 80 by 32 anchor lying at 100, 40 gives the
    // rectangle 100, 40, 80, 32.
    const QRectF r = anchor->mapRectToItem(over, QRectF(0, 0, anchor->width(), anchor->height()));
    const qreal width = m_template ? m_template->width() : read(Width).toReal();
    const qreal height = m_template ? m_template->height() : read(Height).toReal();
    const PopupGeometry::Spot spot = PopupGeometry::compute(
            r, width, height, over->width(), over->height(),
            read(Placement).toString(), read(Gap).toReal(), read(FlipEnabled).toBool());
    // The early return stands above this, so a begun placing reaches endPlacing, with the
    // position, anchorRect and resolved writes in between.
    PopupArrow::beginPlacing(m_popup);
    if (m_template) {
        // Both coordinates in one move of the template.
        m_template->setPosition(QPointF(spot.x, spot.y));
    } else {
        write(X, spot.x);
        write(Y, spot.y);
    }
    write(AnchorRect, r);
    write(Resolved, spot.placement);
    PopupArrow::endPlacing();
}

void PopupDriver::setSheet(QQuickItem *sheet)
{
    if (m_sheet == sheet)
        return;
    m_sheet = sheet;
    emit sheetChanged();
}

// The popup's item stands in the window overlay while it shows.
QQuickItem *PopupDriver::overlay() const
{
    // Two steps up, from content item to popup item to overlay; a missing step gives null, which
    // reposition ignores.
    auto *content = m_popup ? qvariant_cast<QQuickItem *>(read(ContentItem)) : nullptr;
    QQuickItem *popupItem = content ? content->parentItem() : nullptr;
    return popupItem ? popupItem->parentItem() : nullptr;
}

void PopupDriver::aboutToShow()
{
    if (m_motion) {
        // Qt puts back the opacity and scale of before the exit once the exit has
        // ended, behind the bindings' back: the entrance starts at the closed pose.
        if (read(AnimationMs).toInt() > 0) {
            write(Opacity, m_motion->opacity());
            write(Scale, m_motion->scale());
        } else {
            // With no animation time nothing moves the progress, so it goes straight to the open
            // end.
            write(MotionProgress, 1.0);
        }
    }
    if (!m_places)
        return;
    QQuickItem *over = overlay();
    setSheet(PopupGeometry::hostSheet(qvariant_cast<QQuickItem *>(read(Anchor)), over));
    reposition(over);
}

// Without an entrance the opening has just been placed in aboutToShow.
void PopupDriver::opened()
{
    if (!m_places || !read(Enter).value<QObject *>())
        return;
    reposition(overlay());
}

void PopupDriver::closed()
{
    if (m_motion)
        write(MotionProgress, 0.0);
    setSheet(nullptr);
}

// Every start of hiding stops a pending open, so it cannot reopen the popup.
void PopupDriver::aboutToHide()
{
    if (!m_motion)
        return;
    if (auto *timer = read(OpenTimer).value<QObject *>())
        QMetaObject::invokeMethod(timer, "stop");
    // Without an exit to run, the progress drops here; otherwise it is left until closed.
    if (read(AnimationMs).toInt() == 0)
        write(MotionProgress, 0.0);
}
