#include "tableengine.h"

#include "tablerows.h"

#include <QCollator>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct SortValue
{
    bool number = false;
    double n = 0;
    QString text;
};

// A guarded bottom-up merge: a number against a text compares as text while two
// numbers compare as numbers, which is no strict weak order, and the library
// sorts may then run past the ends of the range.
template<typename Less>
void mergeSort(std::vector<quint32> &items, Less less)
{
    const size_t n = items.size();
    std::vector<quint32> buffer(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t mid = std::min(left + width, n);
            const size_t right = std::min(left + 2 * width, n);
            size_t i = left, j = mid, k = left;
            while (i < mid && j < right)
                buffer[k++] = less(items[j], items[i]) ? items[j++] : items[i++];
            while (i < mid)
                buffer[k++] = items[i++];
            while (j < right)
                buffer[k++] = items[j++];
        }
        items.swap(buffer);
    }
}

using TableRowsRead::RowField;
using TableRowsRead::Rows;
using TableRowsRead::ShownField;

} // namespace

// The delegate's own model still deletes it; deleting it removes it from the
// owner's children, and a table torn down deletes its header, and so the
// delegates, first.
void TableEngine::adopt(QObject *child, QObject *owner) const
{
    if (child && owner && child->parent() != owner)
        child->setParent(owner);
}

namespace {

// The places of the rows that pass every filter, then sorted; false, leaving
// `kept` alone, when it neither filters nor sorts, so that every row shows in
// its place.
bool orderRows(Rows &rows, const QJSValue &filters, const QString &sortKey, const QString &direction,
               std::vector<quint32> *kept)
{
    const uint count = rows.count();
    std::vector<QPair<QString, QString>> needles;
    if (filters.isObject()) {
        QJSValueIterator it(filters);
        while (it.hasNext()) {
            it.next();
            const QString needle = OutsideData::textOr(it.value(), QString()).trimmed().toLower();
            if (!needle.isEmpty())
                needles.emplace_back(it.name(), needle);
        }
    }
    const bool sorting = !sortKey.isEmpty() && direction != QLatin1String("none") && count > 1;
    if (needles.empty() && !sorting)
        return false;

    kept->resize(count);
    for (uint i = 0; i < count; ++i)
        (*kept)[i] = i;
    for (const auto &[key, needle] : needles) {
        RowField field(rows, key);
        std::vector<quint32> passed;
        passed.reserve(kept->size());
        for (const quint32 i : *kept) {
            rows.take(i);
            field.read();
            if (field.shownText().toLower().contains(needle))
                passed.push_back(i);
        }
        kept->swap(passed);
    }

    if (sorting && kept->size() > 1) {
        const int d = direction == QLatin1String("desc") ? -1 : 1;
        RowField field(rows, sortKey);
        std::vector<SortValue> values(kept->size());
        bool anyText = false;
        for (size_t i = 0; i < kept->size(); ++i) {
            rows.take((*kept)[i]);
            field.read();
            SortValue &v = values[i];
            v.number = field.isNumber();
            if (v.number) {
                v.n = field.number();
            } else {
                v.text = field.shownText();
                anyText = true;
            }
        }
        // A number meets a text as its script string form.
        if (anyText) {
            for (SortValue &v : values) {
                if (v.number)
                    v.text = TableRowsRead::numberText(v.n);
            }
        }
        // The same collation as the script's localeCompare.
        QCollator collator;
        std::vector<quint32> order(kept->size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = quint32(i);
        mergeSort(order, [&](quint32 a, quint32 b) {
            const SortValue &x = values[a];
            const SortValue &y = values[b];
            if (x.number && y.number) {
                // Not-a-number values go last in either direction.
                const bool xn = std::isnan(x.n), yn = std::isnan(y.n);
                if (xn || yn)
                    return !xn && yn;
                return d > 0 ? x.n < y.n : y.n < x.n;
            }
            const int c = collator.compare(x.text, y.text);
            return d > 0 ? c < 0 : c > 0;
        });
        std::vector<quint32> sorted;
        sorted.reserve(kept->size());
        for (const quint32 i : order)
            sorted.push_back((*kept)[i]);
        kept->swap(sorted);
    }
    return true;
}

} // namespace

QJSValue TableEngine::visible(const QJSValue &rows, const QJSValue &filters, const QString &sortKey,
                              const QString &direction) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    Rows list(engine, rows);
    std::vector<quint32> kept;
    const bool ordered = orderRows(list, filters, sortKey, direction, &kept);
    return list.array(ordered ? &kept : nullptr);
}

void TableRows::setRows(const QJSValue &rows)
{
    m_rows = rows;
    invalidate();
}

void TableRows::setFilters(const QJSValue &filters)
{
    m_filters = filters;
    invalidate();
}

void TableRows::setSortKey(const QString &sortKey)
{
    m_sortKey = sortKey;
    invalidate();
}

void TableRows::setSortDirection(const QString &sortDirection)
{
    m_sortDirection = sortDirection;
    invalidate();
}

// Every write counts, as each assignment of the table's inputs made a new list.
void TableRows::invalidate()
{
    m_valid = false;
    m_list = QJSValue();
    m_listMade = false;
    m_hintsValid = false;
    m_runs.clear();
    ++m_revision;
    emit changed();
    emit cellsChanged();
}

namespace {

std::vector<TableRows::Column> columnListOf(const QJSValue &columns)
{
    std::vector<TableRows::Column> list;
    const quint32 count = columns.isArray() ? columns.property(QStringLiteral("length")).toUInt() : 0;
    list.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const QJSValue descriptor = columns.property(i);
        TableRows::Column column;
        column.key = descriptor.property(QStringLiteral("key"));
        const QJSValue render = descriptor.property(QStringLiteral("render"));
        if (render.isCallable())
            column.render = render;
        column.autoMerge = descriptor.property(QStringLiteral("autoMerge")).toBool();
        const QJSValue align = descriptor.property(QStringLiteral("cellAlign"));
        const QString text = align.isString() ? align.toString() : QString();
        column.align = text == QLatin1String("center") ? TableRows::Align::Center
                     : text == QLatin1String("right")  ? TableRows::Align::Right
                                                       : TableRows::Align::Left;
        list.push_back(std::move(column));
    }
    return list;
}

} // namespace

void TableRows::setColumns(const QJSValue &columns)
{
    m_columns = columns;
    m_columnList = columnListOf(columns);
    m_hintsValid = false;
    m_runs.clear();
    emit columnsChanged();
    emit cellsChanged();
}

void TableRows::ensure()
{
    if (m_valid)
        return;
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return;
    m_valid = true;
    Rows list(engine, m_rows);
    m_kept.clear();
    m_ordered = orderRows(list, m_filters, m_sortKey, m_sortDirection, &m_kept);
    m_count = m_ordered ? int(m_kept.size()) : int(list.count());
}

int TableRows::count()
{
    ensure();
    return m_count;
}

QJSValue TableRows::list()
{
    ensure();
    QJSEngine *engine = qjsEngine(this);
    if (!m_listMade && engine) {
        m_listMade = true;
        const Rows list(engine, m_rows);
        m_list = list.array(m_ordered ? &m_kept : nullptr);
    }
    return m_list;
}

int TableRows::sourceIndex(int index)
{
    ensure();
    return index < 0 || index >= m_count ? -1 : m_ordered ? int(m_kept[size_t(index)]) : index;
}

QJSValue TableRows::at(int index)
{
    const int place = sourceIndex(index);
    return place < 0 ? QJSValue() : m_rows.property(quint32(place));
}

void TableRows::noteHints(const QJSValue &rows, std::vector<Hint> hints)
{
    m_hintRows = rows;
    m_hints = std::move(hints);
    m_hintsNoted = true;
}

bool TableRows::merging()
{
    ensureHints();
    if (std::any_of(m_hintCovers.begin(), m_hintCovers.end(), [](const auto &list) { return !list.empty(); }))
        return true;
    return count() > 1
            && std::any_of(m_columnList.begin(), m_columnList.end(), [](const Column &c) { return c.autoMerge; });
}

void TableRows::ensureHints()
{
    if (m_hintsValid)
        return;
    m_hintsValid = true;
    findHints(int(m_columnList.size()), &m_hintCovers);
    m_runs.assign(m_columnList.size(), {});
}

namespace {

// The span of `list` (in row order, none overlapping) over row r, or null.
const TableRows::Span *spanOver(const std::vector<TableRows::Span> &list, qint64 r)
{
    auto after = std::upper_bound(list.begin(), list.end(), double(r),
                                  [](double row, const TableRows::Span &span) { return row < span.row; });
    if (after == list.begin())
        return nullptr;
    const TableRows::Span &span = *(after - 1);
    return span.row + span.rows > double(r) ? &span : nullptr;
}

} // namespace

bool TableRows::spanAt(qint64 r, int c, Span *span)
{
    ensureHints();
    if (r < 0 || r >= count() || c < 0 || size_t(c) >= m_columnList.size())
        return false;
    if (const Span *hint = spanOver(m_hintCovers[size_t(c)], r)) {
        *span = *hint;
        return true;
    }
    if (!m_columnList[size_t(c)].autoMerge)
        return false;
    const Span &run = runAt(c, r);
    if (run.rows <= 1)
        return false;
    *span = run;
    return true;
}

// Row hints act from column 0 and are read once per change of the rows: from
// the keys' pass where it read them, else from every shown row.
void TableRows::findHints(int columnCount, Covers *covers)
{
    covers->assign(size_t(std::max(0, columnCount)), {});
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return;
    ensure();
    Rows source(engine, m_rows);
    const qint64 rowCount = m_count;

    // The hints the keys' pass read from these rows, taken once: a later call
    // reads the rows again, as they may have changed in place.
    const bool noted = m_hintsNoted && m_hintRows.strictlyEquals(m_rows);
    std::vector<Hint> hints;
    if (noted) {
        hints.swap(m_hints);
        m_hintRows = QJSValue();
        m_hintsNoted = false;
    }
    m_spansRows = m_rows;
    if (columnCount <= 0)
        return;

    // Every hint starts in column 0, so a slot there is taken only up to the
    // end of the last hint.
    double free = 0;
    const auto hint = [&](qint64 r, double n, double m) {
        if ((n > 1 || m > 1) && double(r) >= free) {
            const Span span { double(r), std::max(1.0, n), 0, std::max(1.0, m) };
            for (int j = 0; j < columnCount && double(j) < span.columns; ++j)
                (*covers)[size_t(j)].push_back(span);
            free = double(r) + span.rows;
        }
    };
    if (noted && !m_ordered) {
        for (const Hint &h : hints) {
            if (qint64(h.place) < rowCount)
                hint(qint64(h.place), h.rows, h.columns);
        }
    } else if (!noted || !hints.empty()) {
        RowField rowspan(source, QStringLiteral("rowspan"));
        RowField colspan(source, QStringLiteral("colspan"));
        for (qint64 r = 0; r < rowCount; ++r) {
            source.take(m_ordered ? m_kept[size_t(r)] : quint32(r));
            if (!source.isRecord())
                continue;
            rowspan.read();
            colspan.read();
            hint(r, rowspan.hint(), colspan.hint());
        }
    }
}

// The runs of column c from row `from`, the first row of a run, on until one
// reaches row `until`, never past row `stop`; rows the hint spans over the
// column take are no run's. A run holds the rows whose values are strictly
// equal to its first row's.
void TableRows::findRuns(const Column &column, int c, const std::vector<Span> &hints, qint64 from, qint64 until,
                         qint64 stop, Runs *runs)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return;
    ShownField field(engine, m_rows, m_ordered ? &m_kept : nullptr, column.key);
    stop = std::min<qint64>(stop, m_count);
    size_t h = 0;
    qint64 r = from;
    // The value of row r when the run before it stopped there.
    bool known = false;
    while (r < until && r < stop) {
        while (h < hints.size() && hints[h].row + hints[h].rows <= double(r))
            ++h;
        if (h < hints.size() && hints[h].row <= double(r)) {
            const double end = hints[h].row + hints[h].rows;
            r = end >= double(stop) ? stop : qint64(end);
            known = false;
            continue;
        }
        const qint64 limit = h < hints.size() ? std::min(stop, qint64(hints[h].row)) : stop;
        if (!known)
            field.hold(r);
        known = false;
        qint64 end = r + 1;
        while (end < limit) {
            field.ask(end, limit);
            if (!field.holds(end)) {
                field.holdLast();
                known = true;
                break;
            }
            end += 1;
        }
        runs->emplace(r, Span { double(r), double(end - r), c, 1 });
        r = end;
    }
}

const TableRows::Span &TableRows::runAt(int c, qint64 r)
{
    Runs &runs = m_runs[size_t(c)];
    auto after = runs.upper_bound(r);
    qint64 low = 0;
    if (after != runs.begin()) {
        const Span &before = std::prev(after)->second;
        if (before.row + before.rows > double(r))
            return before;
        low = qint64(before.row + before.rows);
    }
    qint64 stop = after != runs.end() ? after->first : qint64(m_count);
    const std::vector<Span> &hints = m_hintCovers[size_t(c)];
    auto hintAfter = std::upper_bound(hints.begin(), hints.end(), double(r),
                                      [](double row, const Span &span) { return row < span.row; });
    // The hint span before r ends at or above it, as r is no hint's.
    if (hintAfter != hints.begin())
        low = std::max(low, qint64(std::prev(hintAfter)->row + std::prev(hintAfter)->rows));
    if (hintAfter != hints.end())
        stop = std::min(stop, qint64(hintAfter->row));

    // The run's first row: the rows above r with the same value.
    qint64 from = r;
    if (QJSEngine *engine = qjsEngine(this)) {
        ShownField field(engine, m_rows, m_ordered ? &m_kept : nullptr, m_columnList[size_t(c)].key);
        field.hold(r);
        for (; from > low; --from) {
            if (!field.holds(from - 1))
                break;
        }
    }
    findRuns(m_columnList[size_t(c)], c, hints, from, r + 1, stop, &runs);
    auto found = runs.upper_bound(r);
    if (found == runs.begin() || std::prev(found)->second.row + std::prev(found)->second.rows <= double(r)) {
        // Only without an engine: row r is a run of its own.
        found = runs.emplace(r, Span { double(r), 1, c, 1 }).first;
        return found->second;
    }
    return std::prev(found)->second;
}

QJSValue TableRows::spans(const QJSValue &columns)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    const bool own = columns.strictlyEquals(m_columns);
    const std::vector<Column> list = own ? m_columnList : columnListOf(columns);
    const int columnCount = int(list.size());
    Covers covers;
    if (own) {
        ensureHints();
        covers = m_hintCovers;
    } else {
        findHints(columnCount, &covers);
    }
    ensure();
    for (int c = 0; c < columnCount; ++c) {
        if (!list[size_t(c)].autoMerge)
            continue;
        const std::vector<Span> hints = covers[size_t(c)];
        Runs runs;
        findRuns(list[size_t(c)], c, hints, 0, m_count, m_count, &runs);
        std::vector<Span> &spans = covers[size_t(c)];
        for (const auto &[first, run] : runs) {
            if (run.rows > 1)
                spans.push_back(run);
        }
        std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.row < b.row; });
    }

    std::vector<std::vector<double>> lists(static_cast<size_t>(columnCount));
    for (int c = 0; c < columnCount; ++c) {
        for (const Span &span : covers[size_t(c)]) {
            for (const double n : { span.row, span.rows, double(span.column), span.columns })
                lists[size_t(c)].push_back(n);
        }
    }
    QJSValue map = engine->newObject();
    map.setProperty(QStringLiteral("covers"), TableRowsRead::numberLists(engine, lists));
    map.setProperty(QStringLiteral("columns"), columnCount);
    map.setProperty(QStringLiteral("revision"), m_revision);
    return map;
}

void TableCache::setCompute(const QJSValue &compute)
{
    m_compute = compute;
    emit computeChanged();
    invalidate();
}

QJSValue TableCache::value()
{
    if (!m_valid) {
        m_valid = true;
        m_value = m_compute.isCallable() ? m_compute.call() : QJSValue();
        if (m_value.isError() || !m_value.isArray()) {
            QJSEngine *engine = qjsEngine(this);
            m_value = engine ? engine->newArray() : QJSValue();
        }
    }
    return m_value;
}

void TableCache::invalidate()
{
    const bool was = m_valid;
    m_valid = false;
    m_value = QJSValue();
    if (was)
        emit valueChanged();
}

TableViewport::~TableViewport()
{
    unwatch();
}

void TableViewport::setTable(QQuickItem *table)
{
    if (m_table == table)
        return;
    if (m_table)
        disconnect(m_tableWindow);
    m_table = table;
    if (table)
        m_tableWindow = connect(table, &QQuickItem::windowChanged, this, &TableViewport::followWindow);
    followWindow(table ? table->window() : nullptr);
    rewatch();
    emit tableChanged();
}

void TableViewport::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    rewatch();
    emit viewChanged();
}

// The frames catch what no item reports: a transform, a scale or a clip switched on
// above the table. Each costs a walk up the parents.
void TableViewport::followWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    const bool wasSettled = settled();
    disconnect(m_frames);
    disconnect(m_swaps);
    m_window = window;
    m_drawingArmed = false;
    if (window) {
        m_frames = connect(window, &QQuickWindow::afterAnimating, this, &TableViewport::frameStarts);
        // Queued: with a render thread the swap is reported there.
        if (!m_framed)
            m_swaps = connect(window, &QQuickWindow::frameSwapped, this, &TableViewport::frameShown,
                              Qt::QueuedConnection);
    }
    update();
    if (settled() != wasSettled)
        emit settledChanged();
}

bool TableViewport::settled() const
{
    return m_framed || !m_window;
}

void TableViewport::setArmed(bool armed)
{
    if (m_armed == armed)
        return;
    m_armed = armed;
    emit armedChanged();
}

void TableViewport::frameStarts()
{
    m_drawingArmed = m_armed;
    update();
}

// A swap reported after the frame that first drew the table's rows: a swap of
// an earlier frame, queued before the rows came, does not count.
void TableViewport::frameShown()
{
    if (m_framed || !m_drawingArmed || !m_armed)
        return;
    m_framed = true;
    disconnect(m_swaps);
    emit settledChanged();
}

void TableViewport::unwatch()
{
    for (QQuickItem *item : m_watched)
        QQuickItemPrivate::get(item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry
                                                               | QQuickItemPrivate::Parent
                                                               | QQuickItemPrivate::Destroyed);
    m_watched.clear();
}

void TableViewport::rewatch()
{
    unwatch();
    const auto watch = [this](QQuickItem *item) {
        QQuickItemPrivate::get(item)->addItemChangeListener(this, QQuickItemPrivate::Geometry
                                                            | QQuickItemPrivate::Parent
                                                            | QQuickItemPrivate::Destroyed);
        m_watched.push_back(item);
    };
    if (m_view && m_view != m_table)
        watch(m_view);
    for (QQuickItem *item = m_table; item; item = item->parentItem())
        watch(item);
    update();
}

void TableViewport::itemDestroyed(QQuickItem *item)
{
    // A destroyed item removes its listeners itself.
    m_watched.erase(std::remove(m_watched.begin(), m_watched.end(), item), m_watched.end());
    unwatch();
}

void TableViewport::update()
{
    qreal top = 0;
    qreal bottom = 0;
    qreal extent = 0;
    qreal snapX = 0;
    qreal snapY = 0;
    QQuickWindow *window = m_table ? m_table->window() : nullptr;
    // Without a window nothing shows.
    if (m_view && m_table && window) {
        const qreal height = m_view->height();
        const QRectF area = m_view->mapRectFromScene(QRectF(0, 0, window->width(), window->height()));
        top = std::max<qreal>(0, area.top());
        bottom = std::min(height, area.bottom());
        extent = std::min(height, area.height());
        for (QQuickItem *item = m_view->parentItem(); item; item = item->parentItem()) {
            if (!item->clip())
                continue;
            const QRectF clipped = m_view->mapRectFromItem(item, item->clipRect());
            top = std::max(top, clipped.top());
            bottom = std::min(bottom, clipped.bottom());
            extent = std::min(extent, clipped.height());
        }
        // Out of sight, the span closes at the nearer edge of the body.
        top = std::clamp<qreal>(top, 0, height);
        bottom = std::clamp<qreal>(bottom, top, height);
        extent = std::max<qreal>(0, extent);
        if (QQuickItem *parent = m_table->parentItem()) {
            const QPointF at = parent->mapToScene(m_table->position());
            const qreal ratio = window->effectiveDevicePixelRatio();
            snapX = std::round(at.x() * ratio) / ratio - at.x();
            snapY = std::round(at.y() * ratio) / ratio - at.y();
        }
    }
    if (top != m_top || bottom != m_bottom) {
        m_top = top;
        m_bottom = bottom;
        emit spanChanged();
    }
    if (extent != m_extent) {
        m_extent = extent;
        emit extentChanged();
    }
    if (snapX != m_snapX || snapY != m_snapY) {
        m_snapX = snapX;
        m_snapY = snapY;
        emit snapChanged();
    }
}
