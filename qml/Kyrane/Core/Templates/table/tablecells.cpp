/*
 * Shows a window of rows and columns of a table with a pool of reused slots, each with a text and
 * a box made when first needed. Setters store an input and go through changeInput to refresh,
 * which gives every slot a row and column, gets the rectangle from cellAt, lays it out with place
 * and reads the text only when the slot shows another cell or its text was forgotten. Nothing is
 * placed before the component is complete, or without rows or a JS engine. Column render functions
 * run inside refresh and may write inputs, so a nested call only queues another pass.
 */
#include "tablecells.h"

#include "memberwrite.h"
#include "tablerows.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>

#include <cmath>
#include <memory>

TableCells::TableCells(QQuickItem *parent) : QQuickItem(parent)
{
    // Beneath every text.
    m_boxLayer = new QQuickItem(this);
}

namespace {

// Gives the one number from first to first + count - 1 that equals slot modulo count, so a row or
// column keeps its slot while the window scrolls. With first 7 and count 5, slots 0 to 4 hold 10,
// 11, 7, 8 and 9; moving first to 8 changes only slot 2, from 7 to 12. Count is added before the
// second % because slot - first can be negative and % keeps the sign.
int placeOf(int slot, int first, int count)
{
    return count <= 0 ? -1 : first + ((slot - first) % count + count) % count;
}

// Anything but an array gives an empty list. cellAt then finds no widths and uses 0, and place
// hides such cells.
std::vector<qreal> numbersOf(const QJSValue &list)
{
    std::vector<qreal> numbers;
    const quint32 count = list.isArray() ? list.property(QStringLiteral("length")).toUInt() : 0;
    numbers.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        numbers.push_back(list.property(i).toNumber());
    return numbers;
}

} // namespace

// With all set, the next pass lays out every slot again, not just those with a new row or column.
// The flag is only raised here, so it survives a refresh that returns early, such as one before
// completion.
void TableCells::changeInput(bool all)
{
    if (all)
        m_again = true;
    emit inputsChanged();
    refresh();
}

void TableCells::setRows(TableRows *rows)
{
    if (m_rows == rows)
        return;
    // Otherwise the rows left behind would go on refreshing these cells.
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = rows;
    if (rows) {
        // Changed cells keep their row and column, so refresh would take their texts for current.
        // A textRow of -1 matches no real row and makes it read them again.
        connect(rows, &TableRows::cellsChanged, this, [this] {
            for (Slot &slot : m_slots)
                slot.textRow = -1;
            changeInput(true);
        });
    }
    for (Slot &slot : m_slots)
        slot.textRow = -1;
    changeInput(true);
}

// Not compared with the old layout, so each write lays out everything again. The numbers are
// copied out once here, which spares cellAt a trip into JavaScript for each column.
void TableCells::setLayout(const QJSValue &layout)
{
    m_layout = layout;
    m_widths = numbersOf(layout.property(QStringLiteral("widths")));
    m_xs = numbersOf(layout.property(QStringLiteral("xs")));
    changeInput(true);
}

void TableCells::setFirstRow(int firstRow)
{
    // A move of the window needs no full pass: refresh compares each slot's row and column and
    // redoes the ones that differ.
    if (writeMember(m_firstRow, firstRow))
        changeInput(false);
}

void TableCells::setRowCount(int rowCount)
{
    if (writeMember(m_rowCount, rowCount))
        changeInput(false);
}

void TableCells::setFirstColumn(int firstColumn)
{
    if (writeMember(m_firstColumn, firstColumn))
        changeInput(false);
}

void TableCells::setColumnCount(int columnCount)
{
    if (writeMember(m_columnCount, columnCount))
        changeInput(false);
}

void TableCells::setStart(qreal start)
{
    // This shifts every cell while rows and columns stay the same, so the comparison in refresh
    // would miss it and a full pass is needed.
    if (writeMember(m_start, start))
        changeInput(true);
}

void TableCells::setRowHeight(qreal rowHeight)
{
    if (writeMember(m_rowHeight, rowHeight))
        changeInput(true);
}

void TableCells::setPadding(qreal padding)
{
    if (writeMember(m_padding, padding))
        changeInput(true);
}

void TableCells::setRowHeader(bool rowHeader)
{
    if (writeMember(m_rowHeader, rowHeader))
        changeInput(true);
}

void TableCells::setFamily(const QString &family)
{
    if (writeMember(m_family, family))
        changeInput(true);
}

void TableCells::setColor(const QColor &color)
{
    if (writeMember(m_color, color))
        changeInput(true);
}

void TableCells::setHeaderColor(const QColor &color)
{
    if (writeMember(m_headerColor, color))
        changeInput(true);
}

void TableCells::setMergedColor(const QColor &color)
{
    if (writeMember(m_mergedColor, color))
        changeInput(true);
}

void TableCells::setLineColor(const QColor &color)
{
    if (writeMember(m_lineColor, color))
        changeInput(true);
}

void TableCells::setMergedBorders(bool mergedBorders)
{
    if (writeMember(m_mergedBorders, mergedBorders))
        changeInput(true);
}

void TableCells::setColumnLines(bool columnLines)
{
    if (writeMember(m_columnLines, columnLines))
        changeInput(true);
}

void TableCells::setSettled(bool settled)
{
    if (writeMember(m_settled, settled))
        changeInput(true);
}

// The shown part matters only until the table has settled.
void TableCells::setShownTop(qreal top)
{
    // The write stands first in the condition so that the value is stored even after settling.
    // Indexes 0 to 3 are top, bottom, left and right, as refresh reads them.
    if (writeMember(m_shown[0], top) && !m_settled)
        changeInput(true);
}

void TableCells::setShownBottom(qreal bottom)
{
    if (writeMember(m_shown[1], bottom) && !m_settled)
        changeInput(true);
}

void TableCells::setShownLeft(qreal left)
{
    if (writeMember(m_shown[2], left) && !m_settled)
        changeInput(true);
}

void TableCells::setShownRight(qreal right)
{
    if (writeMember(m_shown[3], right) && !m_settled)
        changeInput(true);
}

void TableCells::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    refresh();
}

// Works out what a slot at this row and column draws; the caller makes sure that m_rows is set. An
// undrawn cell comes back for places outside the table and for covered parts of a span. For a span
// over rows 2 to 4 and a window starting at row 3, row 3 draws it with its top cut to row 3, and
// row 4 draws nothing.
TableCells::Cell TableCells::cellAt(int row, int column)
{
    Cell cell;
    const int columnTotal = int(m_rows->columnList().size());
    if (row < 0 || row >= m_rows->count() || column < 0 || column >= columnTotal)
        return cell;
    int originRow = row;
    int originColumn = column;
    // Doubles, so that adding a large span to its origin cannot overflow an int.
    double rows = 1;
    double columns = 1;
    TableRows::Span span;
    if (m_rows->spanAt(row, column, &span)) {
        originRow = int(span.row);
        originColumn = span.column;
        // Covered from another slot: drawn only from the window's first row or
        // column, cut to the window.
        if ((originRow != row && row != m_firstRow) || (originColumn != column && column != m_firstColumn))
            return cell;
        rows = span.rows;
        columns = span.columns;
    }
    // The width counts all columns of the span that exist, while the height below is cut to the
    // rows of the window.
    qreal w = 0;
    for (int j = originColumn; j < columnTotal && double(j) < double(originColumn) + columns; ++j)
        w += size_t(j) < m_widths.size() ? m_widths[size_t(j)] : 0;
    const qreal cellY = originRow * m_rowHeight;
    const qreal cellH = rows * m_rowHeight;
    const qreal top = std::max(cellY, m_firstRow * m_rowHeight);
    const qreal bottom = std::min(cellY + cellH, (double(m_firstRow) + m_rowCount) * m_rowHeight);
    cell.drawn = true;
    cell.originRow = originRow;
    cell.originColumn = originColumn;
    cell.x = size_t(originColumn) < m_xs.size() ? m_xs[size_t(originColumn)] : 0;
    cell.y = top;
    cell.w = w;
    cell.h = std::max<qreal>(0, bottom - top);
    cell.end = cellY + cellH;
    // The text keeps its place in the whole cell, a row high around its middle,
    // held just outside the part drawn when that middle lies far off.
    cell.textY = std::max(-m_rowHeight, std::min(cell.h, cellY + (cellH - m_rowHeight) / 2 - top));
    cell.merged = rows > 1 || columns > 1;
    return cell;
}

QQuickText *TableCells::textOf(Slot &slot)
{
    // Made on first need, so slots that never show text have no text item. It starts hidden, and
    // place shows it once it is laid out.
    if (!slot.text) {
        slot.text = new QQuickText(this);
        QQmlEngine::setObjectOwnership(slot.text, QQmlEngine::CppOwnership);
        slot.text->setTextFormat(QQuickText::PlainText);
        slot.text->setVAlign(QQuickText::AlignVCenter);
        slot.text->setElideMode(QQuickText::ElideRight);
        slot.text->setVisible(false);
        // The font of a new text is kept before anything is written to it, as the base fontFor
        // builds on.
        if (!m_baseFontRead) {
            m_baseFont = slot.text->font();
            m_baseFontRead = true;
        }
    }
    return slot.text;
}

QQuickRectangle *TableCells::boxOf(Slot &slot)
{
    if (!slot.box) {
        // Boxes go into the layer made in the constructor, so they stay beneath the texts however
        // late they are made. The column line is a child of its box and moves, hides and dies with
        // it.
        slot.box = new QQuickRectangle(m_boxLayer);
        QQmlEngine::setObjectOwnership(slot.box, QQmlEngine::CppOwnership);
        slot.line = new QQuickRectangle(slot.box);
        QQmlEngine::setObjectOwnership(slot.line, QQmlEngine::CppOwnership);
        slot.line->setWidth(1);
    }
    return slot.box;
}

void TableCells::dropBoxes()
{
    for (Slot &slot : m_slots) {
        delete slot.box;
        slot.box = nullptr;
        slot.line = nullptr;
        slot.bordered = false;
    }
}

const QFont &TableCells::fontFor(bool header)
{
    // Both weights are made together and kept until the family changes, because place asks for a
    // font for every text it lays out.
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

// Applies a cell to the items of its slot. A slot without a visible cell keeps its items hidden
// for reuse.
void TableCells::place(Slot &slot, const Cell &cell, bool boxes, bool withText)
{
    const bool shown = cell.drawn && cell.w > 0 && cell.h > 0;
    if (boxes) {
        QQuickRectangle *box = boxOf(slot);
        box->setVisible(shown);
        if (shown) {
            const bool header = m_rowHeader && cell.originColumn == 0;
            box->setPosition(QPointF(m_start + cell.x, cell.y));
            box->setSize(QSizeF(cell.w, cell.h));
            box->setColor(header ? m_headerColor : cell.merged ? m_mergedColor : QColor(Qt::transparent));
            const bool border = cell.merged && m_mergedBorders;
            // The pen is made only for a border that shows.
            if (border || slot.bordered) {
                box->border()->setColor(m_lineColor);
                box->border()->setWidth(border ? 1 : 0);
                slot.bordered = border;
            }
            slot.line->setVisible(m_columnLines);
            slot.line->setColor(m_lineColor);
            slot.line->setX(cell.w - 1);
            slot.line->setHeight(cell.h);
        }
    }
    if (!shown || !withText) {
        if (slot.text)
            slot.text->setVisible(false);
        // The hidden text counts as forgotten, so it is read again when the slot next shows one,
        // even for the same cell.
        slot.textRow = -1;
        slot.textColumn = -1;
        return;
    }
    QQuickText *text = textOf(slot);
    const bool header = m_rowHeader && cell.originColumn == 0;
    text->setFont(fontFor(header));
    text->setColor(m_color);
    const std::vector<TableRows::Column> &columns = m_rows->columnList();
    const TableRows::Align align = size_t(cell.originColumn) < columns.size() ? columns[size_t(cell.originColumn)].align
                                                                               : TableRows::Align::Left;
    text->setHAlign(align == TableRows::Align::Center ? QQuickText::AlignHCenter
                    : align == TableRows::Align::Right ? QQuickText::AlignRight : QQuickText::AlignLeft);
    text->setLeftPadding(m_padding);
    text->setRightPadding(m_padding);
    // The paddings leave exactly one row height for the text. With a cell 80 high, rows of 40 and
    // textY 20, both are 20.
    text->setTopPadding(cell.textY);
    text->setBottomPadding(cell.h - cell.textY - m_rowHeight);
    // Text that reaches past the drawn part of a cut span would otherwise paint over its
    // neighbours.
    text->setClip(cell.textY < 0 || cell.textY + m_rowHeight > cell.h);
    text->setPosition(QPointF(m_start + cell.x, cell.y));
    text->setSize(QSizeF(cell.w, cell.h));
    text->setVisible(true);
}

void TableCells::refresh()
{
    if (!m_complete || !m_rows)
        return;
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return;
    if (m_refreshing) {
        // A column's render function changed an input: read everything again
        // once this pass is done.
        m_again = true;
        QMetaObject::invokeMethod(this, &TableCells::refresh, Qt::QueuedConnection);
        return;
    }
    m_refreshing = true;
    const int count = m_rows->count();
    const std::vector<TableRows::Column> &columns = m_rows->columnList();
    const int rowCount = std::max(0, m_rowCount);
    const int columnCount = std::max(0, m_columnCount);
    const bool spanning = m_rows->merging();
    const bool boxes = m_columnLines || m_rowHeader || spanning;
    // The window is compared with the one of the last pass. This matters only for spans; other
    // slots notice a move by their own row and column.
    const bool moved = m_firstRow != m_placedFirstRow || rowCount != m_placedRowCount
            || m_firstColumn != m_placedFirstColumn || columnCount != m_placedColumnCount;
    // A span is cut to the window, so a move changes cells beyond those of the
    // rows and columns that enter it.
    const bool again = m_again || (spanning && moved) || (boxes && m_slots.size() > 0 && !m_slots[0].box)
            || (!boxes && m_slots.size() > 0 && m_slots[0].box);
    // Cleared before the loop, so that a render function writing an input can raise it again for
    // the queued pass.
    m_again = false;
    m_placedFirstRow = m_firstRow;
    m_placedRowCount = rowCount;
    m_placedFirstColumn = m_firstColumn;
    m_placedColumnCount = columnCount;
    if (!boxes)
        dropBoxes();

    const size_t slotCount = size_t(rowCount) * size_t(columnCount);
    while (m_slots.size() > slotCount) {
        // Slots hold plain pointers, so a slot that goes has to delete its items first.
        delete m_slots.back().text;
        delete m_slots.back().box;
        m_slots.pop_back();
    }
    m_slots.resize(slotCount);

    // Until a frame has shown the rows, texts only for the rows and columns in view.
    const bool limited = !m_settled && !spanning;
    int limits[4] = { 0, 0, 0, 0 };
    if (limited) {
        // Binary search for the first column whose right edge lies beyond x. With edges at 100,
        // 250 and 330, x = 120 gives column 1 and x = 250 gives column 2; past the last edge it
        // gives the number of columns.
        const auto firstColumnAfter = [&](qreal x) {
            int low = 0;
            int high = int(std::min(m_xs.size(), m_widths.size()));
            while (low < high) {
                const int middle = (low + high) / 2;
                if (m_xs[size_t(middle)] + m_widths[size_t(middle)] <= x)
                    low = middle + 1;
                else
                    high = middle;
            }
            return low;
        };
        const qreal height = m_rowHeight > 0 ? m_rowHeight : 1;
        // Rows are rounded outwards, so those partly in view get text: from 100 to 300 with rows
        // of 40, floor gives 2 and ceil gives 8, which means rows 2 to 7.
        limits[0] = int(std::floor(m_shown[0] / height));
        limits[1] = int(std::ceil(m_shown[1] / height));
        limits[2] = firstColumnAfter(m_shown[2]);
        limits[3] = firstColumnAfter(m_shown[3]) + 1;
    }

    TableRowsRead::Rows rowList(engine, m_rows->rows());
    // One reader per column, made when the first text of that column is needed and dropped at the
    // end of the pass.
    std::vector<std::unique_ptr<TableRowsRead::RowField>> readers(columns.size());
    const auto textAt = [&](int r, int c) -> QString {
        const int place = m_rows->sourceIndex(r);
        // A render function may have changed the columns meanwhile.
        if (place < 0 || size_t(c) >= columns.size() || size_t(c) >= readers.size())
            return QString();
        const TableRows::Column &column = columns[size_t(c)];
        std::unique_ptr<TableRowsRead::RowField> &reader = readers[size_t(c)];
        if (!reader)
            reader = std::make_unique<TableRowsRead::RowField>(rowList, column.key);
        // The readers are built on rowList, so it has to take the row before one of them reads.
        rowList.take(uint(place));
        reader->read();
        if (!column.render.isCallable())
            return reader->shownText();
        // The render function gets the value, the row and the row's number as shown, not its place
        // in the source. If it throws, the cell stays empty.
        const QJSValue result = column.render.call({ reader->value(), rowList.row(), r });
        if (result.isError())
            return QString();
        return rowList.namedText(result);
    };

    for (size_t i = 0; i < m_slots.size(); ++i) {
        const int r = placeOf(int(i) / columnCount, m_firstRow, rowCount);
        const int c = placeOf(int(i) % columnCount, m_firstColumn, columnCount);
        Slot &slot = m_slots[i];
        // A slot that keeps its cell is left alone, so a scroll costs only the rows or columns
        // that enter.
        if (!again && slot.row == r && slot.column == c)
            continue;
        slot.row = r;
        slot.column = c;
        const Cell cell = r < count ? cellAt(r, c) : Cell();
        const bool withText = !limited || (r >= limits[0] && r < limits[1] && c >= limits[2] && c < limits[3]);
        place(slot, cell, boxes, withText);
        // A new colour or size lays the slot out again without reading its text, so render
        // functions are not called for it. The origin is compared because two parts of a span
        // share one text.
        if (slot.text && slot.text->isVisible()
            && (slot.textRow != cell.originRow || slot.textColumn != cell.originColumn)) {
            slot.textRow = cell.originRow;
            slot.textColumn = cell.originColumn;
            slot.text->setText(textAt(cell.originRow, cell.originColumn));
        }
    }
    m_refreshing = false;
}

// Gives the drawn cells of the window as one flat array with five numbers per cell: x, y, width,
// height and the bottom of the whole cell before cutting. It works from the inputs, not the slots,
// so it does not depend on a refresh having run.
QJSValue TableCells::windowCells()
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newArray();
    if (!m_rows)
        return result;
    const int lastRow = std::min(m_rows->count(), m_firstRow + std::max(0, m_rowCount));
    const int lastColumn = std::min(int(m_rows->columnList().size()), m_firstColumn + std::max(0, m_columnCount));
    quint32 at = 0;
    // Both ends are held to rows that exist, so a window reaching outside the table gives fewer
    // cells.
    for (int r = std::max(0, m_firstRow); r < lastRow; ++r) {
        for (int c = std::max(0, m_firstColumn); c < lastColumn; ++c) {
            const Cell cell = cellAt(r, c);
            if (!cell.drawn || (cell.w <= 0 && cell.h <= 0))
                continue;
            for (const qreal n : { m_start + cell.x, cell.y, cell.w, cell.h, cell.end })
                result.setProperty(at++, n);
        }
    }
    return result;
}
