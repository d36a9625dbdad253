#include "popupdriver.h"

#include "popupgeometry.h"

#include <QMetaMethod>

PopupDriver::PopupDriver(QObject *parent)
    : QObject(parent)
{
}

void PopupDriver::setPopup(QObject *popup)
{
    if (m_popup == popup)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    if (m_popup) {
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
    emit popupChanged();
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
    auto *content = qvariant_cast<QQuickItem *>(m_popup->property("contentItem"));
    QQuickItem *popupItem = content ? content->parentItem() : nullptr;
    return popupItem ? popupItem->parentItem() : nullptr;
}

void PopupDriver::aboutToShow()
{
    if (m_motion) {
        // Qt puts back the opacity and scale of before the exit once the exit has
        // ended, behind the bindings' back: the entrance starts at the closed pose.
        if (m_popup->property("animationMs").toInt() > 0) {
            m_popup->setProperty("opacity", m_motion->opacity());
            m_popup->setProperty("scale", m_motion->scale());
        } else {
            m_popup->setProperty("motionProgress", 1.0);
        }
    }
    if (!m_places)
        return;
    auto *anchor = qvariant_cast<QQuickItem *>(m_popup->property("anchor"));
    QQuickItem *over = overlay();
    setSheet(PopupGeometry::hostSheet(anchor, over));
    PopupGeometry::reposition(m_popup, anchor, over);
}

// Without an entrance the opening has just been placed in aboutToShow.
void PopupDriver::opened()
{
    if (!m_places)
        return;
    if (!m_popup->property("enter").value<QObject *>())
        return;
    PopupGeometry::reposition(m_popup, qvariant_cast<QQuickItem *>(m_popup->property("anchor")), overlay());
}

void PopupDriver::closed()
{
    if (m_motion)
        m_popup->setProperty("motionProgress", 0.0);
    setSheet(nullptr);
}

// Every start of hiding stops a pending open, so it cannot reopen the popup.
void PopupDriver::aboutToHide()
{
    if (!m_motion)
        return;
    if (auto *timer = m_popup->property("openTimer").value<QObject *>())
        QMetaObject::invokeMethod(timer, "stop");
    if (m_popup->property("animationMs").toInt() == 0)
        m_popup->setProperty("motionProgress", 0.0);
}
