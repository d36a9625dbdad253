#pragma once

#include <QJSValue>
#include <QString>

class QJSEngine;

// Values a host hands to a public method or property, turned into text, a
// number, a list or a plain copy without trusting them: a list that holds
// itself, one nested thousands deep or longer than any data a component takes,
// a getter or toString that throws. Such a value is bad input, which the
// caller answers as its documentation says. The walk works on the engine's
// own values (qtinternals/outsidewalk.h).
namespace OutsideData {

// Deeper nesting than any data a component takes.
constexpr int maxDepth = 64;
// Entries of one list, and of all the lists and records one value holds.
constexpr qint64 maxEntries = 1000000;
// Characters of the text made from a list.
constexpr qsizetype maxText = qsizetype(1) << 26;

// The text String(value) gives, into `out`; false where the value has none
// that can be made safely (a list that holds itself or is nested too deep or
// too long, a throwing getter or toString, a record with no prototype).
// `engine` serves a value that holds none of its own.
bool text(const QJSValue &value, QString *out, QJSEngine *engine = nullptr);
// The text, or `fallback` where there is none.
QString textOr(const QJSValue &value, const QString &fallback, QJSEngine *engine = nullptr);
// Number(value), NaN where the value has no number that can be made safely.
double number(const QJSValue &value, QJSEngine *engine);
// The length of a list, or of a record with a numeric length, when it is at
// most `max` (and maxEntries); -1 for anything else (text, a number, a
// function, a length past `max`, a throwing getter).
qint64 length(const QJSValue &value, qint64 max, QJSEngine *engine);
// The entries of what length() measures, as a new array; undefined where it
// gives -1 or reading an entry throws.
QJSValue list(const QJSValue &value, qint64 max, QJSEngine *engine);
// The index of the first entry of the array `list` that is not the very
// value the array `kept` holds at that place, -1 where there is none; 0 where
// either is no array of plainly stored entries of one length (a getter, a
// hole, a proxy). A cache of what a host's list held finds a write in place.
qint64 firstChange(const QJSValue &list, const QJSValue &kept);
// A copy of `value` as plain data: lists and records copied (an object
// literal, JSON, a record with no prototype or a proxy of one; dates,
// functions and wrapped Qt objects kept as they are), the whole of it within
// the bounds; undefined where it cannot be made. With a `depth` >= 0, only
// that many levels are copied and deeper values are kept as they are.
QJSValue plain(const QJSValue &value, int depth, QJSEngine *engine);

} // namespace OutsideData
