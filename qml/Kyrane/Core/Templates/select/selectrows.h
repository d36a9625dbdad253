#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QVariant>
#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickflickable_p.h>
#include <vector>

class QQuickRectangle;
class QQuickText;
class QQuickAccessibleAttached;

// The rows of a select's list: a flickable column with items only for the rows
// in view. A row's text, colours and accessible states are written when a row,
// the highlight or the picks change, with no binding per row, so an opening
// makes a handful of plain items instead of a delegate document per row.
// The select (`owner`) gives `__highlight`, `__selection` and `__pickIndex`.
class SelectRows : public QQuickFlickable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged FINAL)
    // The KyOption rows shown, in order.
    Q_PROPERTY(QVariant rows READ rows WRITE setRows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged FINAL)
    Q_PROPERTY(qreal rowRadius READ rowRadius WRITE setRowRadius NOTIFY rowRadiusChanged FINAL)
    // The text's inset on both sides of a row.
    Q_PROPERTY(qreal textPadding READ textPadding WRITE setTextPadding NOTIFY textPaddingChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor pickedColor READ pickedColor WRITE setPickedColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setDisabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged FINAL)

public:
    explicit SelectRows(QQuickItem *parent = nullptr);
    ~SelectRows() override;

    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner);
    QVariant rows() const;
    void setRows(const QVariant &rows);
    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    qreal rowRadius() const { return m_rowRadius; }
    void setRowRadius(qreal radius);
    qreal textPadding() const { return m_textPadding; }
    void setTextPadding(qreal padding);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &color);
    QColor pickedColor() const { return m_pickedColor; }
    void setPickedColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor disabledTextColor() const { return m_disabledTextColor; }
    void setDisabledTextColor(const QColor &color);
    int count() const { return int(m_options.size()); }

    // The item of a row, or null while the row is out of view.
    Q_INVOKABLE QQuickItem *itemAtIndex(int index);
    // The row at a point of the content, or -1.
    Q_INVOKABLE int indexAt(qreal x, qreal y) const;
    // Scrolls the least that shows the whole row.
    Q_INVOKABLE void showRow(int index);

signals:
    void ownerChanged();
    void rowsChanged();
    void rowHeightChanged();
    void rowRadiusChanged();
    void textPaddingChanged();
    void fontChanged();
    void colorsChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void viewportMoved(Qt::Orientations orient) override;

private:
    struct Row
    {
        QQuickRectangle *box = nullptr;
        QQuickText *text = nullptr;
        QQuickAccessibleAttached *accessible = nullptr;
        QPointer<QObject> option;
        QList<QMetaObject::Connection> watches;
    };

    struct Picks;

    Q_SLOT void restyle();
    Q_SLOT void rowChanged();
    void writeAll();
    void setTone(QColor &member, const QColor &color);
    void resize();
    void refill();
    Row *makeRow();
    void place(Row *row, int index);
    void placeAll();
    void bind(Row *row, QObject *option);
    void unbind(Row *row);
    void write(Row *row, int index, const Picks &picks, int lit);
    void paint(Row *row, int index, bool disabled, const Picks &picks, int lit);
    int highlight() const;

    QPointer<QObject> m_owner;
    QList<QMetaObject::Connection> m_ownerWatches;
    std::vector<QPointer<QObject>> m_options;
    // The made rows for [m_first, m_first + m_made.size()).
    std::vector<Row *> m_made;
    std::vector<Row *> m_spare;
    int m_first = 0;
    qreal m_rowHeight = 0;
    qreal m_rowRadius = 0;
    qreal m_textPadding = 0;
    QFont m_font;
    QColor m_highlightColor;
    QColor m_pickedColor;
    QColor m_textColor;
    QColor m_disabledTextColor;
};
