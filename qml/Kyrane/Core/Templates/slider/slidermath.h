#pragma once

#include <QList>
#include <QVariant>

// The scale of a slider, free of items so that it reads as a table of rules.
// A scale with max <= min is empty: every value sits at min.
namespace SliderMath {

// A number, or `fallback` for null, "", text that is no number and NaN.
double number(const QVariant &value, double fallback);
double clamp(const QVariant &value, double min, double max);
// 0 at min, 1 at max; 0 on an empty scale.
double fraction(double value, double min, double max);
// The mark values inside the scale, ascending, from a table of key to label
// (SliderRail::markTable); keys that are no number are dropped.
QList<double> markValues(const QVariant &table, double min, double max);
// Where a user move lands: the nearest mark, else the step grid counted from
// min (no grid for a step <= 0), clamped.
double snap(double value, double min, double max, double step, const QList<double> &marks, bool toMarks);
// One key move from `value`: the next grid point (or mark) in `direction`
// (+1 or -1), `count` steps far; a step <= 0 moves 1 % of the scale. A move
// past min or max stops there.
double stepFrom(double value, double min, double max, double step, const QList<double> &marks, bool toMarks,
                int direction, int count);
// [lo, hi] from a list: [] or a broken list is the whole scale.
QPair<double, double> range(const QVariant &list, double min, double max);
// The values a slider with marks labels: its marks, and always min and max.
QList<double> labelValues(const QList<double> &marks, double min, double max);

} // namespace SliderMath
