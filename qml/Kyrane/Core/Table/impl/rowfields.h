#pragma once

#include <QString>

#include <private/qv4arraydata_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4internalclass_p.h>
#include <private/qv4object_p.h>
#include <private/qv4runtime_p.h>
#include <private/qv4scopedvalue_p.h>
#include <private/qv4string_p.h>

#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>

// The elements of a script array, read from its storage where it is a plain
// list: the engine's own lookup costs a hundred instructions per element.
class RowList
{
public:
    RowList(QV4::Scope &scope, QV4::ReturnedValue array)
        : m_list(scope, array), m_count(m_list ? uint(std::min<qint64>(m_list->getLength(), UINT_MAX)) : 0)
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
            __builtin_prefetch(value->heapObject());
    }

private:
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

    QV4::ReturnedValue read(const QV4::Value &row)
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
        __builtin_prefetch(static_cast<const QV4::Heap::Object *>(base)->propertyData(m_index));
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

// The pieces of a script text in order, read where they lie. A text made by
// concatenation is a tree of pieces until something reads it whole; the
// engine then flattens it in place and counts the new text towards its next
// collection, which walks every value the host holds. `visit(chars, count)`.
template<typename Visit>
void forEachPiece(const QV4::Heap::String *text, Visit visit)
{
    struct Part
    {
        const QV4::Heap::String *text;
        int from;
        int count;
    };
    QVarLengthArray<Part, 32> parts;
    parts.append({ text, 0, text->length() });
    while (!parts.isEmpty()) {
        const Part part = parts.last();
        parts.removeLast();
        if (part.count <= 0 || !part.text)
            continue;
        if (part.text->subtype < QV4::Heap::String::StringType_AddedString) {
            visit(reinterpret_cast<const QChar *>(part.text->text().data()) + part.from, part.count);
            continue;
        }
        const auto *complex = static_cast<const QV4::Heap::ComplexString *>(part.text);
        if (part.text->subtype == QV4::Heap::String::StringType_SubString) {
            parts.append({ complex->left, complex->from + part.from, part.count });
            continue;
        }
        // The right piece goes first, so that the left one is read first.
        const int leftCount = complex->left->length();
        const int end = part.from + part.count;
        if (end > leftCount)
            parts.append({ complex->right, std::max(0, part.from - leftCount), end - std::max(part.from, leftCount) });
        if (part.from < leftCount)
            parts.append({ complex->left, part.from, std::min(end, leftCount) - part.from });
    }
}

// A script text as a QString, its pieces copied where it is still a
// concatenation; the script's own text left as it is.
inline QString textOf(const QV4::Heap::String *text)
{
    if (text->subtype < QV4::Heap::String::StringType_AddedString)
        return text->toQString();
    QString result(text->length(), Qt::Uninitialized);
    QChar *at = result.data();
    forEachPiece(text, [&](const QChar *chars, int count) {
        std::copy(chars, chars + count, at);
        at += count;
    });
    return result;
}

// The string form of a cell's value, as the script's String() gives it, with
// undefined and null as the empty text unless `named`. Nothing new is made
// on the script's heap for texts, numbers and booleans; a value whose
// conversion throws shows nothing.
inline QString valueText(QV4::ExecutionEngine *engine, const QV4::Value &value, bool named = false)
{
    if (value.isNullOrUndefined())
        return named ? value.toQStringNoThrow() : QString();
    if (const QV4::String *text = value.stringValue())
        return textOf(text->d());
    if (!value.isObject())
        return value.toQStringNoThrow();
    const QString result = value.toQString();
    if (engine->hasException) {
        engine->catchException();
        return QString();
    }
    return result;
}

// Strict equality (the script's ===) of field values, texts compared piece by
// piece so that comparing a hundred thousand of them flattens none. The text
// of the value compared against is kept while it stays the same.
class SameValue
{
public:
    explicit SameValue(QV4::Scope &scope) : m_left(scope), m_right(scope) { }

    bool operator()(const QV4::Value &x, const QV4::Value &y)
    {
        const QV4::String *a = x.stringValue();
        const QV4::String *b = a ? y.stringValue() : nullptr;
        if (!a || !b)
            return QV4::RuntimeHelpers::strictEqual(x, y);
        if (a->d() == b->d())
            return true;
        if (a->d()->length() != b->d()->length())
            return false;
        return m_left.read(*a) == m_right.read(*b);
    }

private:
    class Chars
    {
    public:
        explicit Chars(QV4::Scope &scope) : m_held(scope) { }

        QStringView read(const QV4::String &text)
        {
            const QV4::Heap::String *d = text.d();
            if (d->subtype < QV4::Heap::String::StringType_AddedString)
                return QStringView(d->text().data(), d->text().size);
            if (m_held->heapObject() != d) {
                // Held, so that a getter's collection cannot give its place to another text.
                m_held = text;
                m_chars.clear();
                forEachPiece(d, [&](const QChar *chars, int count) { m_chars.append(chars, count); });
            }
            return QStringView(m_chars.constData(), m_chars.size());
        }

    private:
        QV4::ScopedValue m_held;
        QVarLengthArray<QChar, 64> m_chars;
    };

    Chars m_left;
    Chars m_right;
};
