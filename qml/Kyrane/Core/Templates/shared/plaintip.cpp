#include "plaintip.h"

#include <QPointer>
#include <QSet>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>

#include "popupgeometry.h"

namespace {

// One per shared tip, its child: the enrolled items, and the text format the
// tip's text item had of its own.
class TipWatch : public QObject
{
public:
    explicit TipWatch(QQuickToolTip *tip) : QObject(tip), m_tip(tip)
    {
        connect(tip, &QQuickPopup::parentChanged, this, &TipWatch::moved);
        connect(tip, &QQuickPopup::contentItemChanged, this, &TipWatch::apply);
        connect(tip, &QQuickToolTip::textChanged, this, &TipWatch::apply);
        connect(tip, &QQuickPopup::aboutToShow, this, &TipWatch::apply);
        connect(tip, &QQuickPopup::aboutToShow, this, &TipWatch::raise);
    }

    // A tip of an item on a surface of the overlay (a layer's sheet, the
    // full-screen frame) shows above that surface, as the popups do; elsewhere
    // it stands at its own z.
    void raise()
    {
        QQuickItem *item = m_tip->parentItem();
        QQuickWindow *window = item ? item->window() : nullptr;
        QQuickItem *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
        QQuickItem *surface = PopupGeometry::hostSheet(item, overlay);
        if (surface && !m_raised) {
            m_raised = true;
            m_ownZ = m_tip->z();
        }
        if (surface)
            m_tip->setZ(std::max(m_ownZ, surface->z() + 0.5));
        else if (std::exchange(m_raised, false))
            m_tip->setZ(m_ownZ);
    }

    void add(QQuickItem *item)
    {
        if (m_items.contains(item))
            return;
        m_items.insert(item);
        connect(item, &QObject::destroyed, this, [this, item] { m_items.remove(item); });
        apply();
    }

    // Qt moves the tip to its new item before it hands over that item's text: the
    // host text still in the tip stays plain until the new text is in (or the tip
    // opens), or the text item would lay it out as markup and fetch its images on
    // the way.
    void moved()
    {
        QQuickItem *item = m_tip->parentItem();
        auto *attached = item ? qobject_cast<QQuickToolTipAttached *>(
                                        qmlAttachedPropertiesObject<QQuickToolTip>(item, false))
                              : nullptr;
        if (m_items.contains(item) || (attached && attached->text() == m_tip->text()))
            apply();
    }

    void apply()
    {
        auto *text = qobject_cast<QQuickText *>(m_tip->contentItem());
        if (text != m_text) {
            m_text = text;
            m_ownFormat = text ? text->textFormat() : QQuickText::AutoText;
        }
        if (!text)
            return;
        const bool plain = m_items.contains(m_tip->parentItem());
        text->setTextFormat(plain ? QQuickText::PlainText : m_ownFormat);
    }

private:
    QQuickToolTip *m_tip;
    QPointer<QQuickText> m_text;
    QQuickText::TextFormat m_ownFormat = QQuickText::AutoText;
    QSet<QQuickItem *> m_items;
    qreal m_ownZ = 0;
    bool m_raised = false;
};

} // namespace

void PlainTip::enroll(QQuickItem *item)
{
    auto *attached = item ? qobject_cast<QQuickToolTipAttached *>(qmlAttachedPropertiesObject<QQuickToolTip>(item, true))
                          : nullptr;
    QQuickToolTip *tip = attached ? attached->toolTip() : nullptr;
    if (!tip)
        return;
    // The watch has no meta-object of its own, which findChild would need.
    TipWatch *watch = nullptr;
    for (QObject *child : tip->children()) {
        if ((watch = dynamic_cast<TipWatch *>(child)))
            break;
    }
    if (!watch)
        watch = new TipWatch(tip);
    watch->add(item);
}
