#pragma once

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>
#include <vector>

#include "tableengine.h"

class QQuickRectangle;
class QQuickText;

// The cells of the body over the window of rows and columns that has boxes:
// one native text per slot, and beneath the texts a box per slot (background,
// merged border, solid column line) only while some cell shows one. Row r and
// column c sit in the slot of r modulo the window's rows and c modulo its
// columns, so a scroll by one row rewrites one row of slots.
//
// Everything is read natively: the row objects and their fields from the shown
// rows, the spans from the span map they keep, texts of concatenated values
// piece by piece. A scroll makes no script value (only a column's `render`
// function runs script), so the engine's heap does not fill with the steps of
// a long scroll, whose collection would walk every value the host holds.
class TableCells : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TableRows *rows READ rows WRITE setRows NOTIFY inputsChanged FINAL)
    // The table layout: { widths, xs }.
    Q_PROPERTY(QJSValue layout READ layout WRITE setLayout NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int firstRow READ firstRow WRITE setFirstRow NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int firstColumn READ firstColumn WRITE setFirstColumn NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount NOTIFY inputsChanged FINAL)
    // Where the column area starts: the selection column's width.
    Q_PROPERTY(qreal start READ start WRITE setStart NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool rowHeader READ rowHeader WRITE setRowHeader NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QColor headerColor READ headerColor WRITE setHeaderColor NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QColor mergedColor READ mergedColor WRITE setMergedColor NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY inputsChanged FINAL)
    // Merged cells are outlined (row lines in the solid style).
    Q_PROPERTY(bool mergedBorders READ mergedBorders WRITE setMergedBorders NOTIFY inputsChanged FINAL)
    // Cells draw their right edge (column lines in the solid style).
    Q_PROPERTY(bool columnLines READ columnLines WRITE setColumnLines NOTIFY inputsChanged FINAL)
    // Until a frame has shown the rows, only the slots inside the shown part of
    // the content (in content coordinates, x from the column area's start) get
    // their texts: a first frame makes no text it does not show. A span may
    // start outside it, so spans take the whole window at once.
    Q_PROPERTY(bool settled READ settled WRITE setSettled NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal shownTop READ shownTop WRITE setShownTop NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal shownBottom READ shownBottom WRITE setShownBottom NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal shownLeft READ shownLeft WRITE setShownLeft NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal shownRight READ shownRight WRITE setShownRight NOTIFY inputsChanged FINAL)

public:
    explicit TableCells(QQuickItem *parent = nullptr);

    TableRows *rows() const { return m_rows; }
    void setRows(TableRows *rows);
    QJSValue layout() const { return m_layout; }
    void setLayout(const QJSValue &layout);
    int firstRow() const { return m_firstRow; }
    void setFirstRow(int firstRow);
    int rowCount() const { return m_rowCount; }
    void setRowCount(int rowCount);
    int firstColumn() const { return m_firstColumn; }
    void setFirstColumn(int firstColumn);
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int columnCount);
    qreal start() const { return m_start; }
    void setStart(qreal start);
    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal rowHeight);
    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);
    bool rowHeader() const { return m_rowHeader; }
    void setRowHeader(bool rowHeader);
    QString family() const { return m_family; }
    void setFamily(const QString &family);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor headerColor() const { return m_headerColor; }
    void setHeaderColor(const QColor &color);
    QColor mergedColor() const { return m_mergedColor; }
    void setMergedColor(const QColor &color);
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);
    bool mergedBorders() const { return m_mergedBorders; }
    void setMergedBorders(bool mergedBorders);
    bool columnLines() const { return m_columnLines; }
    void setColumnLines(bool columnLines);
    bool settled() const { return m_settled; }
    void setSettled(bool settled);
    qreal shownTop() const { return m_shown[0]; }
    void setShownTop(qreal top);
    qreal shownBottom() const { return m_shown[1]; }
    void setShownBottom(qreal bottom);
    qreal shownLeft() const { return m_shown[2]; }
    void setShownLeft(qreal left);
    qreal shownRight() const { return m_shown[3]; }
    void setShownRight(qreal right);

    // The cells the window draws, five numbers each: x (from the body's left),
    // y, width and height of the part drawn, and the bottom of the whole cell.
    Q_INVOKABLE QJSValue windowCells();

signals:
    void inputsChanged();

protected:
    void componentComplete() override;

private:
    // What slot (row, column) draws: a cell from (originRow, originColumn), cut
    // to the window's rows.
    struct Cell
    {
        bool drawn = false;
        int originRow = -1;
        int originColumn = -1;
        qreal x = 0;
        qreal y = 0;
        qreal w = 0;
        qreal h = 0;
        qreal end = 0;
        qreal textY = 0;
        bool merged = false;
    };

    struct Slot
    {
        QQuickText *text = nullptr;
        QQuickRectangle *box = nullptr;
        QQuickRectangle *line = nullptr;
        // The box has a pen, which a border once needed.
        bool bordered = false;
        int row = -1;
        int column = -1;
        // The cell whose text the slot holds.
        int textRow = -1;
        int textColumn = -1;
    };

    // `all`: what every slot shows may have changed, not only where the window lies.
    void changeInput(bool all);
    void refresh();
    Cell cellAt(int row, int column);
    void place(Slot &slot, const Cell &cell, bool boxes, bool withText);
    QQuickText *textOf(Slot &slot);
    QQuickRectangle *boxOf(Slot &slot);
    const QFont &fontFor(bool header);
    void dropBoxes();

    QPointer<TableRows> m_rows;
    QJSValue m_layout;
    std::vector<qreal> m_widths;
    std::vector<qreal> m_xs;
    std::vector<Slot> m_slots;
    QQuickItem *m_boxLayer = nullptr;
    bool m_complete = false;
    bool m_again = true;
    int m_firstRow = 0;
    int m_rowCount = 0;
    int m_firstColumn = 0;
    int m_columnCount = 0;
    // The window the slots were last placed for.
    int m_placedFirstRow = 0;
    int m_placedRowCount = 0;
    int m_placedFirstColumn = 0;
    int m_placedColumnCount = 0;
    qreal m_start = 0;
    qreal m_rowHeight = 0;
    qreal m_padding = 0;
    bool m_rowHeader = false;
    QString m_family;
    QColor m_color;
    QColor m_headerColor;
    QColor m_mergedColor;
    QColor m_lineColor;
    bool m_mergedBorders = false;
    bool m_columnLines = false;
    bool m_settled = true;
    qreal m_shown[4] = { 0, 0, 0, 0 };
    // Texts are being read: a column's render function may write an input.
    bool m_refreshing = false;
    // The font every slot shares, by weight: a text's own copy of its font
    // costs allocations per text.
    QFont m_baseFont;
    bool m_baseFontRead = false;
    QString m_fontsFamily;
    QFont m_fonts[2];
    bool m_fontsMade = false;
};
