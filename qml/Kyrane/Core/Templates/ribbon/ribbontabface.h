#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>

class QQuickControl;
class RibbonTokens;

// The background of a ribbon tab header, and the header's driver: the hover
// fill, the keyboard-focus border and the selected tab's bar, and the header's
// name, text, visibility, state, weight, Tab stop, accessible role, click and
// arrow keys, following its tab (the header's `modelData`), the ribbon that owns the
// tab and the theme natively, in place of a binding per member and a key
// handler on every header. A click and the arrow keys are signals the ribbon handles.
class RibbonTabFace : public QQuickRectangle
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonTabFace)

public:
    explicit RibbonTabFace(QQuickItem *parent = nullptr);

signals:
    // To the ribbon document, which keeps the selection rules (`selectTab`, `moveTab`).
    void selectRequested(const QVariant &tabId);
    void moveRequested(const QVariant &from, int step, const QString &edge);
    // The header holds the focus and its tab is being hidden or disabled: the
    // ribbon passes the focus on before the header goes.
    void focusLeaving(const QVariant &from, int reason);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void apply();
    void applyTab();
    void applySelection();
    void select();

private:
    void follow(QQuickItem *header);

    QPointer<RibbonTokens> m_tokens;
    QPointer<QQuickControl> m_header;
    QPointer<QObject> m_tab;
    QPointer<QObject> m_ribbon;
    QQuickRectangle *m_bar = nullptr;
    QList<QMetaObject::Connection> m_watch;
    QMetaObject::Connection m_ribbonWatch;
    bool m_selected = false;
};
