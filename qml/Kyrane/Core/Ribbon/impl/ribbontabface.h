#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>

class QQuickControl;
class RibbonTokens;

// The background of a ribbon tab header: the hover fill, the keyboard-focus
// border and the selected tab's bar, following the header it belongs to (its
// hovered, visualFocus and `selected` members) and the theme natively, in
// place of a binding per member on every header.
class RibbonTabFace : public QQuickRectangle
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonTabFace)

public:
    explicit RibbonTabFace(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void apply();

private:
    void follow(QQuickItem *header);
    bool selected() const;

    QPointer<RibbonTokens> m_tokens;
    QPointer<QQuickControl> m_header;
    QQuickRectangle *m_bar = nullptr;
    QList<QMetaObject::Connection> m_watch;
};
