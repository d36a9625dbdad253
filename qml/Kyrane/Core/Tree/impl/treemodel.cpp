/*
 * Walks tree models held as JavaScript records straight on the engine's V4 values, for two jobs:
 * flattening a model into row entries and setting the check state of a record. `rows` runs
 * RowWalk, which marks or counts first, reserves room and then gathers; `withChecked` runs
 * CheckWalk, which replaces the record found and then settles the states of the parents. Both
 * walks read fields through Names and share one way out: what they cannot handle sets `failed`,
 * the walk unwinds, and the caller gets undefined. The walks do not write to the given model;
 * changed lists and records are copies.
 */
#include "treemodel.h"

#include <QJSEngine>
#include <private/qjsvalue_p.h>
#include <private/qv4arraydata_p.h>
#include <private/qv4arrayobject_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4functionobject_p.h>
#include <private/qv4object_p.h>
#include <private/qv4runtime_p.h>
#include <private/qv4scopedvalue_p.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace QV4;

namespace {

// Deeper than any real tree; a model that goes on (children that hold an ancestor)
// is left to the script, which reports it.
constexpr int deepest = 256;

// The fields the passes read, by name, and read from a plain record's own slot: the
// slots are found once per record layout (a model has a few), and a field that no
// layout holds is undefined as long as Object.prototype does not hold it either.
enum class Field { Value, Label, Children, Expanded, Appendable, Checked, Indeterminate };

// Holds the interned field names and the slots found for each layout. The strings live in the
// caller's scope, which keeps them from being collected, so a Names must not outlive that scope.
class Names
{
public:
    ScopedString value;
    ScopedString label;
    ScopedString children;
    ScopedString expanded;
    ScopedString appendable;
    ScopedString checked;
    ScopedString indeterminate;

    Names(Scope &scope, ExecutionEngine *v4)
        : value(scope, v4->newIdentifier(QStringLiteral("value"))),
          label(scope, v4->newIdentifier(QStringLiteral("label"))),
          children(scope, v4->newIdentifier(QStringLiteral("children"))),
          expanded(scope, v4->newIdentifier(QStringLiteral("expanded"))),
          appendable(scope, v4->newIdentifier(QStringLiteral("appendable"))),
          checked(scope, v4->newIdentifier(QStringLiteral("checked"))),
          indeterminate(scope, v4->newIdentifier(QStringLiteral("indeterminate"))),
          prototype(v4->objectPrototype()->d())
    {
        // The order must be that of Field, whose values index this array and the places of a
        // Layout.
        names = { value, label, children, expanded, appendable, checked, indeterminate };
        // One of these names on Object.prototype would make a missing field inherit a value, so a
        // single hit turns the shortcut off for all fields.
        bool found = false;
        for (String *name : names) {
            bool has = false;
            v4->objectPrototype()->get(name, &has);
            found = found || has;
        }
        direct = !found;
    }

    ReturnedValue read(const Object *record, Field field)
    {
        // The shortcut holds for plain objects directly under Object.prototype: a data slot is
        // read in place and an absent field is undefined. An accessor, another prototype or
        // another class goes on to the full lookup, which also runs getters.
        const Heap::Object *heap = record->d();
        if (direct && heap->vtable() == Object::staticVTable() && heap->internalClass->prototype == prototype) {
            const int slot = layoutOf(heap->internalClass).places[int(field)];
            if (slot >= 0)
                return record->propertyData(uint(slot))->asReturnedValue();
            if (slot == Absent)
                return Encode::undefined();
        }
        return record->get(names[size_t(field)]);
    }

private:
    static constexpr int Absent = -1;
    static constexpr int Accessor = -2;
    static constexpr int count = 7;

    struct Layout
    {
        Heap::InternalClass *layout = nullptr;
        int places[count];
    };

    // Tries the layout used last, then the known ones, and only then searches the names. The
    // places for a layout of value, label and children in that order are 0, 1, 2 and four times
    // -1.
    const Layout &layoutOf(Heap::InternalClass *layout)
    {
        if (last && last->layout == layout)
            return *last;
        for (const Layout &known : layouts) {
            if (known.layout == layout) {
                last = &known;
                return known;
            }
        }
        Layout &made = layouts[next];
        next = (next + 1) % int(layouts.size());
        made.layout = layout;
        last = &made;
        for (int i = 0; i < count; ++i) {
            const PropertyHash::Entry *entry = layout->findEntry(names[size_t(i)]->toPropertyKey());
            made.places[i] = !entry ? Absent
                    : layout->propertyData.at(entry->index).isData() ? int(entry->index) : Accessor;
        }
        return made;
    }

    Heap::Object *prototype;
    bool direct = false;
    std::array<String *, count> names;
    std::array<Layout, 8> layouts;
    const Layout *last = nullptr;
    int next = 0;
};

// Record means a usable record from kindOf and a usable list from childList; Unsure is an object
// whose reads may not be plain.
enum class Kind { Other, Record, Unsure };

// Reading such an object can do more than fetch a stored value: a proxy calls its traps and a
// sequence stands for a C++ container.
bool isUnsure(const Object *object)
{
    const quint8 type = object->internalClass()->vtable->type;
    return type == Managed::Type_ProxyObject || type == Managed::Type_V4Sequence;
}

// A record is an object that is no function, as `typeof` tells it; a proxy could
// run script on every read.
Kind kindOf(const Value &value)
{
    const Object *object = value.as<Object>();
    if (!object)
        return Kind::Other;
    if (isUnsure(object))
        return Kind::Unsure;
    return object->as<FunctionObject>() ? Kind::Other : Kind::Record;
}

// The record's children when they are a list (empty or not); Unsure for a proxy.
Kind childList(const Object *record, Names &names, Value *out)
{
    *out = names.read(record, Field::Children);
    const Object *object = out->as<Object>();
    if (!object)
        return Kind::Other;
    if (isUnsure(object))
        return Kind::Unsure;
    return object->isArrayObject() ? Kind::Record : Kind::Other;
}

// Whether the lowered `label` holds `term` (lowered already). An ASCII label is
// lowered letter by letter as it is compared, with no new string: the first key of a
// search looks at every label.
bool lowerHolds(const QString &label, const QString &term)
{
    const qsizetype size = label.size();
    const QChar *text = label.constData();
    // A single letter outside ASCII sends the whole label to Qt's own lowering, since adding 32 is
    // right for A to Z alone; the label as it stands is tried first, which spares the copy on a
    // hit.
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i].unicode() >= 0x80)
            return label.contains(term) || label.toLower().contains(term);
    }
    const qsizetype length = term.size();
    const QChar *wanted = term.constData();
    // The bound stops the window at the last full fit, so a label shorter than the term never
    // enters the loop. For "Blue" and "lu", `at` 0 fails on b against l and `at` 1 matches both
    // letters.
    for (qsizetype at = 0; at + length <= size; ++at) {
        qsizetype i = 0;
        for (; i < length; ++i) {
            char16_t c = text[at + i].unicode();
            if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
            if (c != wanted[i].unicode())
                break;
        }
        if (i == length)
            return true;
    }
    return false;
}

// Strictly the boolean true, so 1 or "true" in a record's field does not count.
bool isTrue(const Value &value)
{
    return value.isBoolean() && value.booleanValue();
}

// A copy of a list, made at its first changed entry with the entries before it as
// they were; a pass that changes nothing hands back the list itself.
class ListCopy
{
public:
    ListCopy(ExecutionEngine *v4, Scope &scope, const Object *items)
        : count(uint(items->getLength())), v4(v4), items(items), copy(scope), entry(scope)
    {
    }

    // `next` in place of `was`, copying only once they differ.
    void put(uint at, const Value &next, const Value &was)
    {
        // Once a copy exists even an equal entry must be written, or the copy would have a gap
        // there; callers therefore go through the indexes in order and leave none out.
        if (!copy && RuntimeHelpers::strictEqual(next, was))
            return;
        set(at, next);
    }

    // `next` at `at`, copying from here on.
    void set(uint at, const Value &next)
    {
        if (!copy)
            begin(at);
        copy->arrayPut(at, next);
    }

    // The copy, with the entries before `at`.
    void begin(uint at)
    {
        // With [a, b, c] and a change at 2, a and b are carried over here and `set` then writes
        // the new c.
        copy = v4->newArrayObject();
        copy->arrayReserve(count);
        for (uint i = 0; i < at; ++i) {
            entry = items->get(i);
            copy->arrayPut(i, entry);
        }
    }

    bool changed() { return copy; }

    ReturnedValue result()
    {
        if (!copy)
            return items->asReturnedValue();
        copy->setArrayLengthUnchecked(count);
        return copy->asReturnedValue();
    }

    const uint count;

private:
    ExecutionEngine *v4;
    const Object *items;
    ScopedArrayObject copy;
    ScopedValue entry;
};

} // namespace

// The walk that makes the row entries: under a term, a first pass marks each
// record that matches by itself or through a descendant (by visit number, with the
// number after its subtree), then the entries are made for the marked records only.
class RowWalk
{
public:
    RowWalk(ExecutionEngine *v4, Scope &scope, const QString &term, bool expandable, const QString &collapsing,
            Heap::InternalClass *shape)
        : v4(v4), names(scope, v4), term(term), expandable(expandable), collapsing(collapsing),
          rows(scope, v4->newArrayObject()), shape(scope, shape)
    {
    }

    // Returns whether any record of the list is kept. Numbers go out in walk order: for A with
    // children B and C, then D, they are 0, 1, 2, 3 and `after` becomes 3, 2, 3, 4.
    bool mark(const Object *items, int depth)
    {
        if (depth > deepest) {
            failed = true;
            return false;
        }
        Scope scope(v4);
        ScopedValue item(scope);
        ScopedValue children(scope);
        bool any = false;
        const qint64 count = items->getLength();
        for (qint64 i = 0; i < count && !failed; ++i) {
            item = items->get(uint(i));
            const Kind kind = kindOf(item);
            if (kind == Kind::Unsure)
                failed = true;
            if (kind != Kind::Record)
                continue;
            const Object *record = item->as<Object>();
            const size_t number = kept.size();
            kept.push_back(0);
            after.push_back(0);
            bool below = false;
            const Kind list = childList(record, names, children);
            if (list == Kind::Unsure)
                failed = true;
            else if (list == Kind::Record && children->as<Object>()->getLength() > 0)
                below = mark(children->as<Object>(), depth + 1);
            if (failed)
                return false;
            // A match below keeps the record without reading its own label, so only records with
            // no kept descendant are compared.
            const bool keep = below || matches(record);
            kept[number] = keep;
            after[number] = uint(kept.size());
            any = any || keep;
        }
        return any;
    }

    // The number of entries `gather` makes when nothing is searched: the list is given
    // its room once, since each larger list this engine cannot fit runs a full collection.
    uint shown(const Object *items, int depth)
    {
        if (depth > deepest) {
            failed = true;
            return 0;
        }
        Scope scope(v4);
        ScopedValue item(scope);
        ScopedValue children(scope);
        ScopedValue value(scope);
        uint total = 0;
        const qint64 count = items->getLength();
        for (qint64 i = 0; i < count && !failed; ++i) {
            item = items->get(uint(i));
            // Unsure entries are passed over without failing, since the gather that follows meets
            // them and gives up.
            if (kindOf(item) != Kind::Record)
                continue;
            const Object *record = item->as<Object>();
            ++total;
            if (childList(record, names, children) != Kind::Record || children->as<Object>()->getLength() == 0)
                continue;
            // These tests must stay the same as in `gather`, or the room reserved would not fit
            // the rows it makes.
            bool open = !expandable || isTrue(Value::fromReturnedValue(names.read(record, Field::Expanded)));
            if (!open && !collapsing.isEmpty()) {
                value = names.read(record, Field::Value);
                open = value->isString() && value->stringValue()->toQString() == collapsing;
            }
            if (open)
                total += shown(children->as<Object>(), depth + 1);
        }
        return total;
    }

    void reserve(uint total)
    {
        room = qMax(total, 1u);
        rows->arrayReserve(room);
    }

    // Makes the entries of one list and, below each open record, those of its children, so rows
    // come out depth first with a parent ahead of its children. The entries of one list share the
    // same `parentValue` and `ancestors`.
    void gather(const Object *items, int level, const Value &parentValue, const Value &ancestors, int depth)
    {
        if (depth > deepest) {
            failed = true;
            return;
        }
        Scope scope(v4);
        ScopedValue item(scope);
        ScopedValue children(scope);
        ScopedValue value(scope);
        ScopedObject entry(scope);
        ScopedValue inner(scope);
        qint64 lastKept = -1;
        const bool searching = !term.isEmpty();
        const qint64 count = items->getLength();
        for (qint64 i = 0; i < count && !failed; ++i) {
            item = items->get(uint(i));
            const Kind kind = kindOf(item);
            if (kind == Kind::Unsure)
                failed = true;
            if (kind != Kind::Record)
                continue;
            const Object *record = item->as<Object>();
            // The number must rise for exactly the entries `mark` numbered, so both skip the same
            // non-records; otherwise `kept` would be read for the wrong record.
            const size_t number = visited++;
            if (searching && !kept[number]) {
                // Jumps over the whole subtree: if A in the example at `mark` is not kept, the
                // walk goes from number 0 to 3, which is D.
                visited = after[number];
                continue;
            }
            const uint at = put(makeEntry(*item, level, false, parentValue, ancestors));
            const Kind list = childList(record, names, children);
            if (list == Kind::Unsure) {
                failed = true;
                return;
            }
            if (list == Kind::Record && children->as<Object>()->getLength() > 0) {
                value = names.read(record, Field::Value);
                // A search opens every kept record that has children, since a match may lie below
                // it whatever its expanded field says.
                bool open = searching || !expandable || isTrue(Value::fromReturnedValue(names.read(record, Field::Expanded)));
                if (!open && !collapsing.isEmpty() && value->isString())
                    open = value->stringValue()->toQString() == collapsing;
                if (open) {
                    inner = extended(ancestors, value);
                    gather(children->as<Object>(), level + 1, value, inner, depth + 1);
                    if (failed)
                        return;
                }
            }
            if (searching)
                visited = after[number];
            // Reached only for records that have a row, so an appendable record hidden in a closed
            // branch or by the search does not count.
            if (isTrue(Value::fromReturnedValue(names.read(record, Field::Appendable))))
                appendable = true;
            lastKept = at;
        }
        // Which sibling is last is known only after the loop, as a search may drop later ones.
        // With A holding A1, then B, the rows are A, A1, B: the inner call marks A1 at 1, the
        // outer one B at 2.
        if (lastKept >= 0) {
            // The last shown sibling is a new entry, as the script's closing copy.
            entry = rows->get(uint(lastKept));
            rows->arrayPut(uint(lastKept), Value::fromReturnedValue(makeEntry(*entry->propertyData(0),
                                                                              entry->propertyData(1)->int_32(), true,
                                                                              *entry->propertyData(3),
                                                                              *entry->propertyData(4))));
        }
    }

    ExecutionEngine *v4;
    Names names;
    QString term;
    bool expandable;
    QString collapsing;
    ScopedArrayObject rows;
    Scoped<InternalClass> shape;
    // This and `after` are indexed by visit number and stay empty when nothing is searched.
    std::vector<char> kept;
    std::vector<uint> after;
    size_t visited = 0;
    uint count = 0;
    uint room = 0;
    bool appendable = false;
    bool failed = false;

private:
    // The label as the script's String() gives it, lowered the same way; a label
    // that is an object or a symbol is left to the script.
    bool matches(const Object *record)
    {
        Scope scope(v4);
        ScopedValue label(scope, names.read(record, Field::Label));
        QString text;
        if (label->isString()) {
            text = label->stringValue()->toQString();
        } else if (label->isObject() || label->isSymbol()) {
            failed = true;
            return false;
        } else {
            // Numbers, booleans, null and undefined are turned to text too, so a record without a
            // label is compared as "undefined".
            text = label->toQString();
        }
        return lowerHolds(text, term);
    }

    ReturnedValue makeEntry(const Value &record, int level, bool last, const Value &parentValue, const Value &ancestors)
    {
        Scope scope(v4);
        ScopedObject entry(scope, v4->newObject(shape->d()));
        // The slot numbers are the order of the keys in the literal that `rows` evaluates, so the
        // two must change together.
        entry->setProperty(0, record);
        entry->setProperty(1, Value::fromInt32(level));
        entry->setProperty(2, Value::fromBoolean(last));
        entry->setProperty(3, parentValue);
        entry->setProperty(4, ancestors);
        return entry->asReturnedValue();
    }

    uint put(ReturnedValue made)
    {
        Scope scope(v4);
        // Put in the scope first, because reserving room can allocate and the new entry has no
        // other holder the collector would see.
        ScopedValue entry(scope, made);
        if (count >= room) {
            room = qMax(1024u, 2 * room);
            rows->arrayReserve(room);
        }
        rows->arrayPut(count, entry);
        return count++;
    }

    // Builds a new list rather than growing the given one, which the rows already made at this
    // level still refer to. Under a top record "a" the children get ["a"], and under its child "b"
    // they get ["a", "b"].
    ReturnedValue extended(const Value &ancestors, const Value &value)
    {
        Scope scope(v4);
        ScopedObject from(scope, ancestors);
        const uint length = uint(from->getLength());
        ScopedArrayObject list(scope, v4->newArrayObject());
        list->arrayReserve(length + 1);
        ScopedValue item(scope);
        for (uint i = 0; i < length; ++i) {
            item = from->get(i);
            list->arrayPut(i, item);
        }
        list->arrayPut(length, value);
        list->setArrayLengthUnchecked(length + 1);
        return list->asReturnedValue();
    }
};

// Undefined means the model is left to the script; otherwise the result holds `rows` and
// `appendable`. A value that is no list gives no rows rather than a refusal.
QJSValue TreeModel::rows(const QJSValue &nodes, const QString &searchTerm, bool expandable, const QString &collapsing)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    // Evaluated once and kept, as only the layout of this object is used: the entries are made
    // from its internal class with no key looked up.
    if (m_entryShape.isUndefined())
        m_entryShape = engine->evaluate(QStringLiteral(
                "({ node: null, level: 0, last: false, parentValue: \"\", ancestors: null })"));
    ExecutionEngine *v4 = engine->handle();
    Scope scope(v4);
    ScopedValue model(scope, QJSValuePrivate::asReturnedValue(&nodes));
    ScopedObject shapeObject(scope, QJSValuePrivate::asReturnedValue(&m_entryShape));
    RowWalk walk(v4, scope, searchTerm, expandable, collapsing, shapeObject->internalClass());
    ScopedArrayObject empty(scope, v4->newArrayObject());
    ScopedValue top(scope, v4->newString());
    const Object *list = model->as<Object>();
    if (list && isUnsure(list))
        return QJSValue();
    if (list && list->isArrayObject()) {
        if (!searchTerm.isEmpty()) {
            // Marking comes first, since `gather` looks up `kept` and `after` by number; the ones
            // in `kept` are exactly the rows to come.
            walk.mark(list, 0);
            walk.reserve(uint(std::count(walk.kept.begin(), walk.kept.end(), 1)));
        } else {
            walk.reserve(walk.shown(list, 0));
        }
        if (!walk.failed)
            walk.gather(list, 0, top, empty, 0);
    }
    if (walk.failed || v4->hasException) {
        // A getter may have thrown during the walk; the exception is cleared so that it does not
        // stay pending in the engine after this call.
        if (v4->hasException)
            v4->catchException();
        return QJSValue();
    }
    // Room may exceed the rows written, so the length comes from the count.
    walk.rows->setArrayLengthUnchecked(walk.count);
    ScopedObject result(scope, v4->newObject());
    ScopedString rowsName(scope, v4->newIdentifier(QStringLiteral("rows")));
    ScopedString appendableName(scope, v4->newIdentifier(QStringLiteral("appendable")));
    result->put(rowsName, walk.rows);
    result->put(appendableName, Value::fromBoolean(walk.appendable));
    return QJSValuePrivate::fromReturnedValue(result->asReturnedValue());
}

// The check pass. Copies are made as the script's copies are: the record's own
// fields in their order, then the changed ones. Only records whose fields hold no
// object but their list of children are copied here; any other model is the
// script's, which also refuses a field that leads back to itself.
class CheckWalk
{
public:
    CheckWalk(ExecutionEngine *v4, Scope &scope, const Value &value, bool checked)
        : v4(v4), names(scope, v4), value(scope, value), checked(checked), target(scope)
    {
    }

    // The list with the first record of the value (depth first) and its subtree
    // set; undefined when no record has it.
    ReturnedValue replaced(const Object *items, int depth)
    {
        if (depth > deepest || !denseList(items)) {
            failed = true;
            return Encode::undefined();
        }
        Scope scope(v4);
        ScopedValue item(scope);
        ScopedValue field(scope);
        ScopedValue next(scope);
        const uint count = uint(items->getLength());
        for (uint i = 0; i < count; ++i) {
            item = items->get(i);
            const Kind kind = kindOf(item);
            if (kind == Kind::Unsure) {
                failed = true;
                return Encode::undefined();
            }
            if (kind != Kind::Record)
                continue;
            const Object *record = item->as<Object>();
            // Undefined stands for not found, so each round starts from it and a search without a
            // hit in one subtree leads on to the next sibling.
            next = Encode::undefined();
            field = names.read(record, Field::Value);
            // Strict comparison, so a wanted 1 does not find a record with "1". `target` is taken
            // before the parents are copied around it.
            if (RuntimeHelpers::strictEqual(field, value)) {
                next = down(record, depth);
                target = next;
            } else {
                const Kind list = childList(record, names, field);
                if (list == Kind::Unsure) {
                    failed = true;
                    return Encode::undefined();
                }
                if (list == Kind::Record) {
                    next = replaced(field->as<Object>(), depth + 1);
                    // A hit below means this record must be copied too, as its list is a new one.
                    // Checking B in A with B and C gives a new B, a new list with the old C, a new
                    // A and a new top list.
                    if (!next->isUndefined())
                        next = copied(record, { { names.children, next } });
                }
            }
            if (failed)
                return Encode::undefined();
            // Returning at the first hit leaves later records with the same value as they are.
            if (!next->isUndefined())
                return listWith(items, i, next);
        }
        return Encode::undefined();
    }

    // The record as it settles, with whether it reports checked or partly checked.
    ReturnedValue settle(const Value &item, bool *reportsChecked, bool *reportsPartial, int depth)
    {
        if (depth > deepest) {
            failed = true;
            return Encode::undefined();
        }
        Scope scope(v4);
        const Object *record = item.as<Object>();
        ScopedValue children(scope);
        const Kind list = childList(record, names, children);
        if (list == Kind::Unsure) {
            failed = true;
            return Encode::undefined();
        }
        const Object *items = children->as<Object>();
        // A record without children answers for itself: its own checked field counts, it is never
        // partly checked and it is handed back uncopied.
        if (list != Kind::Record || items->getLength() == 0) {
            *reportsChecked = isTrue(Value::fromReturnedValue(names.read(record, Field::Checked)));
            *reportsPartial = false;
            return item.asReturnedValue();
        }
        if (!denseList(items)) {
            failed = true;
            return Encode::undefined();
        }
        // Entries that are no records leave both flags alone. One child checked and one unchecked
        // give all false and some true, so the parent is partly checked; a child that is itself
        // partly checked is enough for that as well.
        bool all = true;
        bool some = false;
        ScopedValue child(scope);
        ScopedValue next(scope);
        ListCopy copies(v4, scope, items);
        for (uint i = 0; i < copies.count; ++i) {
            child = items->get(i);
            next = child;
            const Kind kind = kindOf(child);
            if (kind == Kind::Unsure) {
                failed = true;
                return Encode::undefined();
            }
            if (kind == Kind::Record) {
                bool childChecked = false;
                bool childPartial = false;
                next = settle(child, &childChecked, &childPartial, depth + 1);
                if (failed)
                    return Encode::undefined();
                all = all && childChecked;
                some = some || childChecked || childPartial;
            }
            copies.put(i, next, child);
        }
        const bool partial = !all && some;
        *reportsChecked = all;
        *reportsPartial = partial;
        // The record stays itself only if no child changed and both fields already hold these
        // booleans; one without an indeterminate field is copied to receive it.
        ScopedValue was(scope, names.read(record, Field::Checked));
        ScopedValue wasPartial(scope, names.read(record, Field::Indeterminate));
        if (!copies.changed() && was->isBoolean() && was->booleanValue() == all && wasPartial->isBoolean()
                && wasPartial->booleanValue() == partial)
            return item.asReturnedValue();
        ScopedValue list2(scope, copies.result());
        ScopedValue copy(scope, copied(record, { { names.children, list2 }, { names.checked, Value::fromBoolean(all) },
                                                 { names.indeterminate, Value::fromBoolean(partial) } }));
        if (failed)
            return Encode::undefined();
        // The heap pointers are compared to see if this is the record found: its place in the list
        // now goes to the new copy, and `target` must follow so that the result names the record
        // the list holds.
        if (target->as<Object>() && target->as<Object>()->d() == record->d())
            target = copy;
        return copy->asReturnedValue();
    }

    // The top-level list settled; the list itself when no record changed.
    ReturnedValue settleAll(const Object *items)
    {
        Scope scope(v4);
        ScopedValue item(scope);
        ScopedValue next(scope);
        // Every top-level record is settled, not just the branch that changed, so states elsewhere
        // in the model that do not fit their children are brought in line as well.
        ListCopy copy(v4, scope, items);
        for (uint i = 0; i < copy.count; ++i) {
            item = items->get(i);
            next = item;
            const Kind kind = kindOf(item);
            if (kind == Kind::Unsure)
                failed = true;
            if (kind == Kind::Record) {
                bool reportsChecked = false;
                bool reportsPartial = false;
                next = settle(item, &reportsChecked, &reportsPartial, 0);
            }
            if (failed)
                return Encode::undefined();
            copy.put(i, next, item);
        }
        return copy.result();
    }

    ExecutionEngine *v4;
    Names names;
    ScopedValue value;
    bool checked;
    // The copy of the record found, undefined until then; `settle` swaps it when it copies that
    // record once more.
    ScopedValue target;
    bool failed = false;

private:
    // Only refers to its value, so a change must be used within the call it is written in.
    struct Change
    {
        String *name;
        const Value &value;
    };

    // A list the script copies with slice() keeps its holes; such lists are left to it.
    static bool denseList(const Object *items)
    {
        if (!items->isArrayObject())
            return false;
        const uint count = uint(items->getLength());
        if (count == 0)
            return true;
        const Heap::ArrayData *data = items->arrayData();
        // Sparse storage, per-entry attributes or fewer stored entries than the length all count
        // as not dense; a length of 5 over 3 entries fails here.
        if (!data || data->type != Heap::ArrayData::Simple || data->attrs || data->length() < count)
            return false;
        for (uint i = 0; i < count; ++i) {
            if (data->isEmpty(i))
                return false;
        }
        return true;
    }

    // A plain object whose fields are plain data; its list of children may be a list.
    bool copyable(const Object *record)
    {
        const Heap::Object *heap = record->d();
        // A copy made slot by slot is used only for a plain object: no special class, no indexed
        // entries, Object.prototype above it and no flag on its layout.
        if (heap->vtable() != Object::staticVTable() || heap->arrayData
                || heap->internalClass->prototype != v4->objectPrototype()->d() || heap->internalClass->flags != 0)
            return false;
        Heap::InternalClass *layout = heap->internalClass;
        // Object.keys leaves symbols out; a record with one is the script's.
        const PropertyHashData *table = layout->propertyTable.d;
        for (int i = 0; i < table->alloc; ++i) {
            const PropertyHash::Entry &entry = table->entries[i];
            if (entry.identifier.isValid() && entry.index < layout->size && entry.identifier.isSymbol())
                return false;
        }
        const PropertyHash::Entry *children = layout->findEntry(names.children->toPropertyKey());
        for (uint i = 0; i < layout->size; ++i) {
            if (layout->propertyData.at(i) != PropertyAttributes(Attr_Data))
                return false;
            const Value *field = record->propertyData(i);
            // An object is let through in one place, an array in the children field: a record of
            // value and children is copyable, while one with an object in an icon field is not.
            if (field->isObject() && !(children && children->index == i && field->as<Object>()->isArrayObject()))
                return false;
        }
        return true;
    }

    // Starts from the same layout with the same slot values; a change to a field the record has
    // then keeps its position, and a new field is added at the end. A record of value and checked,
    // given indeterminate, ends up with the three in that order.
    ReturnedValue copied(const Object *record, std::initializer_list<Change> changes)
    {
        if (!copyable(record)) {
            failed = true;
            return Encode::undefined();
        }
        Scope scope(v4);
        Scoped<InternalClass> layout(scope, record->internalClass());
        ScopedObject copy(scope, v4->newObject(layout->d()));
        for (uint i = 0; i < layout->d()->size; ++i)
            copy->setProperty(i, *record->propertyData(i));
        for (const Change &change : changes)
            copy->put(change.name, change.value);
        return copy->asReturnedValue();
    }

    // Copies the record and everything below it with `checked` set and indeterminate false,
    // whatever each held before. The result is a new subtree even when no value differs.
    ReturnedValue down(const Object *record, int depth)
    {
        if (depth > deepest) {
            failed = true;
            return Encode::undefined();
        }
        Scope scope(v4);
        ScopedObject copy(scope, copied(record, { { names.checked, Value::fromBoolean(checked) },
                                                  { names.indeterminate, Value::fromBoolean(false) } }));
        if (failed)
            return Encode::undefined();
        ScopedValue children(scope);
        // Anything but a list ends the branch here; `copied` has already refused a record whose
        // children field is another kind of object.
        if (childList(record, names, children) != Kind::Record)
            return copy->asReturnedValue();
        const Object *items = children->as<Object>();
        if (!denseList(items)) {
            failed = true;
            return Encode::undefined();
        }
        ListCopy copies(v4, scope, items);
        // Begun at once, so the copy gets a children list of its own even when that list is empty.
        copies.begin(0);
        ScopedValue child(scope);
        ScopedValue next(scope);
        for (uint i = 0; i < copies.count; ++i) {
            child = items->get(i);
            const Kind kind = kindOf(child);
            if (kind == Kind::Unsure) {
                failed = true;
                return Encode::undefined();
            }
            next = kind == Kind::Record ? down(child->as<Object>(), depth + 1) : child->asReturnedValue();
            if (failed)
                return Encode::undefined();
            copies.set(i, next);
        }
        ScopedValue list(scope, copies.result());
        copy->put(names.children, list);
        return copy->asReturnedValue();
    }

    ReturnedValue listWith(const Object *items, uint at, const Value &next)
    {
        Scope scope(v4);
        ListCopy copy(v4, scope, items);
        ScopedValue item(scope);
        // This begins the copy with the entries before `at`, and the loop below carries over those
        // after it.
        copy.set(at, next);
        for (uint i = at + 1; i < copy.count; ++i) {
            item = items->get(i);
            copy.set(i, item);
        }
        return copy.result();
    }
};

// The two empty answers differ: undefined leaves the model to the script, null says there is no
// list or no record with the value. Otherwise the result holds the new list and the record found
// in it.
QJSValue TreeModel::withChecked(const QJSValue &nodes, const QJSValue &value, bool checked)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    ExecutionEngine *v4 = engine->handle();
    Scope scope(v4);
    ScopedValue model(scope, QJSValuePrivate::asReturnedValue(&nodes));
    ScopedValue wanted(scope, QJSValuePrivate::asReturnedValue(&value));
    const Object *list = model->as<Object>();
    if (list && isUnsure(list))
        return QJSValue();
    if (!list || !list->isArrayObject())
        return QJSValue(QJSValue::NullValue);
    CheckWalk walk(v4, scope, wanted, checked);
    // The search finishes first and gives a list with the new subtree in place; settling then
    // works out the parents' states from that list, not from the model given.
    ScopedValue hit(scope, walk.replaced(list, 0));
    ScopedValue settled(scope);
    if (!walk.failed && !hit->isUndefined())
        settled = walk.settleAll(hit->as<Object>());
    // Failure is looked at before the hit, since a failed search returns undefined too and must
    // not be taken for not found.
    if (walk.failed || v4->hasException) {
        if (v4->hasException)
            v4->catchException();
        return QJSValue();
    }
    if (hit->isUndefined())
        return QJSValue(QJSValue::NullValue);
    ScopedObject result(scope, v4->newObject());
    ScopedString listName(scope, v4->newIdentifier(QStringLiteral("list")));
    ScopedString recordName(scope, v4->newIdentifier(QStringLiteral("record")));
    result->put(listName, settled);
    result->put(recordName, walk.target);
    return QJSValuePrivate::fromReturnedValue(result->asReturnedValue());
}
