/*
 * Maps option values to their positions and turns a select's raw values into picks. SelectIndex
 * builds a ValueIndex from texts or from option objects; the latter also watches its rows, marks
 * itself stale when a value moves and rebuilds on the next lookup. resolve() looks each value up
 * in such an index, builds the picks with their labels, and leaves those labels in the index so
 * that the labelsOf() call that follows finds them ready. The revision tells bindings when a
 * lookup could give another answer.
 */
#include "selectindex.h"

#include "selectpicks.h"

#include <QJSValue>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QSet>

namespace {

// Owned by the script that asked for it: the garbage collector frees an index
// once no select holds it.
ValueIndex *handOver(ValueIndex *index)
{
    QQmlEngine::setObjectOwnership(index, QQmlEngine::JavaScriptOwnership);
    return index;
}

QObject *optionOf(const QVariant &entry)
{
    // Entries that are not objects, or lack a true "kyOption" property, give null and are left out
    // of the index by the caller. Positions therefore count options only, not the entries of the
    // original list.
    QObject *object = entry.value<QObject *>();
    return object && object->property("kyOption").toBool() ? object : nullptr;
}

// What the script's trim() takes away: white space and line ends.
bool isBlank(const QString &text)
{
    // An empty text has nothing to fail on and counts as blank.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool space = (u >= 0x09 && u <= 0x0d) || u == 0x20 || u == 0xa0 || u == 0xfeff || u == 0x2028
                || u == 0x2029 || c.category() == QChar::Separator_Space;
        if (!space)
            return false;
    }
    return true;
}

} // namespace

void ValueIndex::setTexts(const QStringList &values)
{
    m_positions.clear();
    m_positions.reserve(values.size());
    // From the end, so the first position of a repeated value is the one kept.
    for (int i = values.size() - 1; i >= 0; --i)
        m_positions[values.at(i)] = i;
}

void ValueIndex::setRows(const QList<QObject *> &rows)
{
    m_rows.clear();
    m_rows.reserve(rows.size());
    // The slots are looked up once for all indexes; each row's signal is found at run time, as
    // rows may be of different types.
    static const QMetaMethod valueSlot = staticMetaObject.method(staticMetaObject.indexOfSlot("rowValueChanged()"));
    static const QMetaMethod labelSlot = staticMetaObject.method(staticMetaObject.indexOfSlot("rowLabelChanged()"));
    const auto follow = [this](QObject *row, const char *name, const QMetaMethod &slot) {
        const QMetaObject *meta = row->metaObject();
        const int property = meta->indexOfProperty(name);
        if (property >= 0 && meta->property(property).hasNotifySignal())
            QObject::connect(row, meta->property(property).notifySignal(), this, slot);
    };
    for (QObject *row : rows) {
        m_rows.append(row);
        follow(row, "value", valueSlot);
        follow(row, "label", labelSlot);
    }
    rebuild();
}

void ValueIndex::rowValueChanged()
{
    if (m_stale)
        return;
    // Only the first change after a rebuild moves the revision: ten values changed with no lookup
    // between them give one step. The flag is set before the signal, so a binding that looks up in
    // response gets rebuilt positions.
    m_stale = true;
    ++m_revision;
    emit revisionChanged();
}

// Labels place nothing: the revision moves so that bindings showing them look again.
void ValueIndex::rowLabelChanged()
{
    ++m_revision;
    emit revisionChanged();
}

void ValueIndex::rebuild()
{
    m_stale = false;
    m_positions.clear();
    m_positions.reserve(m_rows.size());
    // Walked from the end like setTexts(): for the values a, b, a the entry for "a" is written as
    // 2, then overwritten with 0. Rows destroyed since are skipped, but the others keep their
    // positions.
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (QObject *row = m_rows.at(i))
            m_positions[row->property("value").toString()] = i;
    }
}

int ValueIndex::indexOf(const QString &value)
{
    // Rebuilding waits for a lookup, so a run of value changes costs one rebuild. A value not in
    // the index gives -1.
    if (m_stale)
        rebuild();
    return m_positions.value(value, -1);
}

QObject *ValueIndex::row(const QString &value)
{
    const int index = indexOf(value);
    // An index made from texts has positions but no rows, so the bound check turns every lookup in
    // it into null.
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
}

QList<QObject *> ValueIndex::rowsOf(const QStringList &values)
{
    QList<QObject *> result;
    result.reserve(values.size());
    // Unknown values add a null, so the result lines up with the values place by place.
    for (const QString &value : values)
        result.append(row(value));
    return result;
}

QStringList ValueIndex::labelsOf(const QJSValue &picks)
{
    // Picks are replaced, never changed in place: the same list at the same revision shows the same.
    if (m_lastRevision == m_revision && m_lastPicks.strictlyEquals(picks))
        return m_lastLabels;
    QStringList result;
    const QString valueKey = QStringLiteral("value");
    const QString labelKey = QStringLiteral("label");
    const QString customKey = QStringLiteral("isCustomTag");
    const quint32 count = picks.property(QStringLiteral("length")).toUInt();
    result.reserve(count);
    const QMetaObject *meta = nullptr;
    QMetaProperty labelProperty;
    QMetaProperty valueProperty;
    for (quint32 i = 0; i < count; ++i) {
        const QJSValue pick = picks.property(i);
        // A custom tag is never looked up: it keeps the label stored in the pick even if an option
        // has the same value.
        QObject *option = pick.property(customKey).toBool() ? nullptr : row(pick.property(valueKey).toString());
        if (!option) {
            // With no option to ask, the label recorded when the pick was made is the one shown.
            result.append(pick.property(labelKey).toString());
            continue;
        }
        // Property lookup by name is done again only when the option's type differs from the
        // previous one's, so a list of one type pays for it once.
        if (option->metaObject() != meta) {
            meta = option->metaObject();
            labelProperty = meta->property(meta->indexOfProperty("label"));
            valueProperty = meta->property(meta->indexOfProperty("value"));
        }
        const QString label = labelProperty.read(option).toString();
        // An option without a label shows its value.
        result.append(label.isEmpty() ? valueProperty.read(option).toString() : label);
    }
    m_lastPicks = picks;
    m_lastRevision = m_revision;
    m_lastLabels = result;
    return result;
}

void ValueIndex::remember(const QJSValue &picks, const QStringList &labels)
{
    // Fills the cache labelsOf() checks first. It serves only this very list object at the current
    // revision: an equal copy, or any row change after this, is worked out afresh.
    m_lastPicks = picks;
    m_lastRevision = m_revision;
    m_lastLabels = labels;
}

ValueIndex *SelectIndex::ofTexts(const QStringList &values) const
{
    auto *index = new ValueIndex;
    index->setTexts(values);
    return handOver(index);
}

ValueIndex *SelectIndex::ofOptions(const QVariant &list) const
{
    QList<QObject *> rows;
    // A list coming from script may arrive wrapped in a script value and is unwrapped first, so
    // both branches below see plain variants.
    const QVariant unwrapped = list.metaType() == QMetaType::fromType<QJSValue>() ? list.value<QJSValue>().toVariant() : list;
    if (unwrapped.canConvert<QQmlListReference>()) {
        const QQmlListReference reference = unwrapped.value<QQmlListReference>();
        for (qsizetype i = 0; i < reference.count(); ++i) {
            if (QObject *option = optionOf(QVariant::fromValue(reference.at(i))))
                rows.append(option);
        }
    } else {
        const QVariantList entries = unwrapped.toList();
        for (const QVariant &entry : entries) {
            if (QObject *option = optionOf(entry))
                rows.append(option);
        }
    }
    auto *index = new ValueIndex;
    index->setRows(rows);
    return handOver(index);
}

QStringList SelectIndex::unique(const QStringList &values) const
{
    QStringList result;
    QSet<QString> seen;
    seen.reserve(values.size());
    for (const QString &value : values) {
        // The first occurrence keeps its place: b, a, b gives b, a.
        if (!seen.contains(value)) {
            seen.insert(value);
            result.append(value);
        }
    }
    return result;
}

// Turns values into picks under the rules of the mode: several for "multiple" and "tag", at most
// one otherwise. Returns undefined when there is no engine, no index or the values cannot be read
// as texts, which differs from the object with empty lists that a selection without matches gives.
QJSValue SelectIndex::resolve(ValueIndex *rows, const QJSValue &values, const QString &mode, int indexFrom)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine || !rows)
        return QJSValue();
    // Every pick shares this layout, so a pick is made without a name lookup.
    if (m_pickShape.isUndefined())
        m_pickShape = engine->evaluate(QStringLiteral("({ value: \"\", label: \"\", isCustomTag: false })"));
    QStringList texts;
    if (!SelectPicks::texts(engine, values, &texts))
        return QJSValue();

    const bool multi = mode == QLatin1String("multiple") || mode == QLatin1String("tag");
    const bool tags = mode == QLatin1String("tag");
    SelectPicks::Picks picks(engine, m_pickShape, texts.size());
    QStringList pickValues;
    QStringList labels;
    pickValues.reserve(texts.size());
    labels.reserve(texts.size());
    QSet<QString> seen;
    seen.reserve(texts.size());
    const QMetaObject *meta = nullptr;
    QMetaProperty labelProperty;
    QMetaProperty valueProperty;
    for (const QString &candidate : std::as_const(texts)) {
        // A repeated value makes one pick, at its first place.
        if (seen.contains(candidate))
            continue;
        seen.insert(candidate);
        QObject *option = rows->row(candidate);
        bool custom = false;
        QString value;
        QString shown;
        if (option) {
            // The property handles are kept while options share a type, as in labelsOf().
            if (option->metaObject() != meta) {
                meta = option->metaObject();
                labelProperty = meta->property(meta->indexOfProperty("label"));
                valueProperty = meta->property(meta->indexOfProperty("value"));
            }
            value = valueProperty.read(option).toString();
            shown = labelProperty.read(option).toString();
            if (shown.isEmpty())
                shown = value;
        } else if (tags && !isBlank(candidate)) {
            // In tag mode a text that matches no option becomes its own value and label, unless it
            // is blank.
            custom = true;
            value = candidate;
            shown = candidate;
        } else {
            // Elsewhere a value without an option is dropped.
            continue;
        }
        picks.add(value, shown, custom);
        pickValues.append(value);
        labels.append(shown);
        // A single select stops at the first value that made a pick, not at the first value: for
        // x, b, a with the options a and b, it picks b.
        if (!multi)
            break;
    }

    const QJSValue made = picks.picks();
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("picks"), made);
    result.setProperty(QStringLiteral("values"), picks.values());
    // Short selections get null in place of an index, so the caller must handle both: with
    // indexFrom at 8, three picks give null and eight give an index. The index covers the picked
    // values, so its positions are places among the picks, not among the options.
    result.setProperty(QStringLiteral("index"), pickValues.size() >= indexFrom ? engine->newQObject(ofTexts(pickValues))
                                                                                : QJSValue(QJSValue::NullValue));
    // What the tags and the description ask for next: these picks' labels.
    rows->remember(made, labels);
    return result;
}
