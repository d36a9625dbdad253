#pragma once

#include <QColor>
#include <QSizeF>

class QQuickWindow;
class QSGNode;

// The drop zone's dashed outline: a rounded rectangle `size` with corner
// `radius`, every edge half a pixel inside so the 1 px stroke stays sharp, in
// dashes of 4 px and gaps of 3 px. The zone draws it as its own content: a
// `Shape` and its path cost every upload three objects where most never change.
struct ZoneOutline
{
    QSizeF size;
    qreal radius = 0;
    QColor color;
    qreal opacity = 1;

    bool operator==(const ZoneOutline &other) const
    {
        return size == other.size && radius == other.radius && color == other.color && opacity == other.opacity;
    }

    // The node for the window's scene graph: triangles on a hardware one, a
    // painted stroke on the software one, which draws no custom geometry.
    QSGNode *update(QSGNode *old, QQuickWindow *window) const;
};
