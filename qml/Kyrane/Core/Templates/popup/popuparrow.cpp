#include "popuparrow.h"

#include "popupgeometry.h"

#include <QRectF>
#include <QtQuickTemplates2/private/qquickpopup_p.h>

namespace {

const char *const memberNames[] = {
    "resolved", "anchorRect", "surfaceRadius", "arrowSize", "x", "y", "width", "height",
};

} // namespace

QPointer<QObject> PopupArrow::s_placing;
QPointer<PopupArrow> PopupArrow::s_pending;

void PopupArrow::beginPlacing(QObject *popup)
{
    s_placing = popup;
}

void PopupArrow::endPlacing(const QRectF &anchorRect, const QString &resolved)
{
    s_placing = nullptr;
    if (PopupArrow *arrow = s_pending) {
        s_pending = nullptr;
        arrow->m_members.remember(AnchorRect, anchorRect);
        arrow->m_members.remember(Resolved, resolved);
        arrow->m_fresh = false;
        arrow->update();
    }
}

PopupArrow::PopupArrow(QObject *parent)
    : QObject(parent)
{
}

void PopupArrow::setPopup(QObject *popup)
{
    if (m_popup == popup)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    m_template = qobject_cast<QQuickPopup *>(popup);
    m_resolved.clear();
    m_fresh = false;
    m_members.bind(m_popup, memberNames, m_template ? X : MemberCount, this, "memberChanged()");
    // The geometry wakes the arrow straight from the template's own signals.
    if (m_template) {
        connect(m_template, &QQuickPopup::xChanged, this, &PopupArrow::update);
        connect(m_template, &QQuickPopup::yChanged, this, &PopupArrow::update);
        connect(m_template, &QQuickPopup::widthChanged, this, &PopupArrow::update);
        connect(m_template, &QQuickPopup::heightChanged, this, &PopupArrow::update);
    }
    update();
    emit popupChanged();
}

void PopupArrow::memberChanged()
{
    m_members.changed(senderSignalIndex());
    m_fresh = false;
    update();
}

void PopupArrow::componentComplete()
{
    m_complete = true;
    update();
}

// The template's own geometry is read directly, sparing a variant each.
qreal PopupArrow::real(Member member)
{
    if (m_template) {
        switch (member) {
        case X: return m_template->x();
        case Y: return m_template->y();
        case Width: return m_template->width();
        case Height: return m_template->height();
        default: break;
        }
    }
    return m_members.read(member).toReal();
}

// The members are read only once the popup's own bindings have been set up.
void PopupArrow::update()
{
    if (!m_complete || !m_popup)
        return;
    if (s_placing && s_placing == m_popup) {
        s_pending = this;
        return;
    }
    // The template tells of a move of its item that leaves its own place alone.
    const QRectF geometry(real(X), real(Y), real(Width), real(Height));
    if (m_fresh && geometry == m_geometry)
        return;
    m_geometry = geometry;
    m_fresh = true;
    // The side is worked out again only for a new placement word.
    const QString resolved = m_members.read(Resolved).toString();
    bool sideMoved = false;
    if (resolved != m_resolved || m_resolved.isNull()) {
        m_resolved = resolved;
        const QString side = PopupGeometry::sideOf(resolved);
        sideMoved = side != m_side;
        m_side = side;
    }
    const QString &side = m_side;
    const QRectF anchor = m_members.read(AnchorRect).toRectF();
    const bool across = side == QLatin1String("top") || side == QLatin1String("bottom");
    const qreal along = across ? anchor.width() / 2 - geometry.x() : anchor.height() / 2 - geometry.y();
    const qreal size = real(ArrowSize) + 2;
    const QPointF corner = PopupGeometry::arrowPosition(side, geometry.width(), geometry.height(), along, size,
                                                        real(SurfaceRadius));
    // Every value is set before any change is told; a new size counts as a move.
    const bool alongMoved = along != m_along;
    const bool xMoved = corner.x() != m_x || size != m_size;
    const bool yMoved = corner.y() != m_y;
    m_along = along;
    m_x = corner.x();
    m_y = corner.y();
    m_size = size;
    if (sideMoved)
        emit sideChanged();
    if (alongMoved)
        emit alongChanged();
    if (xMoved)
        emit xChanged();
    if (yMoved)
        emit yChanged();
}
