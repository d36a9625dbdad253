/*
 * Filters and sorts script rows, gives each row a lasting key, and works out which part of the
 * table's body is on screen. TableEngine::visible keeps no state and returns a new array, while
 * TableCache remembers the result of a script function until it is invalidated.
 * TableKeys::reconcile records the rows, their heap addresses and their keys at matching
 * positions, and the key and selection lookups read that record, so it has to run again whenever
 * the row list is replaced. TableViewport recomputes its span, extent and pixel offset from the
 * items it is given and on the frames of their window, and signals only real changes.
 */
#include "tableengine.h"

#include <QCollator>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

#include <private/qjsvalue_p.h>
#include <private/qv4arrayobject_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4object_p.h>
#include <private/qv4scopedvalue_p.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

QString fieldText(const QJSValue &value)
{
    // Missing values become empty text, so a filter for "null" does not match a field that is
    // null.
    return value.isUndefined() || value.isNull() ? QString() : value.toString();
}

// What one row is sorted by. The text of a number is filled in only when some other row's value is
// not a number, since only then can the two meet.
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
    // Sorted runs double in length with each pass: 5 items go through widths 1, 2 and 4. The
    // limits above cut the last run short where the items end, and a list of one item or none
    // takes no pass.
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t mid = std::min(left + width, n);
            const size_t right = std::min(left + 2 * width, n);
            size_t i = left, j = mid, k = left;
            // The right item is taken only when it is strictly less, so equal items keep their
            // order.
            while (i < mid && j < right)
                buffer[k++] = less(items[j], items[i]) ? items[j++] : items[i++];
            while (i < mid)
                buffer[k++] = items[i++];
            while (j < right)
                buffer[k++] = items[j++];
        }
        // The merged runs go back into `items` after each pass, so the result is there whichever
        // pass is the last.
        items.swap(buffer);
    }
}

} // namespace

// The delegate's own model still deletes it; deleting it removes it from the
// owner's children, and a table torn down deletes its header, and so the
// delegates, first.
void TableEngine::adopt(QObject *child, QObject *owner) const
{
    if (child && owner && child->parent() != owner)
        child->setParent(owner);
}

QJSValue TableEngine::visible(const QJSValue &rows, const QJSValue &filters, const QString &sortKey,
                              const QString &direction) const
{
    // Each filter narrows what the ones before it left, so a row has to match them all. The rows
    // in the result are the same objects as in `rows`, whose own order is not touched.
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    // Anything but an array counts as no rows, and the result is then an empty array.
    const quint32 count = rows.isArray() ? rows.property(QStringLiteral("length")).toUInt() : 0;
    std::vector<QJSValue> kept;
    kept.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        kept.push_back(rows.property(i));

    if (filters.isObject()) {
        QJSValueIterator it(filters);
        while (it.hasNext()) {
            it.next();
            // Matching ignores case and outer spaces: " An " becomes "an" and finds both "Ana" and
            // "Jan". A blank filter lets every row through.
            const QString needle = it.value().toString().trimmed().toLower();
            if (needle.isEmpty())
                continue;
            const QString key = it.name();
            std::vector<QJSValue> passed;
            passed.reserve(kept.size());
            for (const QJSValue &row : kept) {
                if (fieldText(row.property(key)).toLower().contains(needle))
                    passed.push_back(row);
            }
            kept.swap(passed);
        }
    }

    if (!sortKey.isEmpty() && direction != QLatin1String("none") && kept.size() > 1) {
        // Any direction other than "desc" and "none" sorts upwards.
        const int d = direction == QLatin1String("desc") ? -1 : 1;
        std::vector<SortValue> values(kept.size());
        std::vector<QJSValue> fields(kept.size());
        bool anyText = false;
        // Each sort field is read once up front, so the comparisons below run no script getters
        // and see the same value each time.
        for (size_t i = 0; i < kept.size(); ++i) {
            fields[i] = kept[i].property(sortKey);
            SortValue &v = values[i];
            v.number = fields[i].isNumber();
            if (v.number) {
                v.n = fields[i].toNumber();
            } else {
                v.text = fieldText(fields[i]);
                anyText = true;
            }
        }
        // A number meets a text as its script string form.
        if (anyText) {
            for (size_t i = 0; i < kept.size(); ++i) {
                if (values[i].number)
                    values[i].text = fields[i].toString();
            }
        }
        fields.clear();
        // The same collation as the script's localeCompare.
        QCollator collator;
        std::vector<quint32> order(kept.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = quint32(i);
        // Positions are sorted instead of rows, so a merge step moves a number and not a script
        // value.
        mergeSort(order, [&](quint32 a, quint32 b) {
            const SortValue &x = values[a];
            const SortValue &y = values[b];
            if (x.number && y.number) {
                // Not-a-number values go last in either direction.
                const bool xn = std::isnan(x.n), yn = std::isnan(y.n);
                // True only when x is a number and y is not-a-number, before the direction is
                // looked at: 3, NaN, 5 sorted down gives 5, 3, NaN.
                if (xn || yn)
                    return !xn && yn;
                return d > 0 ? x.n < y.n : y.n < x.n;
            }
            const int c = collator.compare(x.text, y.text);
            // Equal texts give false in both directions, so ties keep their incoming order when
            // sorting down too; reversing an upward sort would not do that.
            return d > 0 ? c < 0 : c > 0;
        });
        std::vector<QJSValue> sorted;
        sorted.reserve(kept.size());
        for (quint32 i : order)
            sorted.push_back(std::move(kept[i]));
        kept.swap(sorted);
    }

    QJSValue result = engine->newArray(quint32(kept.size()));
    for (quint32 i = 0; i < kept.size(); ++i)
        result.setProperty(i, kept[i]);
    return result;
}

void TableCache::setCompute(const QJSValue &compute)
{
    m_compute = compute;
    emit computeChanged();
    // Comes after the new function is stored, so a reader that answers valueChanged at once
    // computes with it.
    invalidate();
}

QJSValue TableCache::value()
{
    if (!m_valid) {
        // Set before the call, so that a function which reads this value while it runs gets the
        // unset value back and does not call itself without end.
        m_valid = true;
        m_value = m_compute.isCallable() ? m_compute.call() : QJSValue();
        // An error or any other result that is not an array is replaced by an empty list, so with
        // an engine the readers can count on an array.
        if (m_value.isError() || !m_value.isArray()) {
            QJSEngine *engine = qjsEngine(this);
            m_value = engine ? engine->newArray() : QJSValue();
        }
    }
    return m_value;
}

void TableCache::invalidate()
{
    // Only a value that was computed is announced as changed: three calls in a row with no read
    // between them emit one signal. A reader has to read the value again to hear of the next
    // change.
    const bool was = m_valid;
    m_valid = false;
    m_value = QJSValue();
    if (was)
        emit valueChanged();
}

// Gives 0 for a value that is not an object; the lookups take 0 as having no identity.
quintptr TableKeys::identity(const QJSValue &row)
{
    // V4's heap does not move objects: the heap address names the object while
    // the list holds it.
    if (const QV4::Object *object = QJSValuePrivate::asManagedType<QV4::Object>(&row))
        return quintptr(object->d());
    return 0;
}

namespace {

// Calls `visit(index, identity)` for every element of the array `rows`, with the
// heap address of the elements that are objects and 0 for the others. Reads the
// engine's values directly: a QJSValue per element costs more than the visit.
template<typename Visit>
void forEachRow(QJSEngine *engine, const QJSValue &rows, Visit visit)
{
    if (!engine || !rows.isArray())
        return;
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    QV4::ScopedObject list(scope, QJSValuePrivate::asReturnedValue(&rows));
    // One scoped value holds each element in turn, so the element stays alive during its visit and
    // the engine's stack does not grow with the list.
    QV4::ScopedValue row(scope);
    const qint64 count = list->getLength();
    for (qint64 i = 0; i < count; ++i) {
        row = list->get(uint(i));
        const QV4::Object *object = row->as<QV4::Object>();
        visit(i, object ? quintptr(object->d()) : quintptr(0));
    }
}

} // namespace

// Checked against the row list: an object that left it in place may have freed
// its address for another.
int TableKeys::indexOfRow(const QJSValue &row) const
{
    const quintptr id = identity(row);
    const int index = id ? m_byRow.value(id, -1) : -1;
    // If the row at index 3 was replaced in place, the old object still maps to 3, but the list
    // now holds another address there, so the answer is -1.
    return index >= 0 && identity(m_rows.property(quint32(index))) == id ? index : -1;
}

void TableKeys::bump()
{
    // Both reconcile and select end up here, so one number stands for changes of the keys and of
    // the selection.
    ++m_revision;
    emit revisionChanged();
}

// Gives each row its own key if no other row has the same one, else the key its object had last
// time, else a new one numbered from `next`. With `next` 0 and no earlier rows, the own keys a, b,
// b and none become a, __ky_row_0, __ky_row_1 and __ky_row_2. The returned number has to be passed
// to the next call, or new keys could repeat ones still in use. Without an engine nothing changes.
int TableKeys::reconcile(const QJSValue &rows, const QString &rowKey, int next)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return next;
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const bool isList = rows.isArray();
    // Something that is not a list is treated as an empty one, which clears the record below.
    QV4::ScopedObject list(scope, isList ? QJSValuePrivate::asReturnedValue(&rows) : v4->newArrayObject()->asReturnedValue());
    const qint64 count = list->getLength();
    QV4::ScopedString keyName(scope, v4->newIdentifier(rowKey));
    QV4::ScopedValue row(scope);
    QV4::ScopedValue field(scope);

    std::vector<QString> explicitKeys(static_cast<size_t>(count));
    std::vector<bool> hasExplicit(static_cast<size_t>(count), false);
    std::vector<quintptr> ids(static_cast<size_t>(count), 0);
    // Counts how often each own key occurs; all of them have to be counted before any key is given
    // out.
    QHash<QString, int> reserved;
    reserved.reserve(int(count));
    for (qint64 i = 0; i < count; ++i) {
        row = list->get(uint(i));
        const QV4::Object *object = row->as<QV4::Object>();
        if (!object)
            continue;
        ids[size_t(i)] = quintptr(object->d());
        field = object->get(keyName);
        // Null and undefined mean the row has no key of its own.
        if (field->isNullOrUndefined())
            continue;
        // Keys are compared as text, so a row with the number 7 and one with the text "7" share a
        // key, and neither keeps it.
        explicitKeys[size_t(i)] = field->toQString();
        hasExplicit[size_t(i)] = true;
        ++reserved[explicitKeys[size_t(i)]];
    }
    // A generated key the same object had before, first entry first; looked up
    // only when some row has no key of its own to keep.
    bool anyUnkeyed = false;
    for (qint64 i = 0; i < count && !anyUnkeyed; ++i)
        anyUnkeyed = !hasExplicit[size_t(i)] || reserved.value(explicitKeys[size_t(i)]) != 1;
    QHash<quintptr, int> kept;
    // An old key is carried over only if no row now names it as its own, whether it was generated
    // or once came from the row's field.
    for (size_t i = 0; anyUnkeyed && i < m_keys.size(); ++i) {
        if (m_ids[i] && !reserved.contains(m_keys[i]) && !kept.contains(m_ids[i]))
            kept.insert(m_ids[i], int(i));
    }

    std::vector<QString> keys(static_cast<size_t>(count));
    for (qint64 i = 0; i < count; ++i) {
        const size_t at = size_t(i);
        if (hasExplicit[at] && reserved.value(explicitKeys[at]) == 1) {
            keys[at] = explicitKeys[at];
        } else if (const auto found = kept.constFind(ids[at]); ids[at] && found != kept.cend()) {
            keys[at] = m_keys[size_t(found.value())];
        } else {
            // Skips numbers that some row uses as its own key: with `next` 4 and a row keyed
            // __ky_row_4, the new key is __ky_row_5 and `next` becomes 6.
            do {
                keys[at] = QStringLiteral("__ky_row_") + QString::number(next);
                ++next;
            } while (reserved.contains(keys[at]));
        }
    }
    // The old list is let go only now, because while it is held its objects keep the addresses
    // that were matched above.
    m_rows = isList ? rows : QJSValuePrivate::fromReturnedValue(list->asReturnedValue());
    // The list of identities is dropped here and built again when it is next asked for.
    m_identities = QJSValue();
    m_identitiesMade = false;
    m_keys.swap(keys);
    m_ids.swap(ids);
    m_byRow.clear();
    m_byKey.clear();
    m_byRow.reserve(int(count));
    m_byKey.reserve(int(count));
    // Where an object or a key occurs twice, the first position wins, so both maps lead to the
    // earliest row.
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_ids[i] && !m_byRow.contains(m_ids[i]))
            m_byRow.insert(m_ids[i], int(i));
        if (!m_byKey.contains(m_keys[i]))
            m_byKey.insert(m_keys[i], int(i));
    }
    // The signals come last, so a handler that looks up a key finds the lists and both maps in
    // step.
    bump();
    emit identitiesChanged();
    return next;
}

// Makes the list of row and key pairs on first request after a reconcile and hands out that same
// list until the next one.
QJSValue TableKeys::identities()
{
    if (m_identitiesMade)
        return m_identities;
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    m_identitiesMade = true;
    if (m_shape.isUndefined())
        m_shape = engine->evaluate(QStringLiteral("({ row: null, key: \"\" })"));
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    QV4::ScopedObject rows(scope, QJSValuePrivate::asReturnedValue(&m_rows));
    QV4::ScopedObject shape(scope, QJSValuePrivate::asReturnedValue(&m_shape));
    // Every entry is created with the shape of one sample literal. Its members sit in the order
    // they are written, row in slot 0 and key in slot 1, and the writes by number below depend on
    // that order.
    QV4::Scoped<QV4::InternalClass> layout(scope, shape->internalClass());
    const uint count = uint(m_keys.size());
    QV4::ScopedArrayObject identities(scope, v4->newArrayObject());
    // Room for all entries is taken at once, so filling the array does not have to grow it.
    identities->arrayReserve(count);
    identities->setArrayLengthUnchecked(count);
    QV4::ScopedObject entry(scope);
    QV4::ScopedValue row(scope);
    QV4::ScopedValue keyText(scope);
    for (uint i = 0; i < count; ++i) {
        row = rows->get(i);
        // Making the string and the entry can start a garbage collection; the scoped values keep
        // the new objects alive until the array holds them.
        keyText = v4->newString(m_keys[i]);
        entry = v4->newObject(layout->d());
        entry->setProperty(0, row);
        entry->setProperty(1, keyText);
        identities->arrayPut(i, entry);
    }
    m_identities = QJSValuePrivate::fromReturnedValue(identities->asReturnedValue());
    return m_identities;
}

// The list is the table's own record; a host that writes it changes only the list.
void TableKeys::setIdentities(const QJSValue &identities)
{
    m_identities = identities;
    // Marks the list as made, so that identities returns the written one and does not build its
    // own over it. The next reconcile drops it.
    m_identitiesMade = true;
    emit identitiesChanged();
}

QString TableKeys::keyOf(const QJSValue &row) const
{
    const int index = indexOfRow(row);
    return index < 0 ? QString() : m_keys[size_t(index)];
}

QJSValue TableKeys::rowForKey(const QString &key) const
{
    // An unknown key gives null, not undefined. A key that occurs twice gives its first row.
    const auto found = m_byKey.constFind(key);
    if (found == m_byKey.cend())
        return QJSValue(QJSValue::NullValue);
    return m_rows.property(quint32(found.value()));
}

bool TableKeys::hasKey(const QJSValue &key) const
{
    // Only texts count as keys: the number 7 is not found even where a row has the key "7".
    return key.isString() && m_byKey.contains(key.toString());
}

// Keeps the keys that belong to a row, in the order given and each one once: with rows a and b,
// the list b, x, b, 3 becomes b.
QJSValue TableKeys::known(const QJSValue &keys) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    const quint32 count = keys.isArray() ? keys.property(QStringLiteral("length")).toUInt() : 0;
    QSet<QString> seen;
    QJSValue result = engine->newArray();
    quint32 length = 0;
    for (quint32 i = 0; i < count; ++i) {
        const QJSValue key = keys.property(i);
        if (!key.isString())
            continue;
        const QString text = key.toString();
        if (seen.contains(text) || !m_byKey.contains(text))
            continue;
        seen.insert(text);
        result.setProperty(length++, text);
    }
    return result;
}

void TableKeys::select(const QJSValue &keys)
{
    // The new keys replace the old selection. Keys that no row has are kept too, so such a row
    // counts as selected once a later reconcile brings it in.
    m_selected.clear();
    const quint32 count = keys.isArray() ? keys.property(QStringLiteral("length")).toUInt() : 0;
    for (quint32 i = 0; i < count; ++i) {
        const QJSValue key = keys.property(i);
        if (key.isString())
            m_selected.insert(key.toString());
    }
    bump();
}

bool TableKeys::selectedRow(const QJSValue &row) const
{
    const int index = indexOfRow(row);
    return m_selected.contains(index < 0 ? QString() : m_keys[size_t(index)]);
}

int TableKeys::countSelected(const QJSValue &rows) const
{
    // With nothing selected there is no need to walk the rows.
    if (m_selected.isEmpty())
        return 0;
    int selected = 0;
    // Counts elements, not different rows, so a selected row that is listed twice counts twice.
    forEachRow(qjsEngine(this), rows, [&](qint64, quintptr id) {
        const int index = id ? m_byRow.value(id, -1) : -1;
        if (m_selected.contains(index < 0 ? QString() : m_keys[size_t(index)]))
            ++selected;
    });
    return selected;
}

QJSValue TableKeys::keysOf(const QJSValue &rows) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newArray();
    // Each element gets an entry, an empty text where the row is unknown, so position i in the
    // result belongs to position i in `rows`.
    forEachRow(engine, rows, [&](qint64 i, quintptr id) {
        const int index = id ? m_byRow.value(id, -1) : -1;
        result.setProperty(quint32(i), index < 0 ? QString() : m_keys[size_t(index)]);
    });
    return result;
}

QJSValue TableKeys::selectedRows() const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newArray();
    quint32 length = 0;
    // Walks the record and not the selection, so the rows come out in table order and selected
    // keys without a row are left out.
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_selected.contains(m_keys[i]))
            result.setProperty(length++, m_rows.property(quint32(i)));
    }
    return result;
}

TableViewport::~TableViewport()
{
    // The watched items hold a plain pointer to this object and would call into freed memory if it
    // stayed registered.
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
    // The signal reports only later changes, so the window the table is already in has to be taken
    // over by hand.
    followWindow(table ? table->window() : nullptr);
    // The chain of parents differs for the new table. This also updates the span when the window
    // stayed the same and followWindow returned early.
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
    disconnect(m_frames);
    m_window = window;
    // This signal comes on the GUI thread before the scene is synchronised for rendering, so a new
    // span can still reach the frame about to be drawn.
    if (window)
        m_frames = connect(window, &QQuickWindow::afterAnimating, this, &TableViewport::update);
    update();
}

void TableViewport::unwatch()
{
    // The flags have to be the same as in rewatch, since a listener is found by its pointer and
    // its flags together.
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
    // A view that is the table itself is left to the loop below, so it is not registered twice.
    if (m_view && m_view != m_table)
        watch(m_view);
    // Every parent is watched, because moving or resizing any of them can change what shows of the
    // table.
    for (QQuickItem *item = m_table; item; item = item->parentItem())
        watch(item);
    update();
}

void TableViewport::itemDestroyed(QQuickItem *item)
{
    // A destroyed item removes its listeners itself.
    m_watched.erase(std::remove(m_watched.begin(), m_watched.end(), item), m_watched.end());
    // The dying item is already off the list, so only the remaining ones are called. After this no
    // item is watched until rewatch runs again; the window's frames still lead to update.
    unwatch();
}

// Works out the visible span in the view's own coordinates. For a body 4000 high, scrolled by 1000
// inside a clip of 600 in a window of 800, top is 1000, bottom 1600 and extent 600. The extent is
// how much could show at most, so scrolling alone does not change it.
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
        // Each clipping parent can only narrow the span. The rectangle is mapped into the view
        // first, so positions and scales in between are accounted for.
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
        // Bottom is never above top: a body lying wholly below the window has a negative bottom,
        // and the span becomes 0 to 0.
        bottom = std::clamp<qreal>(bottom, top, height);
        extent = std::max<qreal>(0, extent);
        if (QQuickItem *parent = m_table->parentItem()) {
            // Mapped through the parent, so a transform on the table itself, such as a shift by
            // this offset, does not feed back into the result. At a ratio of 2, a y of 10.3 is
            // 20.6 device pixels, rounds to 21 and gives an offset of 0.2.
            const QPointF at = parent->mapToScene(m_table->position());
            const qreal ratio = window->effectiveDevicePixelRatio();
            snapX = std::round(at.x() * ratio) / ratio - at.x();
            snapY = std::round(at.y() * ratio) / ratio - at.y();
        }
    }
    // This runs on every frame, so each signal is sent only for a real change, and after both
    // values of a pair are stored.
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
