#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

// A field's row of parts, laid out natively: visible children of some width
// stand left to right `spacing` apart, each centred on the row's height. The
// row is as large as its parts, unless it has a `fill` child: then that child
// takes the width the others leave and the row's full height (a field's
// editor between its prefix and suffix parts). Cheaper than a Row, which also
// runs transitions and keeps attached positions for every child. A row inside
// another takes its spacing unless given one.
class FieldRow : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding NOTIFY paddingChanged)
    Q_PROPERTY(QQuickItem *fill READ fill WRITE setFill NOTIFY fillChanged)

public:
    explicit FieldRow(QQuickItem *parent = nullptr);
    ~FieldRow() override;

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal value);
    qreal leftPadding() const { return m_leftPadding; }
    void setLeftPadding(qreal value);
    qreal rightPadding() const { return m_rightPadding; }
    void setRightPadding(qreal value);
    QQuickItem *fill() const { return m_fill; }
    void setFill(QQuickItem *value);

signals:
    void spacingChanged();
    void paddingChanged();
    void fillChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemVisibilityChanged(QQuickItem *item) override;

private:
    void layout();
    void inheritSpacing();

    qreal m_spacing = 0;
    bool m_spacingSet = false;
    qreal m_leftPadding = 0;
    qreal m_rightPadding = 0;
    QPointer<QQuickItem> m_fill;
    bool m_laying = false;
};
