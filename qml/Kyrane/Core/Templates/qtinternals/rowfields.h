#pragma once

#include <QString>

#include "outsidewalk.h"
#include "scriptvalues.h"

#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

// Asks the memory for the line at `address`. GCC 12 drops a __builtin_prefetch
// of an address read from a script value, so x86 asks in so many words.
inline void prefetchLine(const void *address)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#else
    __builtin_prefetch(address);
#endif
}

// Engine internal: how the table reads a host's rows where they lie (the
// array's storage, a field's slot by the row's layout). Justified by
// bench_table against the engine's generic reads, which Qt's public QJSValue
// path takes and more (callgrind, 100,000 rows: the layout slots save 6% of
// the sort and filter and 11% of the cells' refresh, the storage 5% and 4%,
// besides the prefetches). Written against Qt 6.4.2, which the build checks.

// The elements of a script array, read from its storage where it is a plain
// list: the engine's own lookup costs a hundred instructions per element. A
// list longer than any table holds (a sparse one of a billion) has no rows.
class RowList
{
public:
    RowList(QV4::Scope &scope, QV4::ReturnedValue array)
        : m_list(scope, array), m_count(m_list ? countOf(m_list->getLength()) : 0)
    {
        const QV4::Heap::ArrayData *data = m_list ? m_list->d()->arrayData.get() : nullptr;
        if (data && data->type == QV4::Heap::ArrayData::Simple && !data->attrs
            && m_list->vtable()->get == QV4::Object::staticVTable()->get)
            m_plain = static_cast<const QV4::Heap::SimpleArrayData *>(data);
    }

    uint count() const { return m_count; }

    // `present` tells a hole from an element that is undefined.
    QV4::ReturnedValue at(uint index, bool *present = nullptr) const
    {
        if (const QV4::Value *value = stored(index)) {
            if (present)
                *present = true;
            return value->asReturnedValue();
        }
        return m_list->get(index, present);
    }

    // The element at `index` where it sits in plain storage, else null; no
    // lookup, so nothing of the script runs.
    const QV4::Value *stored(uint index) const
    {
        if (!m_plain || m_plain != m_list->d()->arrayData.get() || index >= m_plain->values.size)
            return nullptr;
        const QV4::Value &value = m_plain->data(index);
        return value.isEmpty() ? nullptr : &value;
    }

    // Asks the memory for the row object at `index` before it is read: a pass
    // over 100,000 rows would otherwise wait for each one in turn.
    void prefetch(uint index) const
    {
        if (const QV4::Value *value = stored(index); value && value->isManaged())
            prefetchLine(value->heapObject());
    }

private:
    static uint countOf(qint64 length) { return length <= OutsideData::maxEntries ? uint(std::max<qint64>(length, 0)) : 0; }

    QV4::ScopedObject m_list;
    uint m_count;
    const QV4::Heap::SimpleArrayData *m_plain = nullptr;
};

// Reads one named field of many rows as the script's `row[name]` does. Rows made
// by one literal share a shape, so the field's slot is found once per shape, not
// once per row: a hash lookup per row is most of a pass over 100,000 of them.
class FieldReader
{
public:
    FieldReader(QV4::Scope &scope, const QV4::Value &name)
        : m_engine(scope.engine), m_key(scope, name.toPropertyKey(scope.engine)), m_shapeHeld(scope),
          m_object(scope)
    {
    }

    FieldReader(QV4::Scope &scope, const QString &name)
        : FieldReader(scope, QV4::ScopedValue(scope, scope.engine->newString(name)))
    {
    }

    // A getter that throws reads as undefined.
    QV4::ReturnedValue read(const QV4::Value &row)
    {
        const QV4::ReturnedValue value = readField(row);
        if (!m_engine->hasException)
            return value;
        m_engine->catchException();
        return QV4::Encode::undefined();
    }

    QV4::ReturnedValue readField(const QV4::Value &row)
    {
        if (row.isNullOrUndefined())
            return QV4::Encode::undefined();
        const QV4::Object *object = row.objectValue();
        if (!object) {
            m_object = row.toObject(m_engine);
            return m_object->get(m_key);
        }
        if (m_key->isArrayIndex())
            return object->get(m_key);
        if (object->internalClass() != m_shape)
            learn(object);
        switch (m_place) {
        case Place::Own:
            return object->getValueByIndex(m_index);
        case Place::Absent:
            return QV4::Encode::undefined();
        case Place::Asked:
            break;
        }
        return object->get(m_key);
    }

    // Asks the memory for the field of `row`, whose object is already at hand,
    // before it is read.
    void prefetch(const QV4::Value &row) const
    {
        if (m_place != Place::Own || !row.isManaged())
            return;
        const QV4::Heap::Base *base = row.heapObject();
        if (base->internalClass != m_shape)
            return;
        prefetchLine(static_cast<const QV4::Heap::Object *>(base)->propertyData(m_index));
    }

    // The field of `row` where it lies in one of the row's own slots, else
    // null; reads no more of the row than prefetch() does.
    const QV4::Value *slotOf(const QV4::Value &row) const
    {
        if (m_place != Place::Own || !row.isManaged())
            return nullptr;
        const QV4::Heap::Base *base = row.heapObject();
        if (base->internalClass != m_shape)
            return nullptr;
        return static_cast<const QV4::Heap::Object *>(base)->propertyData(m_index);
    }

private:
    enum class Place { Own, Absent, Asked };

    static bool ordinary(const QV4::Heap::InternalClass *shape)
    {
        return shape->vtable->get == QV4::Object::staticVTable()->get;
    }

    // Own data or accessor slots are read by index; a field no object on the
    // prototype chain has is undefined; anything else goes through the engine.
    void learn(const QV4::Object *object)
    {
        QV4::Heap::InternalClass *shape = object->internalClass();
        m_shape = shape;
        // Held on the engine's stack, so that a getter's collection cannot free the
        // shape and give its address to another while it is remembered.
        m_shapeHeld->setM(shape);
        m_place = Place::Asked;
        if (!ordinary(shape))
            return;
        const QV4::InternalClassEntry entry = shape->find(m_key);
        if (entry.isValid()) {
            m_place = Place::Own;
            m_index = entry.index;
            return;
        }
        for (QV4::Heap::Object *proto = shape->prototype; proto; proto = proto->internalClass->prototype) {
            if (!ordinary(proto->internalClass) || proto->internalClass->find(m_key).isValid())
                return;
        }
        m_place = Place::Absent;
    }

    QV4::ExecutionEngine *m_engine;
    QV4::ScopedPropertyKey m_key;
    QV4::ScopedValue m_shapeHeld;
    QV4::ScopedObject m_object;
    QV4::Heap::InternalClass *m_shape = nullptr;
    Place m_place = Place::Asked;
    uint m_index = 0;
};

// What a span hint of a row means: its number value rounded down, 1 when there
// is none or it is no number.
inline double spanHint(const QV4::Value &value)
{
    if (value.isUndefined())
        return 1;
    const double n = value.toNumber();
    return std::isnan(n) ? 1 : std::floor(n);
}

// The string form of a cell's value, as the script's String() gives it, with
// undefined and null as the empty text unless `named`. Nothing new is made
// on the script's heap for texts, numbers and booleans; a value with no safe
// text (a conversion that throws, a list that holds itself) shows nothing.
inline QString valueText(QV4::ExecutionEngine *engine, const QV4::Value &value, bool named = false)
{
    if (value.isNullOrUndefined())
        return named ? value.toQStringNoThrow() : QString();
    if (const QV4::String *text = value.stringValue())
        return text->toQString();
    if (!value.isObject())
        return value.toQStringNoThrow();
    QString result;
    return OutsideData::text(engine, value, &result) ? result : QString();
}

// Strict equality (the script's ===) of field values.
inline bool sameValue(const QV4::Value &x, const QV4::Value &y)
{
    return QV4::RuntimeHelpers::strictEqual(x, y);
}
