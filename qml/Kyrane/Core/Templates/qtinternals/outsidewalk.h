#pragma once

#include "outsidedata.h"
#include "scriptvalues.h"

#include <QVarLengthArray>
#include <cmath>
#include <cstring>
#include <limits>

// OutsideData (outsidedata.h) on the engine's own values. The engine of Qt 6.4
// turns a list into text by recursion with no guard: a list that holds itself,
// or one nested some thousands deep, ends the process, and a record whose
// getter or toString throws ends the caller with it. Here lists are walked
// natively with the path held and bounds on depth, entries and text, and any
// throw is caught. Engine internal for safety, not speed: Qt's public String()
// and QJSValue::toString() are the unguarded recursion (tst_outsidedata).
namespace OutsideData {

namespace detail {

struct Walk
{
    explicit Walk(QV4::ExecutionEngine *engine) : v4(engine) { }

    QV4::ExecutionEngine *v4;
    QVarLengthArray<const QV4::Heap::Base *, 16> path;
    qint64 entries = 0;

    bool onPath(const QV4::Object *o) const
    {
        for (const QV4::Heap::Base *seen : path) {
            if (seen == o->d())
                return true;
        }
        return false;
    }

    // Whether a throw is pending; it is taken, so the caller goes on.
    bool threw()
    {
        if (!v4->hasException)
            return false;
        v4->catchException();
        return true;
    }
};

// Whether `o`'s member `name` is Array.prototype's own, so the engine would
// join its entries; false also when reading the member threw.
inline bool usesArrayMember(Walk &w, const QV4::Object *o, QV4::String *name, bool *threw)
{
    QV4::Scope scope(w.v4);
    const QV4::ScopedValue own(scope, o->get(name));
    if (w.threw()) {
        *threw = true;
        return false;
    }
    const QV4::ScopedValue intrinsic(scope, w.v4->arrayPrototype()->get(name));
    return own->sameValue(intrinsic);
}

// A list whose text the engine makes by joining its entries: an array, or a
// proxy of one, that keeps Array.prototype's toString.
inline bool joinsEntries(Walk &w, const QV4::Object *o, bool *threw)
{
    const bool array = o->isArray();
    if (w.threw()) {
        *threw = true;
        return false;
    }
    return array && usesArrayMember(w, o, w.v4->id_toString(), threw);
}

// Opens list `o` for a walk: false when it is on the path already (a cycle),
// too deep, or longer than the entries left; `length` is its length.
inline bool enter(Walk &w, const QV4::Object *o, qint64 *length)
{
    if (w.path.size() >= maxDepth || w.onPath(o))
        return false;
    *length = o->getLength();
    if (w.threw() || *length < 0 || *length > maxEntries - w.entries)
        return false;
    w.entries += *length;
    w.path.append(o->d());
    return true;
}

inline bool appendText(Walk &w, const QV4::Value &value, QString *out, bool entry);

inline bool appendJoined(Walk &w, const QV4::Object *o, QString *out)
{
    qint64 length = 0;
    if (!enter(w, o, &length))
        return false;
    QV4::Scope scope(w.v4);
    QV4::ScopedValue item(scope);
    for (qint64 i = 0; i < length; ++i) {
        if (i > 0)
            out->append(QLatin1Char(','));
        item = o->get(uint(i));
        if (w.threw() || !appendText(w, item, out, true))
            return false;
    }
    w.path.removeLast();
    return true;
}

// String(value) appended, or an entry of a joined list (null and undefined
// as nothing). False where the engine would throw or could not finish.
inline bool appendText(Walk &w, const QV4::Value &value, QString *out, bool entry)
{
    if (value.isString()) {
        out->append(value.stringValue()->toQString());
    } else if (value.isNullOrUndefined()) {
        if (!entry)
            out->append(value.isNull() ? QStringLiteral("null") : QStringLiteral("undefined"));
    } else if (value.isSymbol()) {
        // String() names a symbol; a join of one throws.
        if (entry)
            return false;
        out->append(value.toQStringNoThrow());
    } else if (!value.isObject()) {
        out->append(value.toQStringNoThrow());
    } else {
        const QV4::Object *o = value.objectValue();
        bool threw = false;
        if (joinsEntries(w, o, &threw)) {
            if (!appendJoined(w, o, out))
                return false;
        } else if (threw) {
            return false;
        } else {
            QV4::Scope scope(w.v4);
            const QV4::ScopedValue primitive(scope, QV4::RuntimeHelpers::toPrimitive(value, QV4::STRING_HINT));
            if (w.threw() || primitive->isSymbol())
                return false;
            out->append(primitive->toQStringNoThrow());
        }
    }
    return out->size() <= maxText;
}

inline double numberOfText(const QString &text)
{
    return QV4::RuntimeHelpers::stringToNumber(text);
}

inline bool isProxy(const QV4::Object *o)
{
    return std::strcmp(o->vtable()->className, "ProxyObject") == 0;
}

// A record copied member by member: an object literal, JSON, a record with
// no prototype or a proxy of one. Dates, functions, wrapped Qt objects and
// the like are kept as they are.
inline bool isRecord(const QV4::Object *o)
{
    return o->vtable() == QV4::Object::staticVTable() || isProxy(o);
}

// `value` as plain data into `out`: lists and records copied (down to `depth`
// levels; deeper ones kept as they are while `keepDeeper`), anything else as
// it is. False where reading threw, a list holds itself or the bounds break.
inline bool copyPlain(Walk &w, const QV4::Value &value, QV4::Value *out, int depth, bool keepDeeper)
{
    *out = value;
    if (!value.isObject())
        return true;
    const QV4::Object *o = value.objectValue();
    const bool array = o->isArray();
    if (w.threw())
        return false;
    if (!array && !isRecord(o))
        return true;
    if (depth <= 0) {
        if (keepDeeper)
            return true;
        return false;
    }
    QV4::Scope scope(w.v4);
    QV4::ScopedValue item(scope);
    QV4::ScopedValue copied(scope);
    if (array) {
        qint64 length = 0;
        if (!enter(w, o, &length))
            return false;
        QV4::ScopedArrayObject list(scope, w.v4->newArrayObject());
        list->arrayReserve(uint(length));
        for (qint64 i = 0; i < length; ++i) {
            item = o->get(uint(i));
            if (w.threw() || !copyPlain(w, item, copied, depth - 1, keepDeeper))
                return false;
            list->arrayPut(uint(i), copied);
        }
        list->setArrayLengthUnchecked(uint(length));
        w.path.removeLast();
        *out = QV4::Value::fromReturnedValue(list.asReturnedValue());
        return true;
    }
    if (w.path.size() >= maxDepth || w.onPath(o))
        return false;
    w.path.append(o->d());
    QV4::ScopedObject record(scope, w.v4->newObject());
    QV4::ObjectIterator it(scope, o, QV4::ObjectIterator::EnumerableOnly);
    QV4::ScopedProperty property(scope);
    QV4::PropertyAttributes attributes;
    for (;;) {
        const QV4::PropertyKey key = it.next(property, &attributes);
        if (w.threw())
            return false;
        if (!key.isValid())
            break;
        if (++w.entries > maxEntries)
            return false;
        item = o->get(key);
        if (w.threw() || !copyPlain(w, item, copied, depth - 1, keepDeeper))
            return false;
        // Defined, not put: "__proto__" stays a member like any other.
        property->value = copied;
        record->defineOwnProperty(key, property, QV4::Attr_Data);
    }
    w.path.removeLast();
    *out = QV4::Value::fromReturnedValue(record.asReturnedValue());
    return true;
}

} // namespace detail

// The text String(value) gives, into `out`; false where the value has none
// that can be made safely (a list that holds itself or is nested too deep or
// too long, a throwing getter or toString, a record with no prototype).
inline bool text(QV4::ExecutionEngine *v4, const QV4::Value &value, QString *out)
{
    out->clear();
    if (value.isString()) {
        *out = value.stringValue()->toQString();
        return true;
    }
    if (!value.isObject() || !v4) {
        *out = value.toQStringNoThrow();
        return true;
    }
    detail::Walk walk(v4);
    if (detail::appendText(walk, value, out, false))
        return true;
    out->clear();
    return false;
}

// Number(value), NaN where the value has no number that can be made safely.
inline double number(QV4::ExecutionEngine *v4, const QV4::Value &value)
{
    if (value.isNumber())
        return value.toNumber();
    if (value.isSymbol())
        return std::numeric_limits<double>::quiet_NaN();
    if (!value.isObject())
        return value.toNumber();
    if (!v4)
        return std::numeric_limits<double>::quiet_NaN();
    detail::Walk walk(v4);
    const QV4::Object *o = value.objectValue();
    bool threw = false;
    if (detail::joinsEntries(walk, o, &threw)
            && detail::usesArrayMember(walk, o, v4->id_valueOf(), &threw)) {
        // valueOf gives the list itself, so Number() reads its text.
        QString joined;
        if (!detail::appendJoined(walk, o, &joined))
            return std::numeric_limits<double>::quiet_NaN();
        return detail::numberOfText(joined);
    }
    if (threw)
        return std::numeric_limits<double>::quiet_NaN();
    QV4::Scope scope(v4);
    const QV4::ScopedValue primitive(scope, QV4::RuntimeHelpers::toPrimitive(value, QV4::NUMBER_HINT));
    if (walk.threw() || primitive->isSymbol())
        return std::numeric_limits<double>::quiet_NaN();
    return primitive->toNumber();
}

// The length of a list, or of a record with a numeric length, when it is at
// most `max` (and `maxEntries`); -1 for anything else (text, a number, a
// function, a length past `max`, a throwing getter).
inline qint64 length(QV4::ExecutionEngine *v4, const QV4::Value &value, qint64 max)
{
    const QV4::Object *o = value.as<QV4::Object>();
    if (!o || o->isFunctionObject())
        return -1;
    detail::Walk walk(v4);
    QV4::Scope scope(v4);
    const QV4::ScopedValue lengthValue(scope, o->get(v4->id_length()));
    if (walk.threw() || !lengthValue->isNumber())
        return -1;
    const double length = std::floor(lengthValue->toNumber());
    return length >= 0 && length <= double(qMin(max, maxEntries)) ? qint64(length) : -1;
}

// The entries of what length() measures, as a new array; undefined where it
// gives -1 or reading an entry throws.
inline QV4::ReturnedValue list(QV4::ExecutionEngine *v4, const QV4::Value &value, qint64 max)
{
    const qint64 measured = length(v4, value, max);
    if (measured < 0)
        return QV4::Encode::undefined();
    const QV4::Object *o = value.as<QV4::Object>();
    detail::Walk walk(v4);
    QV4::Scope scope(v4);
    const uint count = uint(measured);
    QV4::ScopedArrayObject result(scope, v4->newArrayObject());
    result->arrayReserve(count);
    QV4::ScopedValue item(scope);
    for (uint i = 0; i < count; ++i) {
        item = o->get(i);
        if (walk.threw())
            return QV4::Encode::undefined();
        result->arrayPut(i, item);
    }
    result->setArrayLengthUnchecked(count);
    return result.asReturnedValue();
}

// The index of the first entry of `list` that is not the very value `kept`
// holds at that place, -1 where there is none; 0 where either is no array of
// plainly stored entries (a getter, a hole, a proxy), which only the script reads.
// The script's own comparison per entry made a keystroke over 10,000
// candidates a third slower (bench_dropdown).
inline qint64 firstChange(const QV4::Value &list, const QV4::Value &kept)
{
    const QV4::ArrayObject *a = list.as<QV4::ArrayObject>();
    const QV4::ArrayObject *b = kept.as<QV4::ArrayObject>();
    if (!a || !b)
        return 0;
    const qint64 count = a->getLength();
    if (count != b->getLength())
        return 0;
    if (count == 0)
        return -1;
    const QV4::Heap::ArrayData *da = a->arrayData();
    const QV4::Heap::ArrayData *db = b->arrayData();
    if (!da || !db || da->type != QV4::Heap::ArrayData::Simple || db->type != QV4::Heap::ArrayData::Simple
            || da->attrs || db->attrs || da->values.size < count || db->values.size < count)
        return 0;
    const auto *sa = static_cast<const QV4::Heap::SimpleArrayData *>(da);
    const auto *sb = static_cast<const QV4::Heap::SimpleArrayData *>(db);
    // Stored in one run each, the usual case: one comparison of the memory.
    // `kept` has no hole, so equal runs mean `list` has none either.
    if (sa->offset + count <= sa->values.alloc && sb->offset + count <= sb->values.alloc
            && std::memcmp(sa->values.values + sa->offset, sb->values.values + sb->offset,
                           size_t(count) * sizeof(QV4::Value)) == 0)
        return -1;
    for (uint i = 0; i < uint(count); ++i) {
        const QV4::Value &x = sa->data(i);
        if (x.isEmpty() || x.rawValue() != sb->data(i).rawValue())
            return i;
    }
    return -1;
}

// A copy of `value` as plain data (see detail::copyPlain), the whole of it
// within the bounds; undefined where it cannot be made. With a `depth`, only
// that many levels are copied and deeper values are kept as they are.
inline QV4::ReturnedValue plain(QV4::ExecutionEngine *v4, const QV4::Value &value, int depth = -1)
{
    detail::Walk walk(v4);
    QV4::Scope scope(v4);
    QV4::ScopedValue out(scope);
    const bool keepDeeper = depth >= 0;
    if (!detail::copyPlain(walk, value, out, keepDeeper ? depth : maxDepth + 1, keepDeeper))
        return QV4::Encode::undefined();
    return out->asReturnedValue();
}

} // namespace OutsideData
