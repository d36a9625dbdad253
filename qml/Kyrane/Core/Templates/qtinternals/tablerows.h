#pragma once

#include "rowfields.h"

#include <QJSEngine>
#include <QJSValue>

#include <vector>

// Engine internal: the table's passes over a host's rows (table/), in plain
// terms: a row by its place in the host's list, a field by name, the values
// read as texts, numbers, identities or span hints. How they are read is
// rowfields.h's (the list's storage, a field's slot by the row's layout),
// which bench_table justifies against Qt's public QJSValue path (callgrind,
// 100,000 rows: the layout slots save 6% of the sort and filter and 11% of the
// cells' refresh, the storage 5% and 4%, besides the prefetches). The lists
// handed back are made in the engine's storage at their full length at once:
// a script slice, or QJSValue::setProperty, grows them step by step. Written
// against Qt 6.4.2, which the build checks.
namespace TableRowsRead {

// The object a row is, by address (the engine's heap does not move objects,
// so the address names the object while the list holds it), 0 for anything
// that is no object.
inline quintptr identity(const QV4::Value &row)
{
    const QV4::Object *object = row.as<QV4::Object>();
    return object ? quintptr(object->d()) : 0;
}

inline quintptr identity(const QJSValue &row)
{
    const QV4::Object *object = QJSValuePrivate::asManagedType<QV4::Object>(&row);
    return object ? quintptr(object->d()) : 0;
}

// The script's String(n) of a number.
inline QString numberText(double n)
{
    return QV4::Value::fromDouble(n).toQString();
}

class RowField;
class ShownField;

// A host's list of rows (anything but an array is an empty one), with one row
// taken at a time. Lives on the stack for one pass; the fields read from it
// are made after it.
class Rows
{
public:
    Rows(QJSEngine *engine, const QJSValue &rows)
        : m_scope(engine->handle()),
          m_array(m_scope, rows.isArray() ? QJSValuePrivate::asReturnedValue(&rows)
                                          : m_scope.engine->newArrayObject()->asReturnedValue()),
          m_list(m_scope, m_array->asReturnedValue()), m_row(m_scope)
    {
    }

    uint count() const { return m_list.count(); }

    // Takes the row at `place` (an element or a hole, as undefined) as the one
    // the fields read.
    void take(uint place) { m_row = m_list.at(place); }

    // The row taken: its identity, whether it is a record (an object that is no
    // function), and itself.
    quintptr identity() const { return TableRowsRead::identity(m_row); }
    bool isRecord() const { return m_row->as<QV4::Object>() && !m_row->isFunctionObject(); }
    QJSValue row() const { return QJSValuePrivate::fromReturnedValue(m_row->asReturnedValue()); }

    // Asks the memory for the row at `place` before it is read.
    void prefetch(uint place) const { m_list.prefetch(place); }

    // A new array of the rows at `kept`, or of every row in place (holes and
    // all) when `kept` is null.
    QJSValue array(const std::vector<quint32> *kept) const
    {
        QV4::Scope scope(m_scope.engine);
        QV4::ScopedValue row(scope);
        QV4::ScopedArrayObject result(scope, scope.engine->newArrayObject());
        const uint length = kept ? uint(kept->size()) : m_list.count();
        result->arrayReserve(length);
        result->setArrayLengthUnchecked(length);
        for (uint i = 0; i < length; ++i) {
            bool present = true;
            row = kept ? m_list.at((*kept)[i]) : m_list.at(i, &present);
            result->arrayPut(i, present ? static_cast<const QV4::Value &>(row) : QV4::Value::emptyValue());
        }
        return QJSValuePrivate::fromReturnedValue(result->asReturnedValue());
    }

    // The list itself (the empty one made for what was no array).
    QJSValue list() const { return QJSValuePrivate::fromReturnedValue(m_array->asReturnedValue()); }

    // The text a cell shows for `value` as String() gives it (a value with no
    // safe text empty), undefined and null included.
    QString namedText(const QJSValue &value) const
    {
        QV4::Scope scope(m_scope.engine);
        const QV4::ScopedValue held(scope, QJSValuePrivate::convertToReturnedValue(scope.engine, value));
        return valueText(scope.engine, held, true);
    }

    // Entries { row, key } on the layout of `shape`, one per row up to `count`,
    // the key of each given by `keyText(place)`.
    template<typename KeyText>
    QJSValue keyedEntries(const QJSValue &shape, uint count, KeyText keyText)
    {
        QV4::ExecutionEngine *v4 = m_scope.engine;
        QV4::Scope scope(v4);
        QV4::ScopedObject shapeObject(scope, QJSValuePrivate::asReturnedValue(&shape));
        QV4::Scoped<QV4::InternalClass> layout(scope, shapeObject->internalClass());
        QV4::ScopedArrayObject entries(scope, v4->newArrayObject());
        entries->arrayReserve(count);
        entries->setArrayLengthUnchecked(count);
        QV4::ScopedObject entry(scope);
        QV4::ScopedValue row(scope);
        QV4::ScopedValue key(scope);
        for (uint i = 0; i < count; ++i) {
            row = m_list.at(i);
            key = v4->newString(keyText(i));
            entry = v4->newObject(layout->d());
            entry->setProperty(0, row);
            entry->setProperty(1, key);
            entries->arrayPut(i, entry);
        }
        return QJSValuePrivate::fromReturnedValue(entries->asReturnedValue());
    }

private:
    friend class RowField;
    friend class ShownField;

    QV4::Scope m_scope;
    QV4::ScopedValue m_array;
    const RowList m_list;
    QV4::ScopedValue m_row;
};

// One field of the rows of a Rows, read as the script's `row[name]` does (a
// getter that throws reads as undefined) from the row taken.
class RowField
{
public:
    RowField(Rows &rows, const QString &name) : m_rows(rows), m_reader(rows.m_scope, name), m_value(rows.m_scope) { }

    RowField(Rows &rows, const QJSValue &name)
        : m_rows(rows),
          m_reader(rows.m_scope,
                   QV4::ScopedValue(rows.m_scope, QJSValuePrivate::convertToReturnedValue(rows.m_scope.engine, name))),
          m_value(rows.m_scope)
    {
    }

    void read() { m_value = m_reader.read(m_rows.m_row); }

    // Asks the memory for the field of the row at `place`, when it is at hand.
    void prefetch(uint place) const
    {
        if (const QV4::Value *later = m_rows.m_list.stored(place))
            m_reader.prefetch(*later);
    }

    // The value read: whether it is null or undefined, a number; its number,
    // its text as a cell shows it (undefined and null empty, a value with no
    // safe text empty), its String() text (false where it has none), what it
    // means as a span hint, and itself.
    bool isMissing() const { return m_value->isNullOrUndefined(); }
    bool isNumber() const { return m_value->isNumber(); }
    double number() const { return m_value->toNumber(); }
    QString shownText() const { return valueText(m_rows.m_scope.engine, m_value); }
    bool text(QString *out) const { return OutsideData::text(m_rows.m_scope.engine, m_value, out); }
    double hint() const { return spanHint(m_value); }
    QJSValue value() const { return QJSValuePrivate::fromReturnedValue(m_value->asReturnedValue()); }

private:
    friend class ShownField;

    Rows &m_rows;
    FieldReader m_reader;
    QV4::ScopedValue m_value;
};

// The values of one field of the shown rows, by shown row (the row at place
// `kept[r]` of the host's list, or at r without `kept`), compared by the
// script's strict equality: a value is held, and later rows are compared with
// it. Lives on the stack for one pass.
class ShownField
{
public:
    ShownField(QJSEngine *engine, const QJSValue &rows, const std::vector<quint32> *kept, const QJSValue &key)
        : m_rows(engine, rows), m_kept(kept), m_field(m_rows, key), m_held(m_rows.m_scope)
    {
    }

    // Holds the value of shown row r.
    void hold(qint64 r)
    {
        read(r);
        m_held = m_field.m_value;
    }

    // Whether shown row r's value is the one held.
    bool holds(qint64 r)
    {
        read(r);
        return sameValue(m_field.m_value, m_held);
    }

    // Holds the value holds() read last.
    void holdLast() { m_held = m_field.m_value; }

    // A pass over many rows waits on the memory for each row, its field and
    // the value there in turn: each is asked for a few rows ahead of `r`, once
    // the one before it has come.
    void ask(qint64 r, qint64 stop)
    {
        const RowList &source = m_rows.m_list;
        if (r + 32 < stop)
            source.prefetch(placeOf(r + 32));
        if (r + 24 < stop) {
            if (const QV4::Value *later = source.stored(placeOf(r + 24)))
                m_field.m_reader.prefetch(*later);
        }
        if (r + 16 < stop) {
            const QV4::Value *later = source.stored(placeOf(r + 16));
            const QV4::Value *found = later ? m_field.m_reader.slotOf(*later) : nullptr;
            if (found && found->isManaged())
                prefetchLine(found->heapObject());
        }
    }

private:
    quint32 placeOf(qint64 r) const { return m_kept ? (*m_kept)[size_t(r)] : quint32(r); }

    void read(qint64 r)
    {
        m_rows.take(placeOf(r));
        m_field.read();
    }

    Rows m_rows;
    const std::vector<quint32> *m_kept;
    RowField m_field;
    QV4::ScopedValue m_held;
};

// A new array of `count` texts, set by index.
class TextList
{
public:
    TextList(QJSEngine *engine, uint count)
        : m_scope(engine->handle()), m_list(m_scope, m_scope.engine->newArrayObject()), m_text(m_scope)
    {
        m_list->arrayReserve(count);
        m_list->setArrayLengthUnchecked(count);
    }

    void set(uint index, const QString &text)
    {
        m_text = m_scope.engine->newString(text);
        m_list->arrayPut(index, m_text);
    }

    QJSValue list() const { return QJSValuePrivate::fromReturnedValue(m_list->asReturnedValue()); }

private:
    QV4::Scope m_scope;
    QV4::ScopedArrayObject m_list;
    QV4::ScopedValue m_text;
};

// A new array of `lists.size()` arrays of numbers, an empty one left a hole.
inline QJSValue numberLists(QJSEngine *engine, const std::vector<std::vector<double>> &lists)
{
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    QV4::ScopedArrayObject result(scope, v4->newArrayObject());
    QV4::ScopedArrayObject flat(scope);
    for (size_t c = 0; c < lists.size(); ++c) {
        const std::vector<double> &numbers = lists[c];
        if (numbers.empty())
            continue;
        flat = v4->newArrayObject();
        flat->arrayReserve(uint(numbers.size()));
        uint at = 0;
        for (const double n : numbers)
            flat->arrayPut(at++, QV4::Value::fromDouble(n));
        flat->setArrayLengthUnchecked(at);
        result->put(uint(c), flat);
    }
    result->setArrayLength(uint(lists.size()));
    return QJSValuePrivate::fromReturnedValue(result->asReturnedValue());
}

} // namespace TableRowsRead
