/*
 * Gives each row of a list a text key that stays with its object, and answers lookups by key, by
 * row object and by selection. reconcile rebuilds the state from a row array: it reads the key
 * fields, finds a kept or generated key for rows without a unique one, and swaps the new tables
 * in. Queries then turn a key text or a row's heap address into an index shared by m_keys, m_ids
 * and m_rows. Whole-number keys are held as integers, other keys as indexes into m_texts. The
 * selection is stored as keys, not rows, and reconcile leaves it alone.
 */
#include "tablekeys.h"

#include "rowfields.h"

#include <QJSEngine>

#include <private/qjsvalue_p.h>
#include <private/qv4arrayobject_p.h>

#include <algorithm>
#include <limits>

namespace {

// Below this limit a double holds each integer exactly; 2^53 + 1 would already round to 2^53, and
// two keys would fall together.
constexpr qint64 wholeLimit = qint64(1) << 53;

// A number whose text is its decimal form: the keys 7 and "7" are the same key.
bool wholeNumber(double value, qint64 *number)
{
    // The negated comparison also turns away NaN, which compares false with everything. The range
    // test must come before the cast, which is undefined for values outside qint64.
    if (!(std::abs(value) < double(wholeLimit)) || std::trunc(value) != value)
        return false;
    *number = qint64(value);
    return true;
}

// The text a whole number below 2^53 turns into, and no other ("07", "-0", "+7"
// and "7.0" are texts of their own).
bool wholeNumberText(QStringView text, qint64 *number)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.mid(1) : text;
    // The limit itself has 16 digits, so longer texts cannot be in range, and 16 digits cannot
    // overflow the sum below. A lone "-" leaves no digits and fails here too.
    if (digits.isEmpty() || digits.size() > 16 || (digits.size() > 1 && digits.front() == u'0')
        || (negative && digits == u"0"))
        return false;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value >= wholeLimit)
        return false;
    *number = negative ? -value : value;
    return true;
}

// The value under `key`, set to `absent` first when there is none.
template<typename Key>
int &slotIn(QHash<Key, int> &hash, const Key &key, int absent = -1)
{
    // The reference returned is good until the next insertion into the hash, which may move its
    // entries; use it at once.
    auto found = hash.find(key);
    if (found == hash.end())
        found = hash.insert(key, absent);
    return found.value();
}

quintptr identity(const QJSValue &row)
{
    // V4's heap does not move objects: the heap address names the object while
    // the list holds it.
    if (const QV4::Object *object = QJSValuePrivate::asManagedType<QV4::Object>(&row))
        return quintptr(object->d());
    return 0;
}

// The same address for a value read inside the engine. Zero means that the row is no object, such
// as null or a number, and callers treat it as having no identity.
quintptr identity(const QV4::Value &row)
{
    const QV4::Object *object = row.as<QV4::Object>();
    return object ? quintptr(object->d()) : 0;
}

// Anything but an array becomes an empty one, so callers can walk the result without a check of
// their own.
QV4::ReturnedValue listOf(QV4::ExecutionEngine *v4, const QJSValue &rows)
{
    return rows.isArray() ? QJSValuePrivate::asReturnedValue(&rows) : v4->newArrayObject()->asReturnedValue();
}

} // namespace

void TableKeys::NumberSlots::reset(qint64 low, qint64 high, size_t count)
{
    m_dense.clear();
    m_sparse.clear();
    m_base = low;
    // A plain vector serves while the span of keys is not much wider than the row count. With 100
    // rows and keys from 5 to 1400 the span 1395 is below 1424, so 1396 slots are made; two rows
    // with keys 1 and 1000000 go to the hash. Without whole-number keys low exceeds high, and
    // testing that first avoids an overflowing subtraction.
    if (count > 0 && high >= low && quint64(high - low) < 4 * quint64(count) + 1024)
        m_dense.assign(size_t(high - low) + 1, -1);
    else
        m_sparse.reserve(int(std::min<size_t>(count, size_t(std::numeric_limits<int>::max()))));
}

int TableKeys::NumberSlots::value(qint64 number) const
{
    if (number >= m_base && quint64(number - m_base) < m_dense.size())
        return m_dense[size_t(number - m_base)];
    return m_sparse.value(number, -1);
}

int &TableKeys::NumberSlots::slot(qint64 number)
{
    // A number outside the vector's range still gets a slot, in the hash. reconcile needs this for
    // a kept key that lies beyond the new rows' own numbers.
    if (number >= m_base && quint64(number - m_base) < m_dense.size())
        return m_dense[size_t(number - m_base)];
    return slotIn(m_sparse, number);
}

QString TableKeys::keyText(size_t index) const
{
    // A negative text index marks a whole-number key, whose text is made on demand.
    const Key &key = m_keys[index];
    return key.text < 0 ? QString::number(key.number) : m_texts[size_t(key.text)];
}

int TableKeys::rowOfKey(const QString &key) const
{
    qint64 number = 0;
    // "7" is looked up as a number, "07" as a text. A slot of -2, a key that several rows claim,
    // is reported like a missing one.
    const int row = wholeNumberText(key, &number) ? m_numbers.value(number) : m_textRows.value(key, -1);
    return row >= 0 ? row : -1;
}

bool TableKeys::selected(const Key &key) const
{
    return key.text < 0 ? m_selectedNumbers.contains(key.number) : m_selected.contains(m_texts[size_t(key.text)]);
}

int TableKeys::indexOfRow(quintptr id) const
{
    if (!id)
        return -1;
    // The hash by address is built at the first lookup that needs it, and reconcile clears the
    // flag. An object listed twice keeps its first index.
    if (!m_byRowMade) {
        m_byRowMade = true;
        m_byRow.reserve(int(m_ids.size()));
        for (size_t i = 0; i < m_ids.size(); ++i) {
            if (m_ids[i])
                slotIn(m_byRow, m_ids[i], int(i));
        }
    }
    return m_byRow.value(id, -1);
}

// Checked against the row list: an object that left it in place may have freed
// its address for another.
int TableKeys::indexOfRow(const QJSValue &row) const
{
    const quintptr id = identity(row);
    const int index = indexOfRow(id);
    return index >= 0 && identity(m_rows.property(quint32(index))) == id ? index : -1;
}

// Calls `visit(i, keyed)` for every element of the array `rows` with the index of
// that row among the keyed rows, or -1. A row at its own place needs no lookup.
template<typename Visit>
void TableKeys::forEachKeyed(const QJSValue &rows, Visit visit) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine || !rows.isArray())
        return;
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const RowList list(scope, QJSValuePrivate::asReturnedValue(&rows));
    const RowList keyed(scope, listOf(v4, m_rows));
    QV4::ScopedValue row(scope);
    QV4::ScopedValue there(scope);
    const qint64 count = list.count();
    for (qint64 i = 0; i < count; ++i) {
        row = list.at(uint(i));
        const quintptr id = identity(row);
        int index = -1;
        // Only when every row has a unique key of its own is a match in place sure to be the
        // object's first entry. For rows A, B, C and the filtered list A, C, A matches at 0, while
        // C meets B at 1 and is looked up as 2.
        if (id && m_distinct && size_t(i) < m_ids.size() && m_ids[size_t(i)] == id) {
            index = int(i);
        } else {
            // Rows without a keyed index are skipped, so `visit` receives indexes from 0 up and
            // callers must account for the rest themselves.
            index = indexOfRow(id);
            if (index < 0)
                continue;
        }
        // The keyed array may have been changed in place since reconcile, so the object now at
        // that index must still be the same one.
        there = keyed.at(uint(index));
        if (identity(there) == id)
            visit(i, index);
    }
}

void TableKeys::bump()
{
    ++m_revision;
    emit revisionChanged();
}

// Returns the counter for the next generated key. Pass it back in on the next call: a lower number
// could generate a key that another row has kept.
int TableKeys::reconcile(const QJSValue &rows, const QString &rowKey, int next)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return next;
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    QV4::ScopedObject array(scope, listOf(v4, rows));
    const RowList list(scope, array->asReturnedValue());
    const size_t count = list.count();
    FieldReader field(scope, rowKey);
    QV4::ScopedValue row(scope);
    QV4::ScopedValue value(scope);

    // The rows' own keys: the texts of their key fields, as numbers where they can be.
    std::vector<Key> keys(count);
    std::vector<bool> hasOwn(count, false);
    std::vector<quintptr> ids(count, 0);
    std::vector<QString> texts;
    qint64 low = std::numeric_limits<qint64>::max();
    qint64 high = std::numeric_limits<qint64>::min();
    for (size_t i = 0; i < count; ++i) {
        row = list.at(uint(i));
        ids[i] = identity(row);
        // A row that is no object has no field to read and no identity to keep a key by, so it
        // gets a generated key on every call.
        if (!ids[i])
            continue;
        value = field.read(row);
        if (value->isNullOrUndefined())
            continue;
        Key &key = keys[i];
        // The number 7 and the text "7" both end as number 7, while 7.5 and "07" become texts.
        // Both helpers write the number only on success.
        if (!value->isNumber() || !wholeNumber(value->toNumber(), &key.number)) {
            QString text = value->toQString();
            if (!wholeNumberText(text, &key.number)) {
                key.text = int(texts.size());
                texts.push_back(std::move(text));
            }
        }
        if (key.text < 0) {
            low = std::min(low, key.number);
            high = std::max(high, key.number);
        }
        hasOwn[i] = true;
    }
    // Each own key's first row, or -2 when more rows hold it.
    NumberSlots numbers;
    numbers.reset(low, high, count);
    QHash<QString, int> textRows;
    textRows.reserve(int(texts.size()));
    const auto slotOf = [&](const Key &key) -> int & {
        return key.text < 0 ? numbers.slot(key.number) : slotIn(textRows, texts[size_t(key.text)]);
    };
    for (size_t i = 0; i < count; ++i) {
        if (hasOwn[i]) {
            int &slot = slotOf(keys[i]);
            // For the keys 7, "7" and "a" the slot of 7 goes from -1 to 0 to -2, and that of "a"
            // becomes 2. Neither row with 7 then counts as unique, so both need another key.
            slot = slot == -1 ? int(i) : -2;
        }
    }
    std::vector<bool> unique(count, false);
    bool distinct = true;
    for (size_t i = 0; i < count; ++i) {
        unique[i] = hasOwn[i] && slotOf(keys[i]) == int(i);
        distinct = distinct && unique[i];
    }

    // A generated key the same object had before, first entry first; looked up
    // only when some row has no key of its own to keep.
    QHash<quintptr, int> kept;
    // Reads the previous keys, texts and addresses, so it must run before the swaps below. A key
    // that some new row claims as its own is not kept, even when several rows claim it.
    for (size_t i = 0; !distinct && i < m_keys.size(); ++i) {
        const Key &before = m_keys[i];
        const bool reserved = before.text < 0 ? numbers.value(before.number) != -1
                                              : textRows.contains(m_texts[size_t(before.text)]);
        if (m_ids[i] && !reserved)
            slotIn(kept, m_ids[i], int(i));
    }
    std::vector<size_t> others;
    for (size_t i = 0; !distinct && i < count; ++i) {
        if (unique[i])
            continue;
        others.push_back(i);
        Key &key = keys[i];
        if (const auto found = kept.constFind(ids[i]); ids[i] && found != kept.cend()) {
            // The text is copied into the new list because the old index points into m_texts,
            // which is about to be replaced.
            const Key &before = m_keys[size_t(found.value())];
            key = before;
            if (before.text >= 0) {
                key.text = int(texts.size());
                texts.push_back(m_texts[size_t(before.text)]);
            }
        } else {
            QString text;
            // Skips a number whose text some row already uses as its own key. textRows holds just
            // the rows' own keys here, since the others get their slots after this loop.
            do {
                text = QStringLiteral("__ky_row_") + QString::number(next);
                ++next;
            } while (textRows.contains(text));
            key = Key { 0, int(texts.size()) };
            texts.push_back(std::move(text));
        }
    }
    // Kept and generated keys are never a row's own, so their slots are free.
    for (const size_t i : others) {
        // An object listed twice may bring the same kept key twice; the first entry takes the
        // slot.
        int &slot = slotOf(keys[i]);
        if (slot == -1)
            slot = int(i);
    }

    // Holding the array keeps its row objects alive, which the addresses in m_ids rely on.
    m_rows = rows.isArray() ? rows : QJSValuePrivate::fromReturnedValue(array->asReturnedValue());
    m_identities = QJSValue();
    m_identitiesMade = false;
    // These members index one another and must change together. The signals come last, so that a
    // handler calling back finds the new state complete.
    m_keys.swap(keys);
    m_texts.swap(texts);
    m_ids.swap(ids);
    m_numbers = std::move(numbers);
    m_textRows.swap(textRows);
    m_distinct = distinct;
    m_byRow.clear();
    m_byRowMade = false;
    bump();
    emit identitiesChanged();
    return next;
}

QJSValue TableKeys::identities()
{
    if (m_identitiesMade)
        return m_identities;
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    m_identitiesMade = true;
    // One sample object supplies the layout for every entry. The numbered property writes below
    // depend on its order: row is 0, key is 1.
    if (m_shape.isUndefined())
        m_shape = engine->evaluate(QStringLiteral("({ row: null, key: \"\" })"));
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const RowList rows(scope, listOf(v4, m_rows));
    QV4::ScopedObject shape(scope, QJSValuePrivate::asReturnedValue(&m_shape));
    QV4::Scoped<QV4::InternalClass> layout(scope, shape->internalClass());
    const uint count = uint(m_keys.size());
    QV4::ScopedArrayObject identities(scope, v4->newArrayObject());
    identities->arrayReserve(count);
    identities->setArrayLengthUnchecked(count);
    QV4::ScopedObject entry(scope);
    QV4::ScopedValue row(scope);
    QV4::ScopedValue keyText(scope);
    for (uint i = 0; i < count; ++i) {
        row = rows.at(i);
        // Qualified because the local value of the same name hides the method.
        keyText = v4->newString(TableKeys::keyText(i));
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
    // Lookups do not read this list, and the next reconcile drops it.
    m_identities = identities;
    m_identitiesMade = true;
    emit identitiesChanged();
}

QString TableKeys::keyOf(const QJSValue &row) const
{
    const int index = indexOfRow(row);
    return index < 0 ? QString() : keyText(size_t(index));
}

QString TableKeys::keyAt(const QJSValue &rows, int index) const
{
    if (index < 0)
        return QString();
    const QJSValue row = rows.property(quint32(index));
    const quintptr id = identity(row);
    // For the full, unfiltered list this answers without building the hash by address; otherwise
    // keyOf does the lookup.
    if (id && m_distinct && size_t(index) < m_ids.size() && m_ids[size_t(index)] == id
        && identity(m_rows.property(quint32(index))) == id)
        return keyText(size_t(index));
    return keyOf(row);
}

QJSValue TableKeys::rowForKey(const QString &key) const
{
    const int index = rowOfKey(key);
    return index < 0 ? QJSValue(QJSValue::NullValue) : m_rows.property(quint32(index));
}

bool TableKeys::hasKey(const QJSValue &key) const
{
    // The text "7" finds a row whose key field holds the number 7, but the number 7 itself is
    // refused.
    return key.isString() && rowOfKey(key.toString()) >= 0;
}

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
        // With one row keyed 7, the list "7", "x", "7" gives just "7". The result follows the
        // order of `keys`, not of the rows.
        if (seen.contains(text) || rowOfKey(text) < 0)
            continue;
        seen.insert(text);
        result.setProperty(length++, text);
    }
    return result;
}

// Replaces the selection. Keys are not checked against the rows, so a key may be selected before
// its row arrives.
void TableKeys::select(const QJSValue &keys)
{
    m_selected.clear();
    m_selectedNumbers.clear();
    const quint32 count = keys.isArray() ? keys.property(QStringLiteral("length")).toUInt() : 0;
    for (quint32 i = 0; i < count; ++i) {
        const QJSValue key = keys.property(i);
        if (!key.isString())
            continue;
        const QString text = key.toString();
        // Whole numbers are stored as text too, since the tests for an empty selection look at
        // this set alone.
        m_selected.insert(text);
        qint64 number = 0;
        if (wholeNumberText(text, &number))
            m_selectedNumbers.insert(number);
    }
    bump();
}

bool TableKeys::selectedRow(const QJSValue &row) const
{
    const int index = indexOfRow(row);
    // A row that is not found is treated as having the empty key, in line with keyOf.
    return index < 0 ? m_selected.contains(QString()) : selected(m_keys[size_t(index)]);
}

int TableKeys::countSelected(const QJSValue &rows) const
{
    if (m_selected.isEmpty())
        return 0;
    // A row no key names counts when the empty text is selected.
    const bool emptySelected = m_selected.contains(QString());
    int total = 0;
    int keyed = 0;
    forEachKeyed(rows, [&](qint64, int index) {
        ++keyed;
        if (selected(m_keys[size_t(index)]))
            ++total;
    });
    if (emptySelected) {
        QJSEngine *engine = qjsEngine(this);
        const int count = rows.isArray() && engine ? rows.property(QStringLiteral("length")).toInt() : 0;
        // With 10 rows, 8 of them keyed and 3 of those selected, the two without a key bring the
        // total to 5.
        total += count - keyed;
    }
    return total;
}

QJSValue TableKeys::keysOf(const QJSValue &rows) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const uint count = rows.isArray() ? rows.property(QStringLiteral("length")).toUInt() : 0;
    QV4::ScopedArrayObject result(scope, v4->newArrayObject());
    result->arrayReserve(count);
    result->setArrayLengthUnchecked(count);
    // Every place starts with the empty text, so rows that forEachKeyed skips still have an entry
    // and the result lines up with `rows`.
    QV4::ScopedValue text(scope, v4->newString(QString()));
    for (uint i = 0; i < count; ++i)
        result->arrayPut(i, text);
    forEachKeyed(rows, [&](qint64 i, int index) {
        text = v4->newString(keyText(size_t(index)));
        result->arrayPut(uint(i), text);
    });
    return QJSValuePrivate::fromReturnedValue(result->asReturnedValue());
}

// Gives the rows in list order, whatever order they were selected in; selected keys without a row
// add nothing.
QJSValue TableKeys::selectedRows() const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newArray();
    quint32 length = 0;
    for (size_t i = 0; !m_selected.isEmpty() && i < m_keys.size(); ++i) {
        if (selected(m_keys[i]))
            result.setProperty(length++, m_rows.property(quint32(i)));
    }
    return result;
}
