/*
 * Does the number work of a slider: reads loosely typed script values, keeps them within bounds,
 * and places them on a step grid or on marks. number() is the gate for single values, and clamp()
 * and range() build on it, so text that is no number or an infinite value ends as a fallback.
 * markValues() gives the ascending list that snap(), stepFrom() and labelValues() work with. A
 * maximum not above the minimum collapses the results to the minimum in most of these functions.
 */
#include "slidermath.h"

#include <QJSValue>
#include <QVariantMap>
#include <cmath>

namespace SliderMath {

namespace {

// A script value as the plain variant of a number, a text or a flag; any other
// value reads as none. Qt's own conversion (QJSValue::toVariant) walks a list
// or record whole, with no bound on depth or length: a list nested thousands
// deep ends the process, a sparse list of a billion fills the memory.
QVariant plainOf(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<QJSValue>())
        return value;
    const QJSValue v = value.value<QJSValue>();
    if (v.isNumber())
        return v.toNumber();
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool();
    return QVariant();
}

} // namespace

double number(const QVariant &value, double fallback)
{
    const QVariant v = plainOf(value);
    if (!v.isValid() || v.isNull())
        return fallback;
    // Text is trimmed first: " 12 " reads as 12, while blank or "abc" gives the fallback.
    if (v.metaType().id() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        if (text.isEmpty())
            return fallback;
        bool ok = false;
        const double n = text.toDouble(&ok);
        return ok && std::isfinite(n) ? n : fallback;
    }
    bool ok = false;
    const double n = v.toDouble(&ok);
    return ok && std::isfinite(n) ? n : fallback;
}

double clamp(const QVariant &value, double min, double max)
{
    const double v = number(value, min);
    // Written as a negation so that a NaN bound also ends here, since comparisons with NaN are
    // false.
    if (!(max > min))
        return min;
    return qBound(min, v, max);
}

double fraction(double value, double min, double max)
{
    // Keeps the division below from a zero width. In 20 to 60, a value of 30 gives 10 / 40 = 0.25.
    if (!(max > min))
        return 0;
    return (qBound(min, value, max) - min) / (max - min);
}

QList<double> markValues(const QVariant &table, double min, double max)
{
    QList<double> values;
    if (table.metaType().id() != QMetaType::QVariantMap)
        return values;
    const QStringList keys = table.toMap().keys();
    // Only the keys count here, as positions. "5" and "5.0" are one mark, and a key outside the
    // bounds is dropped.
    for (const QString &key : keys) {
        bool ok = false;
        const double v = key.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v) && v >= min && v <= max && !values.contains(v))
            values.append(v);
    }
    // The map orders its keys as text, with "100" before "20", so they are sorted again as
    // numbers.
    std::sort(values.begin(), values.end());
    return values;
}

double snap(double value, double min, double max, double step, const QList<double> &marks, bool toMarks)
{
    const double v = max > min ? qBound(min, value, max) : min;
    if (toMarks && !marks.isEmpty()) {
        double best = marks.first();
        for (double m : marks) {
            // The strict comparison leaves a tie with the earlier mark: 15 between 10 and 20 gives
            // 10.
            if (std::abs(m - v) < std::abs(best - v))
                best = m;
        }
        return best;
    }
    if (!(step > 0))
        return v;
    // The grid starts at `min`, not at zero: from 5 in steps of 10, 18 goes to 15.
    const double snapped = min + std::round((v - min) / step) * step;
    // Keep the grid's decimals: 0.1 steps give 0.3, not 0.30000000000000004.
    const QString text = QString::number(step, 'g', 15);
    const int dot = text.indexOf(QLatin1Char('.'));
    // A step of 0.25 has its dot at 1 in 4 characters, so 2 decimals; a step of 5 has no dot and
    // gives 0.
    const int decimals = dot < 0 ? 0 : qMin<int>(10, text.size() - dot - 1);
    const double rounded = QString::number(snapped, 'f', decimals).toDouble();
    // Rounding can pass the end: 10 in 0 to 10 by 4 rounds to 12 and is brought back to 10.
    return max > min ? qBound(min, rounded, max) : min;
}

double stepFrom(double value, double min, double max, double step, const QList<double> &marks, bool toMarks,
                int direction, int count)
{
    const double v = max > min ? qBound(min, value, max) : min;
    if (toMarks && !marks.isEmpty()) {
        QList<double> ordered = marks;
        if (direction < 0)
            std::reverse(ordered.begin(), ordered.end());
        for (int i = 0; i < ordered.size(); ++i) {
            // Finds the first mark strictly beyond the value, then goes count - 1 further,
            // stopping at the last. With marks 0, 25, 50, 100, two up from 25 finds 50 and returns
            // 100.
            if (direction > 0 ? ordered[i] > v : ordered[i] < v)
                return ordered[qMin(ordered.size() - 1, i + count - 1)];
        }
        return v;
    }
    // Without a step, one move is a hundredth of the range.
    const double unit = step > 0 ? step : (max - min) / 100;
    const double target = v + direction * unit * count;
    // A move past a bound stops on it, although it may lie off the grid.
    if (target >= max)
        return max > min ? max : min;
    if (target <= min)
        return min;
    // Snapping puts a value that began off the grid back on it: 7 plus a step of 5 is 12, which
    // goes to 10.
    return snap(target, min, max, step, marks, false);
}

QPair<double, double> range(const QVariant &list, double min, double max)
{
    QVariantList items;
    if (list.metaType() == QMetaType::fromType<QJSValue>()) {
        // Only a script list of two is read, entry by entry.
        const QJSValue v = list.value<QJSValue>();
        if (v.isArray() && v.property(QStringLiteral("length")).toNumber() == 2)
            items = { QVariant::fromValue(v.property(0)), QVariant::fromValue(v.property(1)) };
    } else if (list.canConvert<QVariantList>() && list.metaType().id() != QMetaType::QString) {
        items = list.toList();
    }
    // Anything but a pair selects the whole range.
    if (items.size() != 2)
        return { clamp(min, min, max), clamp(max, min, max) };
    const double a = clamp(items[0], min, max);
    const double b = clamp(items[1], min, max);
    // The ends come back in order, so 80 and 20 give 20 and 80.
    return a <= b ? qMakePair(a, b) : qMakePair(b, a);
}

QList<double> labelValues(const QList<double> &marks, double min, double max)
{
    if (marks.isEmpty() || !(max > min))
        return marks;
    QList<double> values = marks;
    // Comparing just the ends relies on ascending marks: 25 and 50 in 0 to 100 become 0, 25, 50,
    // 100.
    if (values.first() != min)
        values.prepend(min);
    if (values.last() != max)
        values.append(max);
    return values;
}

} // namespace SliderMath
