#include "treemodel.h"

#include "treefields.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>
#include <cstring>
#include <vector>

using namespace QV4;
using namespace TreeFields;

namespace {

// Whether the lowered `label` holds `term` (lowered already). An ASCII label is
// lowered letter by letter as it is compared, with no new string: the first key of a
// search looks at every label.
bool lowerHolds(QStringView label, const QString &term)
{
    const qsizetype size = label.size();
    const QChar *text = label.data();
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i].unicode() >= 0x80)
            return label.contains(term) || label.toString().toLower().contains(term);
    }
    const qsizetype length = term.size();
    const QChar *wanted = term.constData();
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

bool isTrue(const Value &value)
{
    return value.isBoolean() && value.booleanValue();
}

// Values a pass holds while it walks, in a script array the collector sees: a list a
// getter made, or an entry's list of ancestors, is held by nothing else.
class Held
{
public:
    Held(Scope &scope, ExecutionEngine *v4) : array(scope, v4->newArrayObject()) { }

    void put(uint at, const Value &value)
    {
        if (at >= room) {
            room = std::max({ 16u, 2 * room, at + 1 });
            array->arrayReserve(room);
        }
        array->arrayPut(at, value);
    }

    ReturnedValue get(uint at) const { return array->get(at); }

private:
    ScopedArrayObject array;
    uint room = 0;
};

// What every walk keeps per level: the list (held beside it), the record whose
// children it is (none at the top) and how far the walk has come in it.
struct Level
{
    Heap::Object *items = nullptr;
    Heap::Object *owner = nullptr;
    uint count = 0;
    uint next = 0;
};

// A walk's own stack of lists, one entry per level, so that no depth is too deep
// for it, with the records whose children it is inside: a record met again among
// them closes a loop. Each level holds `perLevel` values, its list first.
template<typename L>
class Levels
{
public:
    // With no values held per level, for a walk that makes no script value, during
    // which the collector cannot run: nothing is made for it either.
    Levels(Scope &scope, ExecutionEngine *v4, uint perLevel) : perLevel(perLevel)
    {
        if (perLevel > 0)
            held.emplace(scope, v4);
    }

    // The list below `owner`; false when `owner` is already being walked.
    bool enter(const Value &items, Heap::Object *owner)
    {
        if (owner) {
            if (path.contains(owner))
                return false;
            path.insert(owner);
        }
        L level;
        level.items = items.as<Object>()->d();
        level.owner = owner;
        level.count = uint(items.as<Object>()->getLength());
        if (held)
            hold(stack.size(), 0, items);
        stack.push_back(level);
        return true;
    }

    L leave()
    {
        const L done = stack.back();
        stack.pop_back();
        if (done.owner)
            path.remove(done.owner);
        return done;
    }

    void hold(size_t depth, uint slot, const Value &value) { held->put(uint(perLevel * depth + slot), value); }
    ReturnedValue heldAt(size_t depth, uint slot) const { return held->get(uint(perLevel * depth + slot)); }

    L &back() { return stack.back(); }
    L &operator[](size_t depth) { return stack[depth]; }
    bool empty() const { return stack.empty(); }
    size_t size() const { return stack.size(); }
    void clear()
    {
        stack.clear();
        path.clear();
    }

private:
    std::vector<L> stack;
    QSet<Heap::Object *> path;
    std::optional<Held> held;
    uint perLevel;
};

} // namespace

// The lowered labels of one model, by visit number (depth first over every
// record a row can read): the first key of a search reads each label, the later
// keys compare with the copy here. Kept only while every record is a plain object
// with plain fields, so that its place in the walk is the same at every key; a
// label that is not ASCII is read each time.
struct TreeLabels
{
    struct Slot
    {
        const void *record = nullptr;
        uint start = 0;
        uint length = 0;
        bool held = false;
    };

    // Grown by halves: a walk meets the records one by one.
    Slot &slotAt(size_t number)
    {
        if (places.size() <= number)
            places.resize(std::max(number + 1, places.size() * 3 / 2));
        return places[number];
    }

    // Keeps `label` lowered as the record's at `slot`, in one pass; false, keeping
    // nothing, for a label that is not ASCII.
    bool keep(Slot &slot, const void *record, QStringView label)
    {
        const qsizetype at = text.size();
        text.resize(at + label.size());
        QChar *out = text.data() + at;
        const QChar *in = label.data();
        for (qsizetype i = 0; i < label.size(); ++i) {
            const char16_t c = in[i].unicode();
            if (c >= 0x80) {
                text.truncate(at);
                return false;
            }
            out[i] = QChar(c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c);
        }
        slot.record = record;
        slot.start = uint(at);
        slot.length = uint(label.size());
        slot.held = true;
        ++count;
        return true;
    }

    QStringView lowered(const Slot &slot) const { return QStringView(text).mid(slot.start, slot.length); }

    QV4::WeakValue model;
    std::vector<Slot> places;
    QString text;
    int count = 0;
    bool usable = true;
};

namespace {

// The label as the script's String() gives it; none for a label that is an object
// or a symbol, which is the script's. `converted` holds a text made from a number
// or the like; the view is valid until the reader's next read.
Q_ALWAYS_INLINE std::optional<QStringView> labelOf(ExecutionEngine *v4, Names &names, TextReader &reader,
                                                   const Object *record, QString &converted)
{
    Scope scope(v4);
    ScopedValue label(scope, names.read(record, Field::Label));
    if (label->isString())
        return reader.read(label->stringValue()->d());
    if (label->isObject() || label->isSymbol())
        return std::nullopt;
    converted = label->toQString();
    return QStringView(converted);
}

} // namespace

// The walk that makes the row entries: under a term, a first pass marks each
// record that matches by itself or through a descendant (by visit number, with the
// number after its subtree), then the entries are made for the marked records only.
// Both keep their own stack of lists, one entry per level, so that no depth is too
// deep; a record met again inside its own children closes a loop, which is left to
// the script rules to report. A record a row cannot read is passed over.
class RowWalk
{
public:
    RowWalk(ExecutionEngine *v4, Scope &scope, const QString &term, bool expandable, const QString &collapsing,
            Heap::InternalClass *shape, TreeLabels *labels)
        : v4(v4), names(scope, v4), term(term), expandable(expandable), collapsing(collapsing),
          rows(scope, v4->newArrayObject()), shape(scope, shape), labels(labels), levels(scope, v4, 3)
    {
    }

    // Whether anything in `top` matches the term.
    bool mark(const Object *top)
    {
        Scope scope(v4);
        ScopedObject list(scope);
        ScopedObject record(scope);
        ScopedValue item(scope);
        ScopedValue children(scope);
        levels.clear();
        enter(*top, nullptr);
        bool any = false;
        while (!levels.empty() && !failed) {
            if (levels.back().next >= levels.back().count) {
                const auto done = leave();
                if (levels.empty()) {
                    any = done.any;
                    break;
                }
                record = done.owner;
                const bool keep = done.any || matches(record, done.number);
                kept[done.number] = keep;
                after[done.number] = uint(kept.size());
                levels.back().any = levels.back().any || keep;
                continue;
            }
            auto &level = levels.back();
            const uint i = level.next++;
            list = level.items;
            if (!recordAt(list, i, item))
                continue;
            record = item->as<Object>()->d();
            const size_t number = kept.size();
            kept.push_back(0);
            after.push_back(0);
            const Kind inner = childList(record, names, children);
            if (inner == Kind::Unsure || names.threw) {
                failed = true;
                break;
            }
            if (inner == Kind::Record && children->as<Object>()->getLength() > 0) {
                if (!enter(*children, record->d()))
                    break;
                levels.back().number = number;
                continue;
            }
            const bool keep = matches(record, number);
            kept[number] = keep;
            after[number] = uint(kept.size());
            levels.back().any = levels.back().any || keep;
        }
        return any;
    }

    // The number of entries `gather` makes when nothing is searched: the list is given
    // its room once, since each larger list this engine cannot fit runs a full collection.
    uint shown(const Object *top)
    {
        Scope scope(v4);
        ScopedObject list(scope);
        ScopedObject record(scope);
        ScopedValue item(scope);
        ScopedValue children(scope);
        levels.clear();
        enter(*top, nullptr);
        uint total = 0;
        while (!levels.empty() && !failed) {
            if (levels.back().next >= levels.back().count) {
                leave();
                continue;
            }
            auto &level = levels.back();
            const uint i = level.next++;
            list = level.items;
            if (!recordAt(list, i, item))
                continue;
            record = item->as<Object>()->d();
            ++total;
            const Kind inner = childList(record, names, children);
            if (inner == Kind::Unsure || names.threw) {
                failed = true;
                break;
            }
            if (inner == Kind::Record && children->as<Object>()->getLength() > 0 && opens(record, false))
                enter(*children, record->d());
        }
        return total;
    }

    void reserve(uint total)
    {
        room = qMax(total, 1u);
        rows->arrayReserve(room);
    }

    void gather(const Object *top, const Value &parentValue, const Value &ancestors)
    {
        Scope scope(v4);
        ScopedObject list(scope);
        ScopedObject record(scope);
        ScopedValue item(scope);
        ScopedValue children(scope);
        ScopedValue value(scope);
        ScopedValue inner(scope);
        ScopedValue parent(scope);
        ScopedValue ancestry(scope);
        ScopedObject entry(scope);
        const bool searching = !term.isEmpty();
        levels.clear();
        enter(*top, nullptr);
        hold(0, 1, parentValue);
        hold(0, 2, ancestors);
        levels.back().parentValue = parentValue;
        levels.back().ancestors = ancestors;
        while (!levels.empty() && !failed) {
            if (levels.back().next >= levels.back().count) {
                const auto done = leave();
                if (done.lastKept >= 0) {
                    // The last shown sibling is a new entry, as the script's closing copy.
                    entry = rows->get(uint(done.lastKept));
                    inner = makeEntry(*entry->propertyData(0), entry->propertyData(1)->int_32(), true,
                                      *entry->propertyData(3), *entry->propertyData(4));
                    rows->arrayPut(uint(done.lastKept), *inner);
                }
                if (levels.empty())
                    break;
                record = done.owner;
                settle(record, done.ownerAt, done.number, searching);
                continue;
            }
            auto &level = levels.back();
            const uint i = level.next++;
            list = level.items;
            if (!recordAt(list, i, item))
                continue;
            record = item->as<Object>()->d();
            const size_t number = visited++;
            if (searching && !kept[number]) {
                visited = after[number];
                continue;
            }
            parent = levels.back().parentValue;
            ancestry = levels.back().ancestors;
            const uint at = put(makeEntry(*item, levels.back().level, false, *parent, *ancestry));
            const Kind kind = childList(record, names, children);
            if (kind == Kind::Unsure || names.threw) {
                failed = true;
                break;
            }
            if (kind == Kind::Record && children->as<Object>()->getLength() > 0 && opens(record, searching)) {
                value = names.read(record, Field::Value);
                inner = extended(*ancestry, *value);
                const int childLevel = levels.back().level + 1;
                if (!enter(*children, record->d()))
                    break;
                auto &below = levels.back();
                below.level = childLevel;
                below.ownerAt = at;
                below.number = number;
                hold(levels.size() - 1, 1, *value);
                hold(levels.size() - 1, 2, *inner);
                below.parentValue = *value;
                below.ancestors = *inner;
                continue;
            }
            settle(record, at, number, searching);
        }
    }

    ExecutionEngine *v4;
    Names names;
    const QString &term;
    bool expandable;
    const QString &collapsing;
    ScopedArrayObject rows;
    Scoped<InternalClass> shape;
    std::vector<char> kept;
    std::vector<uint> after;
    size_t visited = 0;
    uint count = 0;
    uint room = 0;
    bool appendable = false;
    bool failed = false;
    // Labels read from their records, not from what was kept.
    int read = 0;

private:
    struct RowLevel : Level
    {
        size_t number = 0;
        bool any = false;
        int level = 0;
        qint64 lastKept = -1;
        uint ownerAt = 0;
        // For `gather`, held beside the list.
        Value parentValue = Value::undefinedValue();
        Value ancestors = Value::undefinedValue();
    };

    // A list to walk below `owner`; false (and the walk failed) when `owner` is
    // already being walked (its children lead back to it), or the list is the
    // script's to read.
    bool enter(const Value &items, Heap::Object *owner)
    {
        if (items.as<Object>()->getLength() > longest || !levels.enter(items, owner)) {
            failed = true;
            return false;
        }
        return true;
    }

    // Three held values per level: the list, and for `gather` the parent value and
    // the ancestors of its entries.
    void hold(size_t depth, uint slot, const Value &value) { levels.hold(depth, slot, value); }

    RowLevel leave() { return levels.leave(); }

    // The item at `i` when it is a record a row can read; an item that cannot be
    // read is passed over like one that is no record.
    bool recordAt(const Object *list, uint i, Value *item)
    {
        *item = elementAt(list, i);
        if (v4->hasException) {
            v4->catchException();
            return false;
        }
        const Kind kind = kindOf(*item);
        if (kind == Kind::Unsure)
            failed = true;
        if (kind != Kind::Record)
            return false;
        names.threw = false;
        const bool readable = names.readable(item->as<Object>()) == Readable::Yes;
        names.threw = false;
        return readable;
    }

    bool opens(const Object *record, bool searching)
    {
        if (searching || !expandable)
            return true;
        Scope scope(v4);
        ScopedValue flag(scope, names.read(record, Field::Expanded));
        if (isTrue(flag))
            return true;
        if (collapsing.isEmpty())
            return false;
        ScopedValue value(scope, names.read(record, Field::Value));
        return value->isString() && reader.read(value->stringValue()->d()) == collapsing;
    }

    // After a record's children (or at once for a record not opened).
    void settle(const Object *record, uint at, size_t number, bool searching)
    {
        if (searching)
            visited = after[number];
        Scope scope(v4);
        ScopedValue flag(scope, names.read(record, Field::Appendable));
        if (isTrue(flag))
            appendable = true;
        levels.back().lastKept = at;
    }

    // The label as the script's String() gives it, lowered the same way; a label
    // that is an object or a symbol is left to the script. `number` is the record's
    // place in the walk, under which its lowered label is kept for the next key.
    bool matches(const Object *record, size_t number)
    {
        TreeLabels::Slot *slot = nullptr;
        if (labels && labels->usable) {
            slot = &labels->slotAt(number);
            if (slot->held) {
                if (slot->record == record->d())
                    return labels->lowered(*slot).contains(term);
                // Not the model it was: read afresh, and keep nothing more of it.
                labels->usable = false;
                slot = nullptr;
            } else if (!names.plain(record)) {
                labels->usable = false;
                slot = nullptr;
            }
        }
        ++read;
        QString converted;
        const std::optional<QStringView> text = labelOf(v4, names, reader, record, converted);
        if (!text) {
            failed = true;
            return false;
        }
        if (slot && labels->keep(*slot, record->d(), *text))
            return labels->lowered(*slot).contains(term);
        return lowerHolds(*text, term);
    }

    ReturnedValue makeEntry(const Value &record, int level, bool last, const Value &parentValue, const Value &ancestors)
    {
        Scope scope(v4);
        ScopedObject entry(scope, v4->newObject(shape->d()));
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
        ScopedValue entry(scope, made);
        if (count >= room) {
            room = qMax(1024u, 2 * room);
            rows->arrayReserve(room);
        }
        rows->arrayPut(count, entry);
        return count++;
    }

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

    TreeLabels *labels;
    Levels<RowLevel> levels;
    TextReader reader;
};

// A model's labels lowered over idle turns, in the order a search visits its
// records (see RowWalk::mark), before its first key. Each turn walks down again
// from the model by the places it reached: nothing of the engine is held between
// turns. It reads only what runs no script and makes no script value, so that
// the collector never runs inside a turn of it: at a list with holes or a
// getter, a record with one, a label that is an object or a loop it stops, and
// the search reads the rest itself.
struct LabelJob
{
    QPointer<QObject> tree;
    std::unique_ptr<TreeLabels> labels;
    // The place of the next item at each level; the level below is the children
    // of the item before it.
    std::vector<uint> path;
    size_t visits = 0;
};

namespace {

enum class Step { More, Done, Stopped };

// Longer than this, an idle turn keeps the window from drawing.
constexpr qint64 sliceBudget = 5'000'000;
// A model with fewer labels is read at its first key in no time: its labels are
// not kept, so that they take no room from a larger model's.
constexpr size_t worthKeeping = 1024;

// A list whose entries all lie in its own values.
bool plainList(const Object *list)
{
    if (!list || !list->isArrayObject() || isUnsure(list))
        return false;
    const Heap::ArrayData *data = list->d()->arrayData;
    if (!data)
        return list->getLength() == 0;
    return data->type == Heap::ArrayData::Simple && !data->attrs && data->values.size >= list->getLength();
}

Step prepareStep(ExecutionEngine *v4, LabelJob &job, const QElapsedTimer &clock)
{
    TreeLabels &labels = *job.labels;
    Scope scope(v4);
    ScopedValue model(scope, labels.model.value());
    Names names(scope, v4);
    Levels<Level> levels(scope, v4, 0);
    TextReader reader;
    ScopedValue item(scope);
    ScopedValue children(scope);
    ScopedObject list(scope);
    const auto enter = [&](const Value &items, Heap::Object *owner) {
        const Object *object = items.as<Object>();
        return plainList(object) && object->getLength() <= longest && levels.enter(items, owner);
    };
    // The record at `i` of `list`, and what it is; Unsure where the engine would read it.
    const auto take = [&](uint i) {
        const Value &value = static_cast<const Heap::SimpleArrayData *>(list->d()->arrayData.get())->data(i);
        if (value.isEmpty())
            return Kind::Unsure;
        item = value;
        const Kind kind = kindOf(*item);
        if (kind == Kind::Record && !names.plain(item->as<Object>()))
            return Kind::Unsure;
        return kind;
    };
    if (!enter(*model, nullptr))
        return Step::Stopped;
    for (size_t depth = 0; depth < job.path.size(); ++depth) {
        Level &level = levels.back();
        level.next = job.path[depth];
        if (depth + 1 == job.path.size())
            break;
        list = level.items;
        if (level.next == 0 || level.next > level.count || take(level.next - 1) != Kind::Record)
            return Step::Stopped;
        const Object *record = item->as<Object>();
        if (childList(record, names, children) != Kind::Record || !enter(*children, record->d()))
            return Step::Stopped;
    }
    uint sinceLook = 0;
    while (!levels.empty()) {
        if (++sinceLook == 64) {
            sinceLook = 0;
            if (clock.nsecsElapsed() > sliceBudget) {
                job.path.resize(levels.size());
                for (size_t depth = 0; depth < levels.size(); ++depth)
                    job.path[depth] = levels[depth].next;
                return Step::More;
            }
        }
        Level &level = levels.back();
        if (level.next >= level.count) {
            levels.leave();
            continue;
        }
        list = level.items;
        const Kind kind = take(level.next++);
        if (kind == Kind::Unsure)
            return Step::Stopped;
        if (kind != Kind::Record)
            continue;
        const Object *record = item->as<Object>();
        QString converted;
        const std::optional<QStringView> text = labelOf(v4, names, reader, record, converted);
        if (!text)
            return Step::Stopped;
        labels.keep(labels.slotAt(job.visits++), record->d(), *text);
        const Kind inner = childList(record, names, children);
        if (inner == Kind::Unsure)
            return Step::Stopped;
        if (inner == Kind::Record && children->as<Object>()->getLength() > 0 && !enter(*children, record->d()))
            return Step::Stopped;
    }
    return Step::Done;
}

const Heap::Base *heapOf(const QV4::WeakValue &model)
{
    const Value *value = model.valueRef();
    return value ? value->heapObject() : nullptr;
}

} // namespace

TreeModel::TreeModel(QObject *parent) : QObject(parent)
{
    connect(&m_idle, &QTimer::timeout, this, &TreeModel::prepareSlice);
}

TreeModel::~TreeModel() = default;

void TreeModel::keep(std::unique_ptr<TreeLabels> labels)
{
    if (m_labels.size() >= 2)
        m_labels.pop_back();
    m_labels.insert(m_labels.begin(), std::move(labels));
}

// The labels kept for the model, made when it is first searched; the models
// searched longest ago, and those no longer alive, make room. Labels being
// lowered over idle turns are taken as they stand: the search finishes them.
TreeLabels *TreeModel::labelsFor(const QJSValue &nodes)
{
    QJSEngine *engine = qjsEngine(this);
    const Value model = Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&nodes));
    const Heap::Base *heap = model.heapObject();
    if (!engine || !heap)
        return nullptr;
    m_labels.erase(std::remove_if(m_labels.begin(), m_labels.end(),
                                  [](const std::unique_ptr<TreeLabels> &labels) { return !heapOf(labels->model); }),
                   m_labels.end());
    for (auto it = m_labels.begin(); it != m_labels.end(); ++it) {
        if (heapOf((*it)->model) == heap) {
            std::rotate(m_labels.begin(), it, it + 1);
            return m_labels.front().get();
        }
    }
    for (auto it = m_preparing.begin(); it != m_preparing.end(); ++it) {
        if (heapOf((*it)->labels->model) == heap) {
            std::unique_ptr<TreeLabels> begun = std::move((*it)->labels);
            m_preparing.erase(it);
            keep(std::move(begun));
            return m_labels.front().get();
        }
    }
    auto labels = std::make_unique<TreeLabels>();
    labels->model.set(engine->handle(), model);
    keep(std::move(labels));
    return m_labels.front().get();
}

void TreeModel::prepareSearch(const QJSValue &nodes, QObject *tree)
{
    QJSEngine *engine = qjsEngine(this);
    const Value model = Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&nodes));
    const Heap::Base *heap = model.heapObject();
    if (!engine || !tree)
        return;
    for (auto it = m_preparing.begin(); it != m_preparing.end(); ++it) {
        if ((*it)->tree == tree) {
            if (heapOf((*it)->labels->model) == heap)
                return;
            // The tree's model before this one: its labels are no longer wanted.
            m_preparing.erase(it);
            break;
        }
    }
    if (!heap || labelsKept(nodes) >= 0)
        return;
    auto job = std::make_unique<LabelJob>();
    job->tree = tree;
    job->labels = std::make_unique<TreeLabels>();
    job->labels->model.set(engine->handle(), model);
    m_preparing.push_back(std::move(job));
    if (m_idle.isActive())
        return;
    // After the frame that shows the tree, which the first turns belong to, or soon
    // when nothing is drawn.
    auto *item = qobject_cast<QQuickItem *>(tree);
    QQuickWindow *window = item ? item->window() : nullptr;
    disconnect(m_frame);
    if (window && window->isExposed()) {
        m_frame = connect(window, &QQuickWindow::frameSwapped, this, [this] { m_idle.start(0); },
                          Qt::SingleShotConnection);
        m_idle.start(50);
    } else {
        m_idle.start(0);
    }
}

void TreeModel::prepareSlice()
{
    disconnect(m_frame);
    m_idle.setInterval(0);
    QJSEngine *engine = qjsEngine(this);
    QElapsedTimer clock;
    clock.start();
    while (engine && !m_preparing.empty() && clock.nsecsElapsed() < sliceBudget) {
        LabelJob &job = *m_preparing.front();
        const Step step = job.tree && heapOf(job.labels->model) ? prepareStep(engine->handle(), job, clock)
                                                                 : Step::Stopped;
        if (step == Step::More)
            return;
        std::unique_ptr<LabelJob> done = std::move(m_preparing.front());
        m_preparing.erase(m_preparing.begin());
        if (step == Step::Done && done->visits >= worthKeeping) {
            QJSValue model = QJSValuePrivate::fromReturnedValue(done->labels->model.value());
            if (labelsKept(model) < 0)
                keep(std::move(done->labels));
        }
    }
    if (m_preparing.empty())
        m_idle.stop();
}

int TreeModel::labelsKept(const QJSValue &nodes) const
{
    const Heap::Base *heap = Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&nodes)).heapObject();
    if (!heap)
        return -1;
    for (const auto &labels : m_labels) {
        if (heapOf(labels->model) == heap)
            return labels->count;
    }
    for (const auto &job : m_preparing) {
        if (heapOf(job->labels->model) == heap)
            return job->labels->count;
    }
    return -1;
}

QJSValue TreeModel::rows(const QJSValue &nodes, const QString &searchTerm, bool expandable, const QString &collapsing)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    if (m_entryShape.isUndefined())
        m_entryShape = engine->evaluate(QStringLiteral(
                "({ node: null, level: 0, last: false, parentValue: \"\", ancestors: null })"));
    ExecutionEngine *v4 = engine->handle();
    Scope scope(v4);
    ScopedValue model(scope, QJSValuePrivate::asReturnedValue(&nodes));
    ScopedObject shapeObject(scope, QJSValuePrivate::asReturnedValue(&m_entryShape));
    TreeLabels *labels = searchTerm.isEmpty() ? nullptr : labelsFor(nodes);
    RowWalk walk(v4, scope, searchTerm, expandable, collapsing, shapeObject->internalClass(), labels);
    ScopedArrayObject empty(scope, v4->newArrayObject());
    ScopedValue top(scope, v4->newString());
    const Object *list = model->as<Object>();
    if (list && isUnsure(list))
        return QJSValue();
    if (list && list->isArrayObject()) {
        if (!searchTerm.isEmpty()) {
            walk.mark(list);
            walk.reserve(uint(std::count(walk.kept.begin(), walk.kept.end(), 1)));
        } else {
            walk.reserve(walk.shown(list));
        }
        if (!walk.failed)
            walk.gather(list, top, empty);
    }
    m_labelsRead = walk.read;
    if (walk.failed || v4->hasException) {
        if (v4->hasException)
            v4->catchException();
        return QJSValue();
    }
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
// script's, which also refuses a field that leads back to itself, and reports a
// record met again inside its own children. Each part keeps its own stack of lists.
class CheckWalk
{
public:
    CheckWalk(ExecutionEngine *v4, Scope &scope, const Value &value, bool checked)
        : v4(v4), names(scope, v4), value(scope, value), checked(checked), target(scope), levels(scope, v4, 2)
    {
    }

    // The list with the first record of the value (depth first) and its subtree
    // set; undefined when no record has it.
    ReturnedValue replaced(const Object *top)
    {
        Scope scope(v4);
        ScopedObject list(scope);
        ScopedValue item(scope);
        ScopedValue field(scope);
        ScopedValue next(scope);
        ScopedObject owner(scope);
        levels.clear();
        if (!enter(*top, nullptr, 0))
            return Encode::undefined();
        while (!levels.empty() && !failed) {
            auto &level = levels.back();
            if (level.next >= level.count) {
                leave();
                continue;
            }
            const uint i = level.next++;
            const Kind kind = take(level, i, item);
            if (failed)
                break;
            if (kind != Kind::Record)
                continue;
            const Object *record = item->as<Object>();
            if (!read(names.read(record, Field::Value), field))
                break;
            if (RuntimeHelpers::strictEqual(field, value)) {
                next = down(record);
                if (failed)
                    return Encode::undefined();
                target = next;
                // Back out to the top: each level's list with the new record, each
                // record above it copied with its new list.
                uint at = i;
                for (size_t depth = levels.size(); depth-- > 0;) {
                    list = levels[depth].items;
                    next = listWith(list, at, next);
                    if (depth == 0)
                        return next->asReturnedValue();
                    owner = levels[depth].owner;
                    next = copied(owner, { { names.name(Field::Children), next } });
                    if (failed)
                        return Encode::undefined();
                    at = levels[depth].index;
                }
            }
            const Kind inner = childList(record, names, field);
            if (inner == Kind::Unsure || names.threw) {
                failed = true;
                break;
            }
            if (inner == Kind::Record && !enter(*field, record->d(), i))
                break;
        }
        return Encode::undefined();
    }

    // The forest settled from its leaves, bottom-up; the list itself when no record changed.
    ReturnedValue settleAll(const Object *top)
    {
        Scope scope(v4);
        ScopedValue item(scope);
        ScopedValue children(scope);
        ScopedValue next(scope);
        ScopedValue result(scope);
        ScopedObject owner(scope);
        ScopedValue was(scope);
        ScopedValue wasPartial(scope);
        levels.clear();
        if (!enter(*top, nullptr, 0))
            return Encode::undefined();
        while (!levels.empty() && !failed) {
            if (levels.back().next >= levels.back().count) {
                const size_t depth = levels.size() - 1;
                result = settledList(depth);
                const auto done = leave();
                if (levels.empty())
                    return result->asReturnedValue();
                owner = done.owner;
                const bool all = done.all;
                const bool partial = !all && done.some;
                if (!read(names.read(owner, Field::Checked), was) || !read(names.read(owner, Field::Indeterminate), wasPartial))
                    break;
                next = owner->asReturnedValue();
                if (done.copied || !was->isBoolean() || was->booleanValue() != all || !wasPartial->isBoolean()
                        || wasPartial->booleanValue() != partial) {
                    next = copied(owner, { { names.name(Field::Children), result },
                                           { names.name(Field::Checked), Value::fromBoolean(all) },
                                           { names.name(Field::Indeterminate), Value::fromBoolean(partial) } });
                    if (failed)
                        break;
                    if (target->as<Object>() && target->as<Object>()->d() == owner->d())
                        target = next;
                }
                auto &above = levels.back();
                above.all = above.all && all;
                above.some = above.some || all || partial;
                item = owner->asReturnedValue();
                putCopy(levels.size() - 1, done.index, next, item);
                continue;
            }
            auto &level = levels.back();
            const uint i = level.next++;
            const Kind kind = take(level, i, item);
            if (failed)
                break;
            if (kind == Kind::Record) {
                const Object *record = item->as<Object>();
                const Kind inner = childList(record, names, children);
                if (inner == Kind::Unsure || names.threw) {
                    failed = true;
                    break;
                }
                if (inner == Kind::Record && children->as<Object>()->getLength() > 0) {
                    enter(*children, record->d(), i);
                    continue;
                }
                if (!read(names.read(record, Field::Checked), children))
                    break;
                const bool leaf = isTrue(children);
                levels.back().all = levels.back().all && leaf;
                levels.back().some = levels.back().some || leaf;
            }
            putCopy(levels.size() - 1, i, item, item);
        }
        return Encode::undefined();
    }

    ExecutionEngine *v4;
    Names names;
    ScopedValue value;
    bool checked;
    ScopedValue target;
    bool failed = false;

private:
    struct Change
    {
        String *name;
        const Value &value;
    };

    struct CheckLevel : Level
    {
        // The owner's place in the list above.
        uint index = 0;
        bool all = true;
        bool some = false;
        // Whether the level's copy (held beside its list) has been begun.
        bool copied = false;
    };

    // A value read for the pass; false (and the pass failed) when the read threw.
    bool read(ReturnedValue made, Value *out)
    {
        *out = made;
        if (v4->hasException || names.threw) {
            if (v4->hasException)
                v4->catchException();
            failed = true;
            return false;
        }
        return true;
    }

    // A list the script copies with slice() keeps its holes; such lists are left to
    // it, as is a record met again inside its own children.
    bool enter(const Value &items, Heap::Object *owner, uint index)
    {
        const Object *list = items.as<Object>();
        if (!denseList(list) || list->getLength() > longest || !levels.enter(items, owner)) {
            failed = true;
            return false;
        }
        levels.back().index = index;
        return true;
    }

    CheckLevel leave() { return levels.leave(); }

    // Item `i` of the level's list into `item`, and what it is; the pass fails on
    // one that cannot be read, or a proxy.
    Kind take(const CheckLevel &level, uint i, Value *item)
    {
        Scope scope(v4);
        ScopedObject list(scope, level.items);
        if (!read(elementAt(list, i), item))
            return Kind::Other;
        const Kind kind = kindOf(*item);
        if (kind == Kind::Unsure)
            failed = true;
        return kind;
    }

    // `next` in place of item `at` of the level's list, copying the list only once they differ.
    void putCopy(size_t depth, uint at, const Value &next, const Value &was)
    {
        auto &level = levels[depth];
        Scope scope(v4);
        ScopedArrayObject copy(scope);
        if (!level.copied) {
            if (RuntimeHelpers::strictEqual(next, was))
                return;
            ScopedObject items(scope, level.items);
            copy = v4->newArrayObject();
            copy->arrayReserve(level.count);
            levels.hold(depth, 1, copy);
            ScopedValue item(scope);
            for (uint i = 0; i < at; ++i) {
                item = items->get(i);
                copy->arrayPut(i, item);
            }
            level.copied = true;
        } else {
            copy = levels.heldAt(depth, 1);
        }
        copy->arrayPut(at, next);
    }

    // The level's list as settled: its copy when one was begun.
    ReturnedValue settledList(size_t depth)
    {
        const auto &level = levels[depth];
        Scope scope(v4);
        if (!level.copied)
            return level.items->asReturnedValue();
        ScopedArrayObject copy(scope, levels.heldAt(depth, 1));
        copy->setArrayLengthUnchecked(level.count);
        return copy->asReturnedValue();
    }

    static bool denseList(const Object *items)
    {
        if (!items || !items->isArrayObject())
            return false;
        const uint count = uint(items->getLength());
        if (count == 0)
            return true;
        const Heap::ArrayData *data = items->arrayData();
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
        const PropertyHash::Entry *children = layout->findEntry(names.name(Field::Children)->toPropertyKey());
        for (uint i = 0; i < layout->size; ++i) {
            if (layout->propertyData.at(i) != PropertyAttributes(Attr_Data))
                return false;
            const Value *field = record->propertyData(i);
            if (field->isObject() && !(children && children->index == i && field->as<Object>()->isArrayObject()))
                return false;
        }
        return true;
    }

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

    // The record and its subtree copied, checked or not. Each copy's list of
    // children is made as the copy is, and filled as the walk goes down.
    ReturnedValue down(const Object *record)
    {
        Scope scope(v4);
        ScopedValue top(scope, copied(record, { { names.name(Field::Checked), Value::fromBoolean(checked) },
                                                { names.name(Field::Indeterminate), Value::fromBoolean(false) } }));
        if (failed)
            return Encode::undefined();
        const size_t base = levels.size();
        ScopedObject copy(scope);
        ScopedValue item(scope);
        ScopedValue next(scope);
        ScopedObject source(scope, record->d());
        ScopedArrayObject made(scope);
        copy = top->asReturnedValue();
        if (!openCopy(source, copy))
            return Encode::undefined();
        while (levels.size() > base && !failed) {
            auto &level = levels.back();
            const size_t depth = levels.size() - 1;
            if (level.next >= level.count) {
                made = levels.heldAt(depth, 1);
                made->setArrayLengthUnchecked(level.count);
                leave();
                continue;
            }
            const uint i = level.next++;
            const Kind kind = take(level, i, item);
            if (failed)
                break;
            made = levels.heldAt(depth, 1);
            if (kind != Kind::Record) {
                made->arrayPut(i, item);
                continue;
            }
            source = item->asReturnedValue();
            next = copied(source, { { names.name(Field::Checked), Value::fromBoolean(checked) },
                                    { names.name(Field::Indeterminate), Value::fromBoolean(false) } });
            if (failed)
                break;
            made->arrayPut(i, next);
            copy = next->asReturnedValue();
            if (!openCopy(source, copy))
                break;
        }
        if (failed)
            return Encode::undefined();
        return top->asReturnedValue();
    }

    // Below a record being copied down: a new list for its children in the copy,
    // filled as the walk reaches them.
    bool openCopy(const Object *source, Object *copy)
    {
        Scope scope(v4);
        ScopedValue children(scope);
        const Kind kind = childList(source, names, children);
        if (kind == Kind::Unsure || names.threw) {
            failed = true;
            return false;
        }
        if (kind != Kind::Record)
            return true;
        if (!enter(*children, source->d(), 0))
            return false;
        ScopedArrayObject made(scope, v4->newArrayObject());
        made->arrayReserve(levels.back().count);
        levels.hold(levels.size() - 1, 1, made);
        copy->put(names.name(Field::Children), made);
        return true;
    }

    ReturnedValue listWith(const Object *items, uint at, const Value &next)
    {
        Scope scope(v4);
        const uint count = uint(items->getLength());
        ScopedArrayObject copy(scope, v4->newArrayObject());
        copy->arrayReserve(count);
        ScopedValue item(scope);
        for (uint i = 0; i < count; ++i) {
            item = i == at ? next.asReturnedValue() : items->get(i);
            copy->arrayPut(i, item);
        }
        copy->setArrayLengthUnchecked(count);
        return copy->asReturnedValue();
    }

    Levels<CheckLevel> levels;
};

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
    ScopedValue hit(scope, walk.replaced(list));
    ScopedValue settled(scope);
    if (!walk.failed && !hit->isUndefined())
        settled = walk.settleAll(hit->as<Object>());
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
