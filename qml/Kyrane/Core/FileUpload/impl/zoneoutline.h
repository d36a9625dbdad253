#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickpath_p.h>

// The drop zone's dashed outline as one path element: a rounded rectangle
// `width` × `height` with corner `radius`, every edge half a pixel inside so
// the 1 px stroke stays sharp, the corners clockwise arcs. Nine line and arc
// elements would cost every zone nine objects and some thirty bindings.
class ZoneOutline : public QQuickCurve
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY geometryChanged FINAL)

public:
    explicit ZoneOutline(QObject *parent = nullptr);

    qreal width() const { return m_width; }
    void setWidth(qreal value);
    qreal height() const { return m_height; }
    void setHeight(qreal value);
    qreal radius() const { return m_radius; }
    void setRadius(qreal value);

    void addToPath(QPainterPath &path, const QQuickPathData &data) override;

signals:
    void geometryChanged();

private:
    void write(qreal &member, qreal value);

    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_radius = 0;
};
