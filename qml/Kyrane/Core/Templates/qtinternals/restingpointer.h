#pragma once

#include <QPointF>
#include <optional>

class QQuickWindow;

// Engine internal: where the window last saw the pointer, in scene
// coordinates; nothing once the pointer has left it. Qt keeps it for its own
// hover, which it delivers again to items that move under a resting pointer;
// the public QCursor::pos() is the screen's pointer, unknown on offscreen and
// some Wayland platforms and not the window's view of it. Why: a hover card
// re-anchored under a resting pointer follows it (tst_triggeredpopup). Written
// against Qt 6.4.2, which the build checks.
namespace RestingPointer {

std::optional<QPointF> in(QQuickWindow *window);

} // namespace RestingPointer
