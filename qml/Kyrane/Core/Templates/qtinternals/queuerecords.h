#pragma once

#include "scriptvalues.h"

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QStringList>

// Engine internal: the upload's file records, made and copied through the
// engine's own object model on the layout of the first record. Through
// QJSValue each field costs a lookup by name and a persistent handle, about
// 5 µs a file; the script's copies, as the commit makes them, about 7 µs.
// Justified by bench_fileupload (10,000 files: the turn that makes the
// candidates and the commit's turn each from over 50 ms to a few). Written
// against Qt 6.4.2, which the build checks.
namespace QueueRecords {

// The fields of a queued file, in their order, and the place of its status.
inline const QStringList &fileFields()
{
    static const QStringList fields { QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("size"),
                                      QStringLiteral("type"), QStringLiteral("progress"), QStringLiteral("status"),
                                      QStringLiteral("message"), QStringLiteral("url") };
    return fields;
}
constexpr uint statusField = 5;

// Whether `ic` lays out a plain record whose own fields are exactly `names`,
// in that order, as writable, enumerable and configurable data: a copy on the
// same layout is then what an object literal of those fields would make.
inline bool plainLayout(QV4::ExecutionEngine *v4, QV4::Heap::InternalClass *ic, const QStringList &names)
{
    if (ic->vtable != QV4::Object::staticVTable() || ic->flags != 0 || ic->size != uint(names.size())
            || ic->prototype != v4->objectPrototype()->d())
        return false;
    for (uint i = 0; i < ic->size; ++i) {
        const QV4::PropertyAttributes attrs = ic->propertyData.at(i);
        if (!attrs.isData() || !attrs.isWritable() || !attrs.isEnumerable() || !attrs.isConfigurable()
                || ic->keyAt(i) != names.at(i))
            return false;
    }
    return true;
}

// A record of `ic`'s layout (checked by plainLayout) with no indexed entries.
inline QV4::Heap::Object *plainRecord(QV4::ExecutionEngine *v4, const QV4::Value &value,
                                      QHash<QV4::Heap::InternalClass *, bool> &layouts, const QStringList &names)
{
    QV4::Heap::Object *object = value.objectValue() ? value.objectValue()->d() : nullptr;
    if (!object || object->arrayData)
        return nullptr;
    QV4::Heap::InternalClass *ic = object->internalClass;
    auto known = layouts.find(ic);
    if (known == layouts.end())
        known = layouts.insert(ic, plainLayout(v4, ic, names));
    return *known ? object : nullptr;
}

// The record of a layout made from a script object literal of `names` (their values null).
inline QJSValue shape(QJSEngine *engine, const QStringList &names)
{
    QJSValue record = engine->newObject();
    for (const QString &name : names)
        record.setProperty(name, QJSValue(QJSValue::NullValue));
    return record;
}

// Makes the records of one batch: candidates { file, error } whose files
// have the file fields, in the order added.
class Candidates
{
public:
    Candidates(QJSEngine *engine, qsizetype count)
        : m_v4(engine->handle()), m_scope(m_v4),
          m_fileLayout(m_scope, layoutOf(engine, fileFields())),
          m_candidateLayout(m_scope, layoutOf(engine, { QStringLiteral("file"), QStringLiteral("error") })),
          m_list(m_scope, m_v4->newArrayObject()), m_file(m_scope), m_candidate(m_scope),
          m_fixed(m_scope.alloc(3))
    {
        m_list->arrayReserve(uint(count));
        m_fixed[0] = QV4::Value::fromInt32(-1);
        m_fixed[1] = QV4::Value::fromHeapObject(m_v4->newString(QStringLiteral("pending")));
        m_fixed[2] = QV4::Value::fromHeapObject(m_v4->newString(QString()));
    }

    // A pending file of no size yet, no progress and no message.
    void add(const QString &id, const QString &name, const QString &type, const QString &url)
    {
        m_file = m_v4->newObject(m_fileLayout->d());
        m_file->setProperty(0, QV4::Value::fromHeapObject(m_v4->newString(id)));
        m_file->setProperty(1, QV4::Value::fromHeapObject(m_v4->newString(name)));
        m_file->setProperty(2, m_fixed[0]);
        m_file->setProperty(3, QV4::Value::fromHeapObject(m_v4->newString(type)));
        m_file->setProperty(4, QV4::Value::fromInt32(0));
        m_file->setProperty(5, m_fixed[1]);
        m_file->setProperty(6, m_fixed[2]);
        m_file->setProperty(7, QV4::Value::fromHeapObject(m_v4->newString(url)));
        m_candidate = m_v4->newObject(m_candidateLayout->d());
        m_candidate->setProperty(0, m_file);
        m_candidate->setProperty(1, m_fixed[2]);
        m_list->push_back(m_candidate);
    }

    QJSValue result() const { return QJSValuePrivate::fromReturnedValue(m_list->asReturnedValue()); }

private:
    // Nothing is made between the layout's reading and its keeping.
    static QV4::Heap::InternalClass *layoutOf(QJSEngine *engine, const QStringList &names)
    {
        const QJSValue record = shape(engine, names);
        return QV4::Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&record)).objectValue()->internalClass();
    }

    QV4::ExecutionEngine *m_v4;
    QV4::Scope m_scope;
    QV4::Scoped<QV4::InternalClass> m_fileLayout;
    QV4::Scoped<QV4::InternalClass> m_candidateLayout;
    QV4::ScopedArrayObject m_list;
    QV4::ScopedObject m_file;
    QV4::ScopedObject m_candidate;
    QV4::Value *m_fixed;
};

// From candidate `from` of `candidates` on, appends to the arrays `working`
// and `added` a copy of each candidate's file with the status "ready", as
// long as the candidate plainly passes: a plain { file, error } with no
// error, its file a plain record of the file fields whose name is a text with
// an extension `limits.passes` already holds as true, the count under
// `limits.maxFiles` (when above 0) and the size, a number, not above
// `limits.maxSize` (when above 0). Returns the index of the first candidate
// it left to the script, or the length of `candidates`.
inline qint64 readyRun(QJSEngine *engine, const QJSValue &candidates, qint64 from, const QJSValue &limits,
                       const QJSValue &working, const QJSValue &added)
{
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    QV4::ScopedArrayObject list(scope, QJSValuePrivate::asReturnedValue(&candidates));
    QV4::ScopedArrayObject work(scope, QJSValuePrivate::asReturnedValue(&working));
    QV4::ScopedArrayObject add(scope, QJSValuePrivate::asReturnedValue(&added));
    QV4::ScopedObject bounds(scope, QJSValuePrivate::asReturnedValue(&limits));
    if (!list || !work || !add || !bounds)
        return from;
    // The candidates read in place: a plain array, every entry stored.
    const QV4::Heap::ArrayData *data = list->arrayData();
    const qint64 length = list->getLength();
    if (!data || data->type != QV4::Heap::ArrayData::Simple || data->attrs || data->values.size < length)
        return from;
    const auto *simple = static_cast<const QV4::Heap::SimpleArrayData *>(data);

    QV4::ScopedString key(scope, v4->newString(QStringLiteral("maxFiles")));
    QV4::ScopedValue value(scope, bounds->get(key));
    if (!value->isNumber())
        return from;
    const double maxFiles = value->asDouble();
    key = v4->newString(QStringLiteral("maxSize"));
    value = bounds->get(key);
    if (!value->isNumber())
        return from;
    const double maxSize = value->asDouble();
    key = v4->newString(QStringLiteral("passes"));
    QV4::ScopedObject passes(scope, bounds->get(key));
    if (!passes)
        return from;

    const QStringList candidateFields { QStringLiteral("file"), QStringLiteral("error") };
    QHash<QV4::Heap::InternalClass *, bool> layouts;
    QHash<QString, bool> passing;
    QV4::ScopedValue ready(scope, v4->newString(QStringLiteral("ready")));
    QV4::ScopedObject copy(scope);
    qint64 count = work->getLength();
    for (qint64 i = from; i < length; ++i) {
        const QV4::Value entry = simple->data(uint(i));
        QV4::Heap::Object *candidate = plainRecord(v4, entry, layouts, candidateFields);
        if (!candidate || candidate->propertyData(1)->toBoolean())
            return i;
        QV4::Heap::Object *file = plainRecord(v4, *candidate->propertyData(0), layouts, fileFields());
        if (!file || !file->propertyData(1)->isString())
            return i;
        // The extension as the script takes it; a name beyond ASCII is left to the script's lower case.
        const QString name = file->propertyData(1)->toQString();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        QString ext = dot < 0 ? QString() : name.mid(dot + 1);
        for (const QChar c : ext) {
            if (c.unicode() >= 0x80)
                return i;
        }
        ext = ext.toLower();
        auto known = passing.find(ext);
        if (known == passing.end()) {
            key = v4->newString(ext);
            value = passes->get(key);
            known = passing.insert(ext, value->isBoolean() && value->booleanValue());
        }
        if (!*known || (maxFiles > 0 && count >= maxFiles))
            return i;
        const QV4::Value *size = file->propertyData(2);
        if (maxSize > 0 && (!size->isNumber() || size->asDouble() > maxSize))
            return i;
        copy = v4->newObject(file->internalClass);
        for (uint field = 0; field < file->internalClass->size; ++field)
            copy->setProperty(field, field == statusField ? *ready : *file->propertyData(field));
        work->push_back(copy);
        add->push_back(copy);
        ++count;
    }
    return length;
}

// The index of the first file of `files` whose id is the text `id`, -1 when
// none; -2, with no answer, unless `files` is a plain array of plain file
// records and `id` a text, for the script's own search.
inline qint64 indexOfId(QJSEngine *engine, const QJSValue &files, const QJSValue &id)
{
    if (!id.isString())
        return -2;
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    QV4::ScopedArrayObject list(scope, QJSValuePrivate::asReturnedValue(&files));
    if (!list)
        return -2;
    const QV4::Heap::ArrayData *data = list->arrayData();
    const qint64 length = list->getLength();
    if (length == 0)
        return -1;
    if (!data || data->type != QV4::Heap::ArrayData::Simple || data->attrs || data->values.size < length)
        return -2;
    const auto *simple = static_cast<const QV4::Heap::SimpleArrayData *>(data);
    const QString wanted = id.toString();
    QHash<QV4::Heap::InternalClass *, bool> layouts;
    for (qint64 i = 0; i < length; ++i) {
        QV4::Heap::Object *file = plainRecord(v4, simple->data(uint(i)), layouts, fileFields());
        if (!file)
            return -2;
        const QV4::Value *fileId = file->propertyData(0);
        if (fileId->isString() && fileId->toQString() == wanted)
            return i;
    }
    return -1;
}

// Whether `list` is a plain array whose every entry is a plain script object
// (no array, function, proxy or wrapped Qt object): each is then a record.
inline bool plainObjects(const QJSValue &list)
{
    const QV4::Value value = QV4::Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&list));
    const QV4::ArrayObject *array = value.as<QV4::ArrayObject>();
    if (!array)
        return false;
    const qint64 length = array->getLength();
    if (length == 0)
        return true;
    const QV4::Heap::ArrayData *data = array->arrayData();
    if (!data || data->type != QV4::Heap::ArrayData::Simple || data->attrs || data->values.size < length)
        return false;
    const auto *simple = static_cast<const QV4::Heap::SimpleArrayData *>(data);
    for (qint64 i = 0; i < length; ++i) {
        const QV4::Object *entry = simple->data(uint(i)).objectValue();
        if (!entry || entry->vtable() != QV4::Object::staticVTable())
            return false;
    }
    return true;
}

} // namespace QueueRecords
