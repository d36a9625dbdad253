#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <vector>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/private/qquickitemchangelistener_p.h>

// Filters and sorts the rows of a table in one pass over their fields: a script
// sort of 100,000 rows calls its comparison two million times, and V4's sort is
// not stable.
class TableEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The rows that pass every filter (column key to text), then sorted on
    // `sortKey` unless it is empty or `direction` is "none". Equal rows keep
    // their filtered order. Always a new array, made at its full length at once.
    Q_INVOKABLE QJSValue visible(const QJSValue &rows, const QJSValue &filters, const QString &sortKey,
                                 const QString &direction) const;


    // Makes a delegate a QObject child of its table, so that a host's findChild
    // reaches the popups and fields it holds, which are no visual children.
    Q_INVOKABLE void adopt(QObject *child, QObject *owner) const;
};

// The rows a table shows, kept as their places among the host's rows: those
// that pass the filters, then sorted. The array of them (the table's
// `visibleRows`) is made the first time it is read, so a first frame over
// 100,000 rows copies none of them. Each write of an input is a change.
//
// It also keeps the merged cells of the shown rows under the table's
// normalized `columns`, natively: the row hints once per change, and the
// runs of equal values of an autoMerge column only around the rows the body
// asks for, each run found once until the rows or columns change. A first
// frame over 100,000 merged rows reads the runs it shows, not every row.
class TableRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue rows READ rows WRITE setRows NOTIFY changed FINAL)
    Q_PROPERTY(QJSValue filters READ filters WRITE setFilters NOTIFY changed FINAL)
    Q_PROPERTY(QString sortKey READ sortKey WRITE setSortKey NOTIFY changed FINAL)
    Q_PROPERTY(QString sortDirection READ sortDirection WRITE setSortDirection NOTIFY changed FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    Q_PROPERTY(QJSValue list READ list NOTIFY changed FINAL)
    Q_PROPERTY(int revision READ revision NOTIFY changed FINAL)
    Q_PROPERTY(QJSValue columns READ columns WRITE setColumns NOTIFY columnsChanged FINAL)

public:
    using QObject::QObject;

    QJSValue rows() const { return m_rows; }
    void setRows(const QJSValue &rows);
    QJSValue filters() const { return m_filters; }
    void setFilters(const QJSValue &filters);
    QString sortKey() const { return m_sortKey; }
    void setSortKey(const QString &sortKey);
    QString sortDirection() const { return m_sortDirection; }
    void setSortDirection(const QString &sortDirection);
    int count();
    QJSValue list();
    int revision() const { return m_revision; }
    QJSValue columns() const { return m_columns; }
    void setColumns(const QJSValue &columns);
    // Whether a cell may span more than one slot: a row hint spans, or a
    // column merges runs.
    bool merging();

    // The row shown at `index`, and its place among the host's rows (-1 past the end).
    Q_INVOKABLE QJSValue at(int index);
    int sourceIndex(int index);

    // The merged cells of the shown rows under the normalized `columns`: row
    // hints from column 0 first, then runs of equal values in each autoMerge
    // column. Returns { covers, columns, revision }, where covers[c] lists each
    // span over column c as four numbers (first row, rows, first column,
    // columns) in row order, and is undefined for a column no span covers;
    // `revision` is the revision of the rows it was made for.
    Q_INVOKABLE QJSValue spans(const QJSValue &columns);

    // What the cells need of a normalized column.
    enum class Align { Left, Center, Right };
    struct Column
    {
        QJSValue key;
        QJSValue render;
        bool autoMerge = false;
        Align align = Align::Left;
    };
    const std::vector<Column> &columnList() const { return m_columnList; }

    // A cell over `rows` rows and `columns` columns from (row, column).
    struct Span
    {
        double row;
        double rows;
        int column;
        double columns;
    };
    // The span over slot (r, c) into `span`; false where the slot is a plain cell.
    bool spanAt(qint64 r, int c, Span *span);

    // A row's span hint: its place among the host's rows, its rows and columns.
    struct Hint
    {
        quint32 place;
        double rows;
        double columns;
    };
    // Whether no spans() has read `rows` yet, so that another pass over them (the
    // keys') may read their hints for it.
    bool wantsHints(const QJSValue &rows) const { return !m_spansRows.strictlyEquals(rows); }
    // The hints of every row of `rows`, in place order, taken by the next spans()
    // of those rows instead of reading each row again.
    void noteHints(const QJSValue &rows, std::vector<Hint> hints);

signals:
    void changed();
    void columnsChanged();
    // What the cells show may have changed: the rows, their order or the columns.
    void cellsChanged();

private:
    // Spans of each column in row order.
    using Covers = std::vector<std::vector<Span>>;
    // The runs of one column by first row, single rows included.
    using Runs = std::map<qint64, Span>;

    void invalidate();
    void ensure();
    void ensureHints();
    void findHints(int columnCount, Covers *covers);
    void findRuns(const Column &column, int c, const std::vector<Span> &hints, qint64 from, qint64 until,
                  qint64 stop, Runs *runs);
    const Span &runAt(int c, qint64 r);

    QJSValue m_rows;
    QJSValue m_filters;
    QString m_sortKey;
    QString m_sortDirection;
    bool m_valid = false;
    bool m_ordered = false;
    std::vector<quint32> m_kept;
    int m_count = 0;
    QJSValue m_list;
    bool m_listMade = false;
    int m_revision = 0;
    QJSValue m_columns;
    std::vector<Column> m_columnList;
    Covers m_hintCovers;
    bool m_hintsValid = false;
    std::vector<Runs> m_runs;
    QJSValue m_spansRows;
    QJSValue m_hintRows;
    std::vector<Hint> m_hints;
    bool m_hintsNoted = false;
};

// A value computed the first time it is read after an invalidation, so a member
// that few readers need (a table's full cell list) costs nothing until read.
class TableCache : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue compute READ compute WRITE setCompute NOTIFY computeChanged FINAL)
    Q_PROPERTY(QJSValue value READ value NOTIFY valueChanged FINAL)

public:
    using QObject::QObject;

    QJSValue compute() const { return m_compute; }
    void setCompute(const QJSValue &compute);
    QJSValue value();

    Q_INVOKABLE void invalidate();

signals:
    void computeChanged();
    void valueChanged();

private:
    QJSValue m_compute;
    QJSValue m_value;
    bool m_valid = false;
};

// Where a table's body shows: the part of the body that the window and every
// clipping item around it let through, in the body's own coordinates, and the
// tallest part they could let through at any scroll position. It follows the
// moves and resizes of the body, the table and every item above them at once,
// and anything else (a transform, a clip switched on) by the next frame.
//
// It also gives the shift that puts the table on whole device pixels: a clip
// at a half pixel is cut one row short of what it holds, so a table placed at
// y + 0.5 lost its frame's bottom edge and the header's line.
//
// `settled` turns true once a frame has shown the table while `armed` (it has
// rows), and stays so; without a window it is true. The table makes the
// texts of its cells beyond the view only then, so that the first frame over
// new rows makes only the texts it shows and the rest follow a frame later.
class TableViewport : public QObject, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *table READ table WRITE setTable NOTIFY tableChanged FINAL)
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged FINAL)
    Q_PROPERTY(qreal top READ top NOTIFY spanChanged FINAL)
    Q_PROPERTY(qreal bottom READ bottom NOTIFY spanChanged FINAL)
    Q_PROPERTY(qreal extent READ extent NOTIFY extentChanged FINAL)
    Q_PROPERTY(qreal snapX READ snapX NOTIFY snapChanged FINAL)
    Q_PROPERTY(qreal snapY READ snapY NOTIFY snapChanged FINAL)
    Q_PROPERTY(bool armed READ armed WRITE setArmed NOTIFY armedChanged FINAL)
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged FINAL)

public:
    using QObject::QObject;
    ~TableViewport() override;

    QQuickItem *table() const { return m_table; }
    void setTable(QQuickItem *table);
    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    qreal top() const { return m_top; }
    qreal bottom() const { return m_bottom; }
    qreal extent() const { return m_extent; }
    qreal snapX() const { return m_snapX; }
    qreal snapY() const { return m_snapY; }
    bool armed() const { return m_armed; }
    void setArmed(bool armed);
    bool settled() const;

    Q_INVOKABLE void update();

signals:
    void tableChanged();
    void viewChanged();
    void spanChanged();
    void extentChanged();
    void snapChanged();
    void armedChanged();
    void settledChanged();

protected:
    void itemGeometryChanged(QQuickItem *, QQuickGeometryChange, const QRectF &) override { update(); }
    void itemParentChanged(QQuickItem *, QQuickItem *) override { rewatch(); }
    void itemDestroyed(QQuickItem *item) override;

private:
    void rewatch();
    void unwatch();
    void followWindow(QQuickWindow *window);
    void frameStarts();
    void frameShown();

    QPointer<QQuickItem> m_table;
    QPointer<QQuickItem> m_view;
    std::vector<QQuickItem *> m_watched;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_swaps;
    QMetaObject::Connection m_tableWindow;
    qreal m_top = 0;
    qreal m_bottom = 0;
    qreal m_extent = 0;
    qreal m_snapX = 0;
    qreal m_snapY = 0;
    bool m_armed = false;
    // A frame under way was started while armed.
    bool m_drawingArmed = false;
    bool m_framed = false;
};
