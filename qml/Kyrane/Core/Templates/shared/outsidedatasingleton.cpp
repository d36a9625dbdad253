/*
 * Passes script calls on to the OutsideData functions with the engine this object belongs to. It
 * turns their C++ results into what a script gets: a fallback, a null or a double.
 */
#include "outsidedatasingleton.h"

#include "outsidedata.h"

#include <QQmlEngine>

namespace {

// A script's bound: none given (negative), or past the helper's own, is the helper's.
qint64 boundOf(double max)
{
    // Compared as doubles before the cast, so a huge value is never converted: -1, NaN and 5e9 all
    // give 1000000, while 2.5 gives 2.
    return max >= 0 && max < double(OutsideData::maxEntries) ? qint64(max) : OutsideData::maxEntries;
}

} // namespace

OutsideDataSingleton::OutsideDataSingleton(QObject *parent) : QObject(parent) { }

QJSValue OutsideDataSingleton::text(const QJSValue &value, const QJSValue &fallback) const
{
    // A string is already its own text and goes back without a conversion.
    if (value.isString())
        return value;
    QString out;
    return OutsideData::text(value, &out, qjsEngine(this)) ? QJSValue(out) : fallback;
}

double OutsideDataSingleton::number(const QJSValue &value) const
{
    return OutsideData::number(value, qjsEngine(this));
}

double OutsideDataSingleton::length(const QJSValue &value, double max) const
{
    return double(OutsideData::length(value, boundOf(max), qjsEngine(this)));
}

QJSValue OutsideDataSingleton::list(const QJSValue &value, double max) const
{
    // The helper marks failure with undefined; scripts get null instead, and an empty list stays
    // an empty array.
    const QJSValue made = OutsideData::list(value, boundOf(max), qjsEngine(this));
    return made.isUndefined() ? QJSValue(QJSValue::NullValue) : made;
}

QJSValue OutsideDataSingleton::plain(const QJSValue &value, int depth) const
{
    return OutsideData::plain(value, depth, qjsEngine(this));
}

double OutsideDataSingleton::firstChange(const QJSValue &list, const QJSValue &kept) const
{
    return double(OutsideData::firstChange(list, kept));
}
