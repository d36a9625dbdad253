/*
 * Draws a window of table cells with a pool of text items that are reused as the window moves. A
 * call of show stores the new settings, fits the pool to the window and gives each slot a row and
 * a column; apply then asks the cellAt callback for that cell's record and writes it to the slot's
 * text. A slot that already holds the right cell is skipped unless the inputs or the layout
 * changed, so a change that is missing from `inputs` stays unseen.
 */
#include "tablecells.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQuick/private/qquicktext_p.h>

#include <cmath>

TableCells::TableCells(QQuickItem *parent) : QQuickItem(parent) { }

void TableCells::setCellAt(const QJSValue &cellAt)
{
    m_cellAt = cellAt;
    // With no remembered inputs, the next show reads every slot again; until then the old texts
    // stay.
    m_inputs = QJSValue();
    emit cellAtChanged();
}

namespace {

int placeOf(int slot, int first, int count)
{
    // The second modulo corrects a negative remainder: slot 0, first 7 and count 5 give -2, then
    // 3, so index 10.
    return count <= 0 ? -1 : first + ((slot - first) % count + count) % count;
}

bool sameInputs(const QJSValue &a, const QJSValue &b)
{
    // Anything but two arrays counts as different, which covers the first call and the one after
    // setCellAt.
    if (!a.isArray() || !b.isArray())
        return false;
    const quint32 length = a.property(QStringLiteral("length")).toUInt();
    if (length != b.property(QStringLiteral("length")).toUInt())
        return false;
    for (quint32 i = 0; i < length; ++i) {
        if (!a.property(i).strictlyEquals(b.property(i)))
            return false;
    }
    return true;
}

} // namespace

void TableCells::show(int firstRow, int rowCount, int firstColumn, int columnCount, bool spanning,
                      const QJSValue &inputs, qreal left, qreal rowHeight, qreal padding, const QString &family,
                      const QColor &color, const QJSValue &only)
{
    rowCount = std::max(0, rowCount);
    columnCount = std::max(0, columnCount);
    const bool moved = firstRow != m_firstRow || rowCount != m_rowCount || firstColumn != m_firstColumn;
    // Must be worked out before the members are overwritten below. A new column count changes
    // which cell each slot index stands for; a new row count does not, so it matters here only
    // while spanning.
    const bool again = !sameInputs(inputs, m_inputs) || left != m_left || rowHeight != m_rowHeight
            || padding != m_padding || family != m_family || color != m_color || columnCount != m_columnCount
            || (spanning && moved);
    m_firstRow = firstRow;
    m_rowCount = rowCount;
    m_firstColumn = firstColumn;
    m_inputs = inputs;
    m_left = left;
    m_rowHeight = rowHeight;
    m_padding = padding;
    m_family = family;
    m_color = color;
    m_columnCount = columnCount;

    const size_t count = size_t(rowCount) * size_t(columnCount);
    while (m_slots.size() > count) {
        delete m_slots.back().text;
        m_slots.pop_back();
    }
    if (again) {
        for (Slot &slot : m_slots) {
            slot.row = -1;
            slot.column = -1;
        }
    }
    m_slots.resize(count);
    // [first row, end row, first column, end column] that alone get texts for now.
    const bool limited = only.isArray();
    const int limits[4] = { only.property(0).toInt(), only.property(1).toInt(), only.property(2).toInt(),
                            only.property(3).toInt() };
    // Without columns there are no slots, so the division never meets a zero. Moving 5 rows from
    // 10 to 11 changes only the first row of slots, from row 10 to row 15.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const int row = placeOf(int(i) / columnCount, firstRow, rowCount);
        const int column = placeOf(int(i) % columnCount, firstColumn, columnCount);
        Slot &slot = m_slots[i];
        if (limited && (row < limits[0] || row >= limits[1] || column < limits[2] || column >= limits[3])) {
            if (slot.text)
                slot.text->setVisible(false);
            // Forgetting the cell makes a later call without this limit read it.
            slot.row = -1;
            slot.column = -1;
            continue;
        }
        if (slot.row != row || slot.column != column)
            apply(slot, row, column);
    }
}

QQuickText *TableCells::textOf(Slot &slot)
{
    if (!slot.text) {
        slot.text = new QQuickText(this);
        // Keeps the script's garbage collector from deleting an item that the slot still points
        // to.
        QQmlEngine::setObjectOwnership(slot.text, QQmlEngine::CppOwnership);
        slot.text->setTextFormat(QQuickText::PlainText);
        slot.text->setVAlign(QQuickText::AlignVCenter);
        slot.text->setElideMode(QQuickText::ElideRight);
        slot.text->setVisible(false);
        // Read from the first text before apply sets a font on it, so this is the default font.
        if (!m_baseFontRead) {
            m_baseFont = slot.text->font();
            m_baseFontRead = true;
        }
    }
    return slot.text;
}

const QFont &TableCells::fontFor(bool header)
{
    if (!m_fontsMade || m_fontsFamily != m_family) {
        m_fontsMade = true;
        m_fontsFamily = m_family;
        for (const bool bold : { false, true }) {
            // The same writes, in the same order, as the font group of a document.
            QFont font = m_baseFont;
            font.setFamily(m_family);
            font.setPixelSize(14);
            font.setWeight(bold ? QFont::Medium : QFont::Normal);
            m_fonts[bold ? 1 : 0] = font;
        }
    }
    return m_fonts[header ? 1 : 0];
}

void TableCells::apply(Slot &slot, int row, int column)
{
    // Noted before the callback runs, so a cell without a record is not asked for again on each
    // call.
    slot.row = row;
    slot.column = column;
    QQuickText *text = textOf(slot);
    const QJSValue cell = m_cellAt.isCallable() ? m_cellAt.call({ row, column }) : QJSValue();
    if (!cell.isObject()) {
        text->setVisible(false);
        return;
    }
    const qreal w = cell.property(QStringLiteral("w")).toNumber();
    const qreal h = cell.property(QStringLiteral("h")).toNumber();
    // A missing size reads as not-a-number, which also fails this test and hides the text.
    const bool shown = w > 0 && h > 0;
    text->setVisible(shown);
    if (!shown)
        return;
    const qreal textY = cell.property(QStringLiteral("textY")).toNumber();
    const QString align = cell.property(QStringLiteral("align")).toString();
    const bool header = cell.property(QStringLiteral("header")).toBool();
    text->setFont(fontFor(header));
    text->setColor(m_color);
    text->setHAlign(align == QLatin1String("center") ? QQuickText::AlignHCenter
                    : align == QLatin1String("right") ? QQuickText::AlignRight : QQuickText::AlignLeft);
    text->setLeftPadding(m_padding);
    text->setRightPadding(m_padding);
    text->setTopPadding(textY);
    // The paddings leave a band one row high for the centred text: h 120, textY 40 and row height
    // 40 leave 40 below.
    text->setBottomPadding(h - textY - m_rowHeight);
    text->setClip(cell.property(QStringLiteral("cut")).toBool());
    text->setPosition(QPointF(m_left + cell.property(QStringLiteral("x")).toNumber(),
                              cell.property(QStringLiteral("y")).toNumber()));
    text->setSize(QSizeF(w, h));
    text->setText(cell.property(QStringLiteral("text")).toString());
}
