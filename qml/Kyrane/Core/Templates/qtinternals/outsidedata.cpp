/*
 * Lets callers holding a QJSValue use functions that work on the engine's own value form. Most
 * calls place the value in a scope on the engine's stack, where the garbage collector sees it, run
 * the function of the same name there and wrap a resulting value again. Without an engine, the
 * calls that need one return a fixed answer instead.
 */
#include "outsidedata.h"

#include "outsidewalk.h"

#include <QJSEngine>

namespace OutsideData {

namespace {

QV4::ExecutionEngine *engineOf(const QJSValue &value, QJSEngine *fallback)
{
    // The value's own engine goes first; the fallback serves values tied to none, such as a plain
    // number.
    QV4::ExecutionEngine *v4 = QJSValuePrivate::engine(&value);
    return v4 ? v4 : fallback ? fallback->handle() : nullptr;
}

// `read` of `value` as a value of `engine`, held on its stack.
template <typename Read>
auto onValue(QJSEngine *engine, const QJSValue &value, Read read)
{
    QV4::ExecutionEngine *v4 = engine->handle();
    QV4::Scope scope(v4);
    const QV4::ScopedValue given(scope, QJSValuePrivate::convertToReturnedValue(v4, value));
    return read(v4, given);
}

} // namespace

bool text(const QJSValue &value, QString *out, QJSEngine *engine)
{
    // A string kept as a QString needs no engine, so it is copied out before one is looked for.
    if (const QString *string = QJSValuePrivate::asQString(&value)) {
        *out = *string;
        return true;
    }
    QV4::ExecutionEngine *v4 = engineOf(value, engine);
    const QV4::Value v = QV4::Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&value));
    // A managed value lives on an engine's heap, so without one it is refused and the output
    // cleared.
    if (!v4 && v.isManaged()) {
        out->clear();
        return false;
    }
    if (!v4)
        return text(nullptr, v, out);
    QV4::Scope scope(v4);
    const QV4::ScopedValue held(scope, v);
    return text(v4, held, out);
}

QString textOr(const QJSValue &value, const QString &fallback, QJSEngine *engine)
{
    QString out;
    return text(value, &out, engine) ? out : fallback;
}

double number(const QJSValue &value, QJSEngine *engine)
{
    // Nothing is converted without an engine: 5 gives 5, but the string "5" gives NaN.
    if (!engine)
        return value.isNumber() ? value.toNumber() : std::numeric_limits<double>::quiet_NaN();
    return onValue(engine, value, [](QV4::ExecutionEngine *v4, const QV4::Value &given) { return number(v4, given); });
}

qint64 length(const QJSValue &value, qint64 max, QJSEngine *engine)
{
    if (!engine)
        return -1;
    return onValue(engine, value, [max](QV4::ExecutionEngine *v4, const QV4::Value &given) {
        return length(v4, given, max);
    });
}

QJSValue list(const QJSValue &value, qint64 max, QJSEngine *engine)
{
    if (!engine)
        return QJSValue();
    return onValue(engine, value, [max](QV4::ExecutionEngine *v4, const QV4::Value &given) {
        return QJSValuePrivate::fromReturnedValue(list(v4, given, max));
    });
}

qint64 firstChange(const QJSValue &list, const QJSValue &kept)
{
    // No scope is needed, as both QJSValues keep their objects alive during the call.
    return firstChange(QV4::Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&list)),
                       QV4::Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&kept)));
}

QJSValue plain(const QJSValue &value, int depth, QJSEngine *engine)
{
    if (!engine)
        return QJSValue();
    return onValue(engine, value, [depth](QV4::ExecutionEngine *v4, const QV4::Value &given) {
        return QJSValuePrivate::fromReturnedValue(plain(v4, given, depth));
    });
}

} // namespace OutsideData
