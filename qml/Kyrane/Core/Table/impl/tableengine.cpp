#include "tableengine.h"

#include <QCollator>
#include <QJSEngine>
#include <QJSValueIterator>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

QString fieldText(const QJSValue &value)
{
    return value.isUndefined() || value.isNull() ? QString() : value.toString();
}

struct SortValue
{
    bool number = false;
    double n = 0;
    QString text;
};

// A guarded bottom-up merge: a number against a text compares as text while two
// numbers compare as numbers, which is no strict weak order, and the library
// sorts may then run past the ends of the range.
template<typename Less>
void mergeSort(std::vector<quint32> &items, Less less)
{
    const size_t n = items.size();
    std::vector<quint32> buffer(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t mid = std::min(left + width, n);
            const size_t right = std::min(left + 2 * width, n);
            size_t i = left, j = mid, k = left;
            while (i < mid && j < right)
                buffer[k++] = less(items[j], items[i]) ? items[j++] : items[i++];
            while (i < mid)
                buffer[k++] = items[i++];
            while (j < right)
                buffer[k++] = items[j++];
        }
        items.swap(buffer);
    }
}

} // namespace

QJSValue TableEngine::visible(const QJSValue &rows, const QJSValue &filters, const QString &sortKey,
                              const QString &direction) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    const quint32 count = rows.isArray() ? rows.property(QStringLiteral("length")).toUInt() : 0;
    std::vector<QJSValue> kept;
    kept.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        kept.push_back(rows.property(i));

    if (filters.isObject()) {
        QJSValueIterator it(filters);
        while (it.hasNext()) {
            it.next();
            const QString needle = it.value().toString().trimmed().toLower();
            if (needle.isEmpty())
                continue;
            const QString key = it.name();
            std::vector<QJSValue> passed;
            passed.reserve(kept.size());
            for (const QJSValue &row : kept) {
                if (fieldText(row.property(key)).toLower().contains(needle))
                    passed.push_back(row);
            }
            kept.swap(passed);
        }
    }

    if (!sortKey.isEmpty() && direction != QLatin1String("none") && kept.size() > 1) {
        const int d = direction == QLatin1String("desc") ? -1 : 1;
        std::vector<SortValue> values(kept.size());
        std::vector<QJSValue> fields(kept.size());
        bool anyText = false;
        for (size_t i = 0; i < kept.size(); ++i) {
            fields[i] = kept[i].property(sortKey);
            SortValue &v = values[i];
            v.number = fields[i].isNumber();
            if (v.number) {
                v.n = fields[i].toNumber();
            } else {
                v.text = fieldText(fields[i]);
                anyText = true;
            }
        }
        // A number meets a text as its script string form.
        if (anyText) {
            for (size_t i = 0; i < kept.size(); ++i) {
                if (values[i].number)
                    values[i].text = fields[i].toString();
            }
        }
        fields.clear();
        // The same collation as the script's localeCompare.
        QCollator collator;
        std::vector<quint32> order(kept.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = quint32(i);
        mergeSort(order, [&](quint32 a, quint32 b) {
            const SortValue &x = values[a];
            const SortValue &y = values[b];
            if (x.number && y.number) {
                // Not-a-number values go last in either direction.
                const bool xn = std::isnan(x.n), yn = std::isnan(y.n);
                if (xn || yn)
                    return !xn && yn;
                return d > 0 ? x.n < y.n : y.n < x.n;
            }
            const int c = collator.compare(x.text, y.text);
            return d > 0 ? c < 0 : c > 0;
        });
        std::vector<QJSValue> sorted;
        sorted.reserve(kept.size());
        for (quint32 i : order)
            sorted.push_back(std::move(kept[i]));
        kept.swap(sorted);
    }

    QJSValue result = engine->newArray(quint32(kept.size()));
    for (quint32 i = 0; i < kept.size(); ++i)
        result.setProperty(i, kept[i]);
    return result;
}

void TableCache::setCompute(const QJSValue &compute)
{
    m_compute = compute;
    emit computeChanged();
    invalidate();
}

QJSValue TableCache::value()
{
    if (!m_valid) {
        m_valid = true;
        m_value = m_compute.isCallable() ? m_compute.call() : QJSValue();
        if (m_value.isError() || !m_value.isArray()) {
            QJSEngine *engine = qjsEngine(this);
            m_value = engine ? engine->newArray() : QJSValue();
        }
    }
    return m_value;
}

void TableCache::invalidate()
{
    const bool was = m_valid;
    m_valid = false;
    m_value = QJSValue();
    if (was)
        emit valueChanged();
}
