#pragma once

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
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
//
// `leading` and `trailing` are a field's prefix and suffix slots: their items
// become the row's own children, before the others and after them, so an empty
// slot costs no item; trailing items go before `end` when it is set (a
// number field's step handles stay last). `part()` makes a field's optional part on first need and
// puts it before the trailing items.
class FieldRow : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding NOTIFY paddingChanged)
    Q_PROPERTY(QQuickItem *fill READ fill WRITE setFill NOTIFY fillChanged)
    Q_PROPERTY(QQuickItem *end READ end WRITE setEnd NOTIFY endChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> leading READ leading)
    Q_PROPERTY(QQmlListProperty<QQuickItem> trailing READ trailing)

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
    QQuickItem *end() const { return m_end; }
    void setEnd(QQuickItem *value);
    QQmlListProperty<QQuickItem> leading();
    QQmlListProperty<QQuickItem> trailing();

    // Makes `source` with `owner` as its required owner in `parentItem`, or in
    // this row before `before` or else before the trailing items; null on failure.
    Q_INVOKABLE QQuickItem *part(const QString &source, QObject *owner, QQuickItem *parentItem = nullptr,
                                 QQuickItem *before = nullptr);

signals:
    void spacingChanged();
    void paddingChanged();
    void fillChanged();
    void endChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemVisibilityChanged(QQuickItem *item) override;

private:
    void layout();
    void inheritSpacing();
    void addSlotItem(QList<QQuickItem *> &slot, QQuickItem *item);
    void clearSlot(QList<QQuickItem *> &slot);


    qreal m_spacing = 0;
    bool m_spacingSet = false;
    qreal m_leftPadding = 0;
    qreal m_rightPadding = 0;
    QPointer<QQuickItem> m_fill;
    QPointer<QQuickItem> m_end;
    QList<QQuickItem *> m_leading;
    QList<QQuickItem *> m_trailing;
    bool m_laying = false;
};
