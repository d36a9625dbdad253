#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

// The root of a ribbon column: sizes itself and its declared stack, passes the
// spacing on and centres the rows that set no alignment of their own, in C++
// so that a column runs no script and wraps none of its rows for script.
class RibbonColumnBase : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonColumnBase)

    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)

public:
    explicit RibbonColumnBase(QQuickItem *parent = nullptr);
    ~RibbonColumnBase() override;

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

Q_SIGNALS:
    void spacingChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void alignRows();
    void queueAlignRows();
    void fitStack();

    QQuickItem *m_stack = nullptr;
    qreal m_spacing = 0;
    bool m_alignQueued = false;
};
