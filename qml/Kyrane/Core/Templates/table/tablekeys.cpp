/*
 * Gives the rows of a table their keys, keeps which keys are selected, and keeps the state of each
 * shown row box in step with both. reconcile() reads the rows, settles one key per row and fills
 * the lookups that the other methods use. A whole-number key is stored as the number itself and
 * another text as textBase plus its index in m_texts, so m_keys and m_texts must change together.
 * Rows are also found by object, through a table built on first need. reconcile() and select()
 * both call bump(), whose revisionChanged makes each connected TableRowState compare its key and
 * selection again and signal what changed.
 */
#include "tablekeys.h"

#include "outsidedata.h"
#include "tablerows.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtQuick/QQuickItem>
#include <QtQuick/private/qquickaccessibleattached_p.h>

#include <algorithm>
#include <limits>

namespace {

// From 2^53 on, neighbouring whole numbers can share one double, so a key that large is kept as a
// text.
constexpr qint64 wholeLimit = qint64(1) << 53;

// A number whose text is its decimal form: the keys 7 and "7" are the same key.
bool wholeNumber(double value, qint64 *number)
{
    // The negated `<` also turns away NaN, for which both comparisons are false. -0 passes as 0,
    // which is its text in script too.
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
    // 2^53 has 16 digits, so this cap loses no valid number and keeps `value` from overflowing in
    // the loop below. A lone "-" leaves no digits and is refused here.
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
    // The reference returned points into the hash, so it must be used before the next insertion,
    // which may move the entries.
    auto found = hash.find(key);
    if (found == hash.end())
        found = hash.insert(key, absent);
    return found.value();
}

using TableRowsRead::identity;
using TableRowsRead::RowField;
using TableRowsRead::Rows;

// A host's list of keys longer than any table's is none.
quint32 boundedCount(const QJSValue &list)
{
    const double length = list.property(QStringLiteral("length")).toNumber();
    // A NaN length fails the comparison and gives 0. A list over the limit is dropped whole, not
    // cut to the limit.
    return length >= 0 && length <= double(OutsideData::maxEntries) ? quint32(length) : 0;
}

} // namespace

// Picks the storage for numbers from `low` to `high`: a plain array while the range is not much
// wider than the row count, else a hash. With 1,000 rows the bound is 5,024, so keys 1 to 5000 (a
// range of 4,999) use the array and keys 1 to 5025 the hash. With no number at all `high` is below
// `low`, which is tested before the subtraction.
void TableKeys::NumberSlots::reset(qint64 low, qint64 high, size_t count)
{
    m_dense.clear();
    m_sparse.clear();
    m_base = low;
    if (count > 0 && high >= low && quint64(high - low) < 4 * quint64(count) + 1024)
        m_dense.assign(size_t(high - low) + 1, -1);
    else
        m_sparse.reserve(int(std::min<size_t>(count, size_t(std::numeric_limits<int>::max()))));
}

// Reads without adding an entry, unlike slot(), so asking for an unknown number leaves the hash as
// it was.
int TableKeys::NumberSlots::value(qint64 number) const
{
    if (number >= m_base && quint64(number - m_base) < m_dense.size())
        return m_dense[size_t(number - m_base)];
    return m_sparse.value(number, -1);
}

int &TableKeys::NumberSlots::slot(qint64 number)
{
    if (number >= m_base && quint64(number - m_base) < m_dense.size())
        return m_dense[size_t(number - m_base)];
    return slotIn(m_sparse, number);
}

QString TableKeys::keyText(size_t index) const
{
    const Key key = m_keys[index];
    return key < textBase ? QString::number(key) : m_texts[size_t(key - textBase)];
}

int TableKeys::rowOfKey(const QString &key) const
{
    qint64 number = 0;
    // Text that is a plain number is looked up among the numbers only, as reconcile() files it
    // there. Both -1 (no row) and -2 (a key several rows hold) come out as -1, so a shared key
    // names no row.
    const int row = wholeNumberText(key, &number) ? m_numbers.value(number) : m_textRows.value(key, -1);
    return row >= 0 ? row : -1;
}

bool TableKeys::selected(Key key) const
{
    // The number set repeats the numeric part of m_selected, so a numeric key is tested without
    // making its text.
    return key < textBase ? m_selectedNumbers.contains(key) : m_selected.contains(m_texts[size_t(key - textBase)]);
}

int TableKeys::indexOfRow(quintptr id) const
{
    if (!id)
        return -1;
    if (!m_byRowMade) {
        QJSEngine *engine = qjsEngine(this);
        if (!engine)
            return -1;
        // Set only once an engine is there, so that an earlier call without one leaves the table
        // to be built later. An object that stands in several rows is filed under its first.
        m_byRowMade = true;
        Rows rows(engine, m_rows);
        m_byRow.reserve(int(rows.count()));
        for (uint i = 0; i < rows.count(); ++i) {
            rows.take(i);
            if (const quintptr at = rows.identity())
                slotIn(m_byRow, at, int(i));
        }
    }
    return m_byRow.value(id, -1);
}

// Checked against the row list: an object that left it in place may have freed
// its address for another.
int TableKeys::keyedRow(quintptr id, int place) const
{
    if (!id)
        return -1;
    // `place` is trusted only while all keys are distinct. Otherwise one object may stand in
    // several rows, and the answer has to be its first row, which the table by object gives.
    if (m_distinct && place >= 0 && size_t(place) < m_keys.size()
        && identity(m_rows.property(quint32(place))) == id)
        return place;
    const int index = indexOfRow(id);
    return index >= 0 && identity(m_rows.property(quint32(index))) == id ? index : -1;
}

int TableKeys::indexOfRow(const QJSValue &row) const
{
    return keyedRow(identity(row), -1);
}

void TableKeys::bump()
{
    ++m_revision;
    emit revisionChanged();
}

// Keys `rows` and returns the next number for generated keys. Pass that result into the next call:
// a new generated key is tested against the rows' own keys but not against the kept ones, so it
// differs from those because the number goes on.
int TableKeys::reconcile(const QJSValue &rows, const QString &rowKey, int next, TableRows *shown)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return next;
    Rows list(engine, rows);
    const size_t count = list.count();
    RowField field(list, rowKey);

    // The rows' own keys: the texts of their key fields, as numbers where they can be.
    std::vector<Key> keys(count);
    std::vector<bool> hasOwn(count, false);
    std::vector<QString> texts;
    // Start crossed over, so that they stay so when no row has a numeric key and
    // NumberSlots::reset() can tell.
    qint64 low = std::numeric_limits<qint64>::max();
    qint64 high = std::numeric_limits<qint64>::min();
    // The span hints too, while each row is at hand, unless the shown rows read
    // them already.
    const bool hinting = shown && shown->wantsHints(rows);
    RowField rowspan(list, QStringLiteral("rowspan"));
    RowField colspan(list, QStringLiteral("colspan"));
    std::vector<TableRows::Hint> hints;
    // Row 16 is asked for at i = 0, its key field at i = 8, and both are read at i = 16, so each
    // step has time to arrive before the next one needs it.
    constexpr uint ahead = 8;
    for (size_t i = 0; i < count; ++i) {
        list.prefetch(uint(i) + 2 * ahead);
        field.prefetch(uint(i) + ahead);
        list.take(uint(i));
        // An entry with no identity gets no key of its own and cannot be recognized later, so it
        // takes a newly generated key at each call.
        if (!list.identity())
            continue;
        if (hinting && list.isRecord()) {
            rowspan.read();
            colspan.read();
            const double n = rowspan.hint();
            const double m = colspan.hint();
            // A span of one row and one column is a plain cell and leaves no hint. Going through
            // the rows in order gives the place order that noteHints() expects.
            if (n > 1 || m > 1)
                hints.push_back({ quint32(i), n, m });
        }
        field.read();
        if (field.isMissing())
            continue;
        qint64 number = 0;
        if (!field.isNumber() || !wholeNumber(field.number(), &number)) {
            // A key with no text is no key of its own.
            QString text;
            if (!field.text(&text))
                continue;
            if (!wholeNumberText(text, &number)) {
                // Equal texts in two rows get two different numbers here, so text keys must be
                // compared by their text, as slotOf() does, and not as numbers.
                number = textBase + qint64(texts.size());
                texts.push_back(std::move(text));
            }
        }
        keys[i] = number;
        if (number < textBase) {
            low = std::min(low, number);
            high = std::max(high, number);
        }
        hasOwn[i] = true;
    }
    // Each own key's first row, or -2 when more rows hold it.
    NumberSlots numbers;
    // Has to wait until all rows are read, since the choice of storage needs the lowest and
    // highest number.
    numbers.reset(low, high, count);
    QHash<QString, int> textRows;
    textRows.reserve(int(texts.size()));
    const auto slotOf = [&](Key key) -> int & {
        return key < textBase ? numbers.slot(key) : slotIn(textRows, texts[size_t(key - textBase)]);
    };
    for (size_t i = 0; i < count; ++i) {
        if (hasOwn[i]) {
            int &slot = slotOf(keys[i]);
            // For keys 5, 6, 5 the slot of 5 goes from -1 to 0 to -2 and that of 6 becomes 1, so
            // only the middle row counts as unique below.
            slot = slot == -1 ? int(i) : -2;
        }
    }
    std::vector<bool> unique(count, false);
    bool distinct = true;
    for (size_t i = 0; i < count; ++i) {
        unique[i] = hasOwn[i] && slotOf(keys[i]) == int(i);
        distinct = distinct && unique[i];
    }

    if (!distinct) {
        // A generated key the same object had before, first entry first; looked
        // up only when some row has no key of its own to keep.
        QHash<quintptr, int> kept;
        Rows before(engine, m_rows);
        // The host may have changed the length of the old list since it was keyed, so both lengths
        // bound the loop.
        for (uint i = 0; i < before.count() && size_t(i) < m_keys.size(); ++i) {
            const Key key = m_keys[i];
            // An old key that some new row now holds as its own cannot be kept, even when several
            // hold it and its slot is -2.
            const bool reserved = key < textBase ? numbers.value(key) != -1
                                                 : textRows.contains(m_texts[size_t(key - textBase)]);
            before.take(i);
            if (const quintptr id = before.identity(); id && !reserved)
                slotIn(kept, id, int(i));
        }
        std::vector<size_t> others;
        for (size_t i = 0; i < count; ++i) {
            if (unique[i])
                continue;
            others.push_back(i);
            list.take(uint(i));
            const quintptr id = list.identity();
            if (const auto found = kept.constFind(id); id && found != kept.cend()) {
                const Key key = m_keys[size_t(found.value())];
                keys[i] = key;
                // An old text key is an index into m_texts, which is about to be replaced, so its
                // text is copied into the new list and the key renumbered. A numeric key carries
                // over as it is.
                if (key >= textBase) {
                    keys[i] = textBase + qint64(texts.size());
                    texts.push_back(m_texts[size_t(key - textBase)]);
                }
            } else {
                QString text;
                // Passes over texts that rows hold as their own: with `next` at 3 and a row keyed
                // "__ky_row_3", the row gets "__ky_row_4" and `next` becomes 5.
                do {
                    text = QStringLiteral("__ky_row_") + QString::number(next);
                    ++next;
                } while (textRows.contains(text));
                keys[i] = textBase + qint64(texts.size());
                texts.push_back(std::move(text));
            }
        }
        // Kept and generated keys are never a row's own, so their slots are free.
        for (const size_t i : others) {
            int &slot = slotOf(keys[i]);
            // An object in two rows can bring the same kept key to both. The first row then takes
            // the slot, and it is the one found by that key.
            if (slot == -1)
                slot = int(i);
        }
    }

    if (hinting)
        shown->noteHints(rows, std::move(hints));
    // Keeps the host's own array where there is one, because keyAt() and forEachShown() compare it
    // with the shown rows' array to skip the lookup by object.
    m_rows = rows.isArray() ? rows : list.list();
    m_identities = QJSValue();
    m_identitiesMade = false;
    m_keys.swap(keys);
    m_texts.swap(texts);
    m_numbers = std::move(numbers);
    m_textRows.swap(textRows);
    m_distinct = distinct;
    m_byRow.clear();
    m_byRowMade = false;
    // Signals come after all members are replaced, since the slots they run read the new keys at
    // once.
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
    // The pattern object is evaluated once and serves all later lists of entries.
    if (m_shape.isUndefined())
        m_shape = engine->evaluate(QStringLiteral("({ row: null, key: \"\" })"));
    Rows rows(engine, m_rows);
    m_identities = rows.keyedEntries(m_shape, uint(m_keys.size()), [this](uint i) { return keyText(i); });
    return m_identities;
}

// The list is the table's own record; a host that writes it changes only the list.
void TableKeys::setIdentities(const QJSValue &identities)
{
    m_identities = identities;
    // Marks the written list as made, so identities() returns it until the next reconcile() drops
    // it.
    m_identitiesMade = true;
    emit identitiesChanged();
}

QString TableKeys::keyOf(const QJSValue &row) const
{
    const int index = indexOfRow(row);
    return index < 0 ? QString() : keyText(size_t(index));
}

QString TableKeys::keyAt(TableRows *shown, int index) const
{
    if (!shown || index < 0)
        return QString();
    const QJSValue row = shown->at(index);
    // A place among the shown rows' source fits m_keys only when both hold the same array; with
    // another array the row is found by its object.
    const int place = shown->rows().strictlyEquals(m_rows) ? shown->sourceIndex(index) : -1;
    const int keyed = keyedRow(identity(row), place);
    return keyed < 0 ? QString() : keyText(size_t(keyed));
}

void TableKeys::setHeldKey(const QString &key)
{
    if (m_heldKey == key)
        return;
    m_heldKey = key;
    emit heldKeyChanged();
}

int TableKeys::placeOf(TableRows *shown, const QString &key, int hint) const
{
    if (!shown || key.isEmpty())
        return -1;
    // A row still at its hinted place costs one lookup. Otherwise the shown rows are searched from
    // the top, so a wrong hint costs a pass over them.
    if (hint >= 0 && hint < shown->count() && keyAt(shown, hint) == key)
        return hint;
    for (int i = 0, count = shown->count(); i < count; ++i) {
        if (keyAt(shown, i) == key)
            return i;
    }
    return -1;
}

QJSValue TableKeys::rowForKey(const QString &key) const
{
    const int index = rowOfKey(key);
    return index < 0 ? QJSValue(QJSValue::NullValue) : m_rows.property(quint32(index));
}

bool TableKeys::hasKey(const QJSValue &key) const
{
    // Only strings count: the number 7 is no key here, although a row whose field holds 7 has the
    // key "7".
    return key.isString() && rowOfKey(key.toString()) >= 0;
}

// Keeps the strings that name a row, each once, in the order given. With "7" as the only key, the
// list ["7", 7, "7", "x"] gives ["7"].
QJSValue TableKeys::known(const QJSValue &keys) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    const quint32 count = keys.isArray() ? boundedCount(keys) : 0;
    QSet<QString> seen;
    QJSValue result = engine->newArray();
    quint32 length = 0;
    for (quint32 i = 0; i < count; ++i) {
        const QJSValue key = keys.property(i);
        if (!key.isString())
            continue;
        const QString text = key.toString();
        if (seen.contains(text) || rowOfKey(text) < 0)
            continue;
        seen.insert(text);
        result.setProperty(length++, text);
    }
    return result;
}

// Replaces the selection. Keys that name no row are kept too, so a row that gets such a key in a
// later reconcile() is selected from the start.
void TableKeys::select(const QJSValue &keys)
{
    m_selected.clear();
    m_selectedNumbers.clear();
    const quint32 count = keys.isArray() ? boundedCount(keys) : 0;
    for (quint32 i = 0; i < count; ++i) {
        const QJSValue key = keys.property(i);
        if (!key.isString())
            continue;
        const QString text = key.toString();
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
    // A row without a key is treated as having the empty text for its key, as countSelected()
    // does.
    return index < 0 ? m_selected.contains(QString()) : selected(m_keys[size_t(index)]);
}

int TableKeys::countSelected(TableRows *shown) const
{
    if (m_selected.isEmpty() || !shown)
        return 0;
    // A row no key names counts when the empty text is selected.
    const bool emptySelected = m_selected.contains(QString());
    int total = 0;
    forEachShown(shown, [&](int, int keyed) {
        if (keyed < 0 ? emptySelected : selected(m_keys[size_t(keyed)]))
            ++total;
    });
    return total;
}

// Gives one text per shown row, in shown order, with an empty text for a row that has no key, so
// indexes match those of the shown rows.
QJSValue TableKeys::keysOf(TableRows *shown) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    TableRowsRead::TextList result(engine, shown ? uint(shown->count()) : 0);
    forEachShown(shown, [&](int i, int keyed) {
        result.set(uint(i), keyed < 0 ? QString() : keyText(size_t(keyed)));
    });
    return result.list();
}

// Calls `visit(i, keyed)` for every row `shown` shows, with its index among the
// keyed rows or -1. Rows shown from the keyed list itself need no lookup while
// every row has a key of its own.
template<typename Visit>
void TableKeys::forEachShown(TableRows *shown, Visit visit) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine || !shown)
        return;
    Rows rows(engine, shown->rows());
    const bool inPlace = m_distinct && shown->rows().strictlyEquals(m_rows);
    const int count = shown->count();
    for (int i = 0; i < count; ++i) {
        const int place = shown->sourceIndex(i);
        if (inPlace && size_t(place) < m_keys.size()) {
            visit(i, place);
            continue;
        }
        // The row comes from another array or keys are not distinct, so its object decides which
        // keyed row it is.
        rows.take(uint(place));
        visit(i, keyedRow(rows.identity(), -1));
    }
}

QJSValue TableKeys::selectedRows() const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newArray();
    quint32 length = 0;
    // Goes through the keyed rows and not the shown ones: selected rows that a filter hides are
    // included, and the order is that of the host's list, not of selection.
    for (size_t i = 0; !m_selected.isEmpty() && i < m_keys.size(); ++i) {
        if (selected(m_keys[i]))
            result.setProperty(length++, m_rows.property(quint32(i)));
    }
    return result;
}

void TableKeys::followTranslations()
{
    // One probe serves all row states that call this. Without an engine the flag stays false, so a
    // later call can still set it up.
    QQmlEngine *engine = m_followsTranslations ? nullptr : qmlEngine(this);
    if (!engine)
        return;
    m_followsTranslations = true;
    // A translated text in script: the engine evaluates it again at every
    // retranslation, and the expression reports each evaluation it was told of.
    auto *probe = new QQmlExpression(engine->rootContext(), nullptr, QStringLiteral("qsTr(\"\")"), this);
    // Must come before the first evaluation, which records what the expression depends on.
    probe->setNotifyOnValueChanged(true);
    probe->evaluate();
    connect(probe, &QQmlExpression::valueChanged, this, [this, probe] {
        probe->evaluate();
        emit retranslated();
    });
}

void TableRowState::setKeys(TableKeys *keys)
{
    if (m_keys == keys)
        return;
    // Cuts all links from the old object, or its changes would go on updating this box.
    if (m_keys)
        disconnect(m_keys, nullptr, this, nullptr);
    m_keys = keys;
    if (keys) {
        connect(keys, &TableKeys::revisionChanged, this, &TableRowState::update);
        // The selection cell's name is translated: it follows a live language switch.
        connect(keys, &TableKeys::retranslated, this, &TableRowState::name);
        keys->followTranslations();
    }
    update();
    emit inputsChanged();
}

void TableRowState::setShown(TableRows *shown)
{
    if (m_shown == shown)
        return;
    if (m_shown)
        disconnect(m_shown, nullptr, this, nullptr);
    m_shown = shown;
    if (shown)
        connect(shown, &TableRows::changed, this, &TableRowState::update);
    update();
    emit inputsChanged();
}

void TableRowState::setRow(int row)
{
    if (m_row == row)
        return;
    m_row = row;
    // Both calls read m_row, so it is set first. name() precedes update() because update() may
    // hand the selection cell to others through heldRowShown, and the cell should carry its new
    // name by then.
    name();
    update();
    emit inputsChanged();
}

// Shared setter for the items a box is made of. A part that is replaced keeps the last object name
// it was given.
void TableRowState::setPart(QPointer<QObject> &part, QObject *object)
{
    if (part == object)
        return;
    part = object;
    name();
    emit inputsChanged();
}

void TableRowState::name()
{
    const QString number = QString::number(m_row);
    if (m_box)
        m_box->setObjectName(QStringLiteral("table-row-") + number);
    if (m_selectionCell) {
        // Object names count rows from 0 and the spoken name from 1: row 0 is
        // "table-row-selection-0" and "Select row 1".
        m_selectionCell->setObjectName(QStringLiteral("table-row-selection-") + number);
        if (auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
                    qmlAttachedPropertiesObject<QQuickAccessibleAttached>(m_selectionCell, true)))
            accessible->setName(QCoreApplication::translate("TableRowBox", "Select row %1").arg(m_row + 1));
    }
    if (m_indicator)
        m_indicator->setObjectName(QStringLiteral("table-row-indicator-") + number);
}

void TableRowState::update()
{
    // A filter can leave this box's row past the end of the shown rows; its key then becomes
    // empty.
    const bool known = m_keys && m_shown && m_row >= 0 && m_row < m_shown->count();
    const QString key = known ? m_keys->keyAt(m_shown, m_row) : QString();
    const bool selected = m_keys && m_keys->selectedKey(key);
    if (key != m_key) {
        // The old key and the row it stood at are saved before they are overwritten, as
        // heldRowLeft reports them. If the focused box at row 3 turns from "7" to "9", it emits
        // heldRowLeft("7", 3).
        const QString left = m_key;
        const int place = m_keyRow;
        m_key = key;
        m_keyRow = m_row;
        emit keyChanged();
        // A sort, a filter, new rows or a scroll moved the focused row out of this box.
        auto *cell = qobject_cast<QQuickItem *>(m_selectionCell.data());
        // A focused box that loses its row reports only that. The box that now shows the held key
        // reports its own cell from its own update().
        if (!left.isEmpty() && m_keys && cell && cell->hasActiveFocus())
            emit m_keys->heldRowLeft(left, place);
        else if (!key.isEmpty() && m_keys && cell && key == m_keys->heldKey())
            emit m_keys->heldRowShown(cell);
    } else {
        // The same key may now stand at another row. setRow() has already overwritten m_row, so
        // this member is what remembers where the key was last shown.
        m_keyRow = m_row;
    }
    // Compared apart from the key: select() can change the selection under an unchanged key, and a
    // new key can leave it as it was.
    if (selected != m_selected) {
        m_selected = selected;
        emit selectedChanged();
    }
}
