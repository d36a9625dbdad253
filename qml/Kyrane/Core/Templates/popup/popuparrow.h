#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "popupmembers.h"

class QQuickPopup;

// Where a triggered popup's arrow stands: the side of its resolved placement,
// where the anchor's middle lies along that edge, and the arrow square's corner.
// Follows the popup's members through their change signals in C++, so placing
// the popup at its opening wakes no script binding of the arrow.
class PopupArrow : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged)
    Q_PROPERTY(QString side READ side NOTIFY sideChanged)
    Q_PROPERTY(qreal along READ along NOTIFY alongChanged)
    Q_PROPERTY(qreal x READ x NOTIFY xChanged)
    Q_PROPERTY(qreal y READ y NOTIFY yChanged)

public:
    explicit PopupArrow(QObject *parent = nullptr);

    QObject *popup() const { return m_popup; }
    void setPopup(QObject *popup);
    QString side() const { return m_side; }
    qreal along() const { return m_along; }
    qreal x() const { return m_x; }
    qreal y() const { return m_y; }
    // The side of the arrow square.
    qreal size() const { return m_size; }

    void classBegin() override {}
    void componentComplete() override;

    // While a popup is placed its members change one by one: its arrow is
    // worked out once, when the placement ends, from the values just written.
    static void beginPlacing(QObject *popup);
    static void endPlacing(const QRectF &anchorRect, const QString &resolved);

signals:
    void popupChanged();
    void sideChanged();
    void alongChanged();
    void xChanged();
    void yChanged();

private slots:
    void memberChanged();

private:
    void update();

    // Read once and kept until they change, then the geometry, read each time.
    enum Member { Resolved, AnchorRect, SurfaceRadius, ArrowSize, X, Y, Width, Height, MemberCount };

    qreal real(Member member);

    static QPointer<QObject> s_placing;
    static QPointer<PopupArrow> s_pending;

    QPointer<QObject> m_popup;
    QQuickPopup *m_template = nullptr;
    QString m_resolved;
    PopupMembers<MemberCount> m_members;
    bool m_complete = false;
    QString m_side = QStringLiteral("bottom");
    qreal m_along = 0;
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_size = 0;
    // The geometry the arrow was last worked out for, while no kept member changed since.
    QRectF m_geometry;
    bool m_fresh = false;
};
