#pragma once

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>
#include <vector>

class QQuickText;

// The texts of the body's cells over the window of rows and columns that has
// boxes: one native text item per slot, written directly instead of made from
// a document with a binding per member, which cost the first frame of a wide
// table more than the rest of it. Row r and column c sit in the slot of r
// modulo the window's rows and c modulo its columns, so a scroll by one row
// rewrites one row of slots. A slot keeps its row and column until either
// moves, and is read again only then or when what the cells show changed.
class TableCells : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // (r, c) => the record a cell of slot (r, c) draws: x, y, w, h, textY, cut,
    // text, align, header.
    Q_PROPERTY(QJSValue cellAt READ cellAt WRITE setCellAt NOTIFY cellAtChanged FINAL)

public:
    explicit TableCells(QQuickItem *parent = nullptr);

    QJSValue cellAt() const { return m_cellAt; }
    void setCellAt(const QJSValue &cellAt);

    // Shows the window of `rowCount` rows from `firstRow` and `columnCount`
    // columns from `firstColumn`. Every slot is read again when an element of
    // `inputs` (what the records depend on) is not the one of the last call,
    // and, while some cell spans more than one slot (`spanning`), whenever the
    // window moves, since a span is cut to the window. When `only` is
    // [first row, end row, first column, end column], the slots outside those
    // get no text yet: a first frame makes only the texts it shows.
    Q_INVOKABLE void show(int firstRow, int rowCount, int firstColumn, int columnCount, bool spanning,
                          const QJSValue &inputs, qreal left, qreal rowHeight, qreal padding, const QString &family,
                          const QColor &color, const QJSValue &only);

signals:
    void cellAtChanged();

private:
    struct Slot
    {
        QQuickText *text = nullptr;
        int row = -1;
        int column = -1;
    };

    void apply(Slot &slot, int row, int column);
    QQuickText *textOf(Slot &slot);
    const QFont &fontFor(bool header);

    QJSValue m_cellAt;
    QJSValue m_inputs;
    std::vector<Slot> m_slots;
    int m_firstRow = 0;
    int m_rowCount = 0;
    int m_firstColumn = 0;
    int m_columnCount = 0;
    qreal m_left = 0;
    qreal m_rowHeight = 0;
    qreal m_padding = 0;
    QString m_family;
    QColor m_color;
    // The font every slot shares, by weight: a text's own copy of its font
    // costs allocations per text.
    QFont m_baseFont;
    bool m_baseFontRead = false;
    QString m_fontsFamily;
    QFont m_fonts[2];
    bool m_fontsMade = false;
};
