#pragma once

#include "scriptvalues.h"

#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

// Engine internal: how the tree model reads a host's records where they lie.
// A field is read from the record's own slot, found once per record layout; a
// label the script joined is read piece by piece, not flattened; a list's
// entries are read from its plain storage. Justified by bench_tree against
// the engine's generic reads, which the public QJSValue path takes and more
// (callgrind, 100,000 nodes: the model's work 4.6 times fewer instructions,
// of which the labels read in pieces 26%). Written against Qt 6.4.2, which
// the build checks.
namespace TreeFields {

using namespace QV4;

// The fields the passes and the rows read, by name, and read from a plain record's
// own slot: the slots are found once per record layout (a model has a few), and a
// field that no layout holds is undefined as long as the prototype does not hold it.
enum class Field {
    Value, Label, Children, Expanded, Appendable, Checked, Indeterminate, Disabled, Clickable, Editable, Fixed,
    Removable, AppendPlaceholder, TagMessage, TagVariant, Icon
};
constexpr int fieldCount = 16;
constexpr const char *fieldNames[fieldCount] = {
    "value", "label", "children", "expanded", "appendable", "checked", "indeterminate", "disabled", "clickable",
    "editable", "fixed", "removable", "appendPlaceholder", "tagMessage", "tagVariant", "icon"
};
// Past this length a list is the script's, which reads it by the entries it holds:
// no model is that long at one level, and a length alone costs nothing to give.
constexpr qint64 longest = 1048576;

// Whether a record can stand as a row: every field a row reads can be read (no
// getter throws).
enum class Readable { Yes, No };

class Names
{
public:
    Names(Scope &scope, ExecutionEngine *v4) : v4(v4), prototype(v4->objectPrototype()->d())
    {
        bool found = false;
        for (int i = 0; i < fieldCount; ++i) {
            storage[size_t(i)].emplace(scope, v4->newIdentifier(QLatin1String(fieldNames[i])));
            names[size_t(i)] = *storage[size_t(i)];
            bool has = false;
            v4->objectPrototype()->get(names[size_t(i)], &has);
            found = found || has;
        }
        direct = !found;
    }

    String *name(Field field) const { return names[size_t(field)]; }

    // The field; undefined, with `threw` set, when its getter throws. The read from
    // the record's own slot is made in place: a pass makes several per record.
    Q_ALWAYS_INLINE ReturnedValue read(const Object *record, Field field)
    {
        if (const Layout *layout = directLayout(record)) {
            const int slot = layout->places[int(field)];
            if (slot >= 0)
                return record->propertyData(uint(slot))->asReturnedValue();
            if (slot == Absent)
                return Encode::undefined();
        }
        return readThrough(record, field);
    }

    Q_NEVER_INLINE ReturnedValue readThrough(const Object *record, Field field)
    {
        Scope scope(v4);
        ScopedValue result(scope, record->get(name(field)));
        if (v4->hasException) {
            v4->catchException();
            threw = true;
            return Encode::undefined();
        }
        return result->asReturnedValue();
    }

    Readable readable(const Object *record)
    {
        const Layout *layout = directLayout(record);
        if (layout && !layout->accessors)
            return Readable::Yes;
        Scope scope(v4);
        ScopedValue field(scope);
        for (int i = 0; i < fieldCount; ++i) {
            threw = false;
            field = read(record, Field(i));
            if (threw)
                return Readable::No;
        }
        return Readable::Yes;
    }

    // Whether the record is a plain object whose fields are its own plain data.
    bool plain(const Object *record)
    {
        const Layout *layout = directLayout(record);
        return layout && !layout->accessors;
    }

    bool threw = false;

private:
    static constexpr int Absent = -1;
    static constexpr int Accessor = -2;

    struct Layout
    {
        Heap::InternalClass *layout = nullptr;
        int places[fieldCount];
        bool accessors = false;
    };

    // The record's layout when its fields can be read from its own slots: a plain
    // object whose prototype holds none of the fields.
    Q_ALWAYS_INLINE const Layout *directLayout(const Object *record)
    {
        const Heap::Object *heap = record->d();
        if (heap->vtable() != Object::staticVTable())
            return nullptr;
        const Heap::Object *proto = heap->internalClass->prototype;
        if (!(proto == nullptr || (direct && proto == prototype)))
            return nullptr;
        return &layoutOf(heap->internalClass);
    }

    Q_ALWAYS_INLINE const Layout &layoutOf(Heap::InternalClass *layout)
    {
        if (last && last->layout == layout)
            return *last;
        return otherLayout(layout);
    }

    Q_NEVER_INLINE const Layout &otherLayout(Heap::InternalClass *layout)
    {
        for (const Layout &known : layouts) {
            if (known.layout == layout) {
                last = &known;
                return known;
            }
        }
        Layout &made = layouts[next];
        next = (next + 1) % int(layouts.size());
        made.layout = layout;
        made.accessors = false;
        last = &made;
        for (int i = 0; i < fieldCount; ++i) {
            const PropertyHash::Entry *entry = layout->findEntry(names[size_t(i)]->toPropertyKey());
            made.places[i] = !entry ? Absent
                    : layout->propertyData.at(entry->index).isData() ? int(entry->index) : Accessor;
            made.accessors = made.accessors || made.places[i] == Accessor;
        }
        return made;
    }

    ExecutionEngine *v4;
    Heap::Object *prototype;
    bool direct = false;
    std::array<std::optional<ScopedString>, fieldCount> storage;
    std::array<String *, fieldCount> names;
    std::array<Layout, 8> layouts;
    const Layout *last = nullptr;
    int next = 0;
};

enum class Kind { Other, Record, Unsure };

inline bool isUnsure(const Object *object)
{
    const quint8 type = object->internalClass()->vtable->type;
    return type == Managed::Type_ProxyObject || type == Managed::Type_V4Sequence;
}

// A record is an object that is no function, as `typeof` tells it; a proxy could
// run script on every read.
inline Kind kindOf(const Value &value)
{
    const Object *object = value.as<Object>();
    if (!object)
        return Kind::Other;
    if (isUnsure(object))
        return Kind::Unsure;
    return object->as<FunctionObject>() ? Kind::Other : Kind::Record;
}

// The record's children when they are a list (empty or not); Unsure for a proxy.
Q_ALWAYS_INLINE Kind childList(const Object *record, Names &names, Value *out)
{
    *out = names.read(record, Field::Children);
    const Object *object = out->as<Object>();
    if (!object)
        return Kind::Other;
    if (isUnsure(object))
        return Kind::Unsure;
    return object->isArrayObject() ? Kind::Record : Kind::Other;
}

// The text of a script string, read without flattening it: a label the script made
// by joining strings is a tree of parts, which the engine joins into a new string on
// its first read and leaves the parts to the collector. Over a model of 100,000
// labels that was most of a search's first key.
class TextReader
{
public:
    // Valid until the next read.
    QStringView read(const Heap::String *string)
    {
        if (string->subtype < Heap::String::StringType_AddedString)
            return QStringView(string->text().data(), string->text().size);
        const int length = string->length();
        buffer.resize(length);
        char16_t *out = buffer.data();
        work.clear();
        const Heap::String *part = string;
        for (;;) {
            // Down the left edge, the right parts kept for later: a label joined
            // piece by piece is a tree that leans left.
            while (part->subtype == Heap::String::StringType_AddedString) {
                const auto *joined = static_cast<const Heap::ComplexString *>(part);
                work.push_back(joined->right);
                part = joined->left;
            }
            if (part->subtype == Heap::String::StringType_SubString) {
                const auto *slice = static_cast<const Heap::ComplexString *>(part);
                const QString whole = slice->left->toQString();
                std::memcpy(out, whole.constData() + slice->from, size_t(slice->len) * sizeof(char16_t));
                out += slice->len;
            } else {
                const char16_t *from = reinterpret_cast<const char16_t *>(part->text().data());
                const int size = part->text().size;
                for (int i = 0; i < size; ++i)
                    out[i] = from[i];
                out += size;
            }
            if (work.empty())
                break;
            part = work.back();
            work.pop_back();
        }
        return QStringView(buffer.data(), length);
    }

private:
    QVarLengthArray<char16_t, 256> buffer;
    std::vector<const Heap::String *> work;
};

// The entry of a list at `i`: read from the list's own values when it holds them
// plainly, else through the engine (a hole, a getter, a sparse list).
inline ReturnedValue elementAt(const Object *list, uint i)
{
    const Heap::ArrayData *data = list->d()->arrayData;
    if (data && data->type == Heap::ArrayData::Simple && !data->attrs && i < data->values.size) {
        const Value &value = static_cast<const Heap::SimpleArrayData *>(data)->data(i);
        if (!value.isEmpty())
            return value.asReturnedValue();
    }
    return list->get(i);
}

} // namespace TreeFields
