#include "outsidedatasingleton.h"

#include "outsidedata.h"

#include <QQmlEngine>

namespace {

// A script's bound: none given (negative), or past the helper's own, is the helper's.
qint64 boundOf(double max)
{
    return max >= 0 && max < double(OutsideData::maxEntries) ? qint64(max) : OutsideData::maxEntries;
}

} // namespace

OutsideDataSingleton::OutsideDataSingleton(QObject *parent) : QObject(parent) { }

QJSValue OutsideDataSingleton::text(const QJSValue &value, const QJSValue &fallback) const
{
    if (value.isString())
        return value;
    QString out;
    return OutsideData::text(value, &out, qjsEngine(this)) ? QJSValue(out) : fallback;
}

double OutsideDataSingleton::number(const QJSValue &value) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return value.isNumber() ? value.toNumber() : std::numeric_limits<double>::quiet_NaN();
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const QV4::ScopedValue given(scope, QJSValuePrivate::convertToReturnedValue(v4, value));
    return OutsideData::number(v4, given);
}

double OutsideDataSingleton::length(const QJSValue &value, double max) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return -1;
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const QV4::ScopedValue given(scope, QJSValuePrivate::convertToReturnedValue(v4, value));
    return double(OutsideData::length(v4, given, boundOf(max)));
}

QJSValue OutsideDataSingleton::list(const QJSValue &value, double max) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::NullValue);
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const QV4::ScopedValue given(scope, QJSValuePrivate::convertToReturnedValue(v4, value));
    const QV4::ScopedValue made(scope, OutsideData::list(v4, given, boundOf(max)));
    return made->isUndefined() ? QJSValue(QJSValue::NullValue) : QJSValuePrivate::fromReturnedValue(made->asReturnedValue());
}

QJSValue OutsideDataSingleton::plain(const QJSValue &value, int depth) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const QV4::ScopedValue given(scope, QJSValuePrivate::convertToReturnedValue(v4, value));
    return QJSValuePrivate::fromReturnedValue(OutsideData::plain(v4, given, depth));
}
