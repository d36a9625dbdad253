/*
 * Reads the window's last mouse position from its delivery agent.
 */
#include "restingpointer.h"

#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace RestingPointer {

std::optional<QPointF> in(QQuickWindow *window)
{
    const QQuickDeliveryAgentPrivate *agent = window ? QQuickWindowPrivate::get(window)->deliveryAgentPrivate() : nullptr;
    // QPointF is null at exactly (0, 0), so that position gives nothing too.
    if (!agent || agent->lastMousePosition.isNull())
        return std::nullopt;
    return agent->lastMousePosition;
}

} // namespace RestingPointer
