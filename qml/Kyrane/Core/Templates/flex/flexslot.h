#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

// Holds the flex's children and reports, at most once per turn, that one was added,
// removed, resized, shown, hidden or moved its baseline. Item-change listeners cost
// nothing per child in script, where one binding over all children is re-evaluated
// whole for every child that changes.
class FlexSlot : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    // Reports only while active: the flex lays out once at its own completion.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    // What the last arrange() gave: the placed children in order, lines and natural size.
    Q_PROPERTY(QVariantList items READ items NOTIFY arranged FINAL)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY arranged FINAL)
    Q_PROPERTY(qreal naturalWidth READ naturalWidth NOTIFY arranged FINAL)
    Q_PROPERTY(qreal naturalHeight READ naturalHeight NOTIFY arranged FINAL)

public:
    explicit FlexSlot(QQuickItem *parent = nullptr);
    ~FlexSlot() override;

    bool active() const { return m_active; }
    void setActive(bool active);

    QVariantList items() const { return m_items; }
    int lineCount() const { return m_lineCount; }
    qreal naturalWidth() const { return m_naturalWidth; }
    qreal naturalHeight() const { return m_naturalHeight; }

    // Places the shown children by the flex rules.
    Q_INVOKABLE void arrange(bool row, qreal length, qreal pad, qreal mainGap, qreal crossGap,
                                    const QString &justify, const QString &align, const QString &wrap,
                                    bool reverse);

signals:
    void activeChanged();
    // Once per turn after any number of child changes.
    void settled();
    void arranged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemVisibilityChanged(QQuickItem *item) override;

public slots:
    // Asks for the one report of this turn; the flex's own settings come this way too.
    void schedule();

private:
    void flush();

    bool m_active = false;
    bool m_pending = false;
    QVariantList m_items;
    int m_lineCount = 0;
    qreal m_naturalWidth = 0;
    qreal m_naturalHeight = 0;
};
