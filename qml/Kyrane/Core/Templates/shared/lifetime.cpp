/*
 * Tells whether an object's QML context still stands, and runs script functions on the next turn
 * under that same rule. `later` gathers requests in `m_pending` and posts one queued call for the
 * batch; `runLater` takes the batch and asks `held` just before each function, since an earlier
 * one may have removed the object.
 */
#include "lifetime.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <utility>

Lifetime::Lifetime(QObject *parent) : QObject(parent) { }

bool Lifetime::alive(const QJSValue &object) const
{
    return held(object.toQObject());
}

bool Lifetime::held(const QObject *object)
{
    if (!object)
        return false;
    // An object made from C++ with no context has none to lose.
    const QQmlContext *context = qmlContext(object);
    return !context || context->isValid();
}

void Lifetime::later(const QJSValue &value, const QJSValue &function)
{
    QObject *object = value.toQObject();
    if (!object || !function.isCallable())
        return;
    // Sameness is that of the function object: a closure written inline is a new one at each call,
    // so it is queued again.
    for (const Pending &pending : std::as_const(m_pending)) {
        if (pending.object == object && pending.function.strictlyEquals(function))
            return;
    }
    m_pending.append({ object, function });
    if (!std::exchange(m_posted, true))
        QMetaObject::invokeMethod(this, &Lifetime::runLater, Qt::QueuedConnection);
}

void Lifetime::runLater()
{
    // Flag and list are reset before the calls, so a function that asks `later` again joins a new
    // batch and posts another turn.
    m_posted = false;
    const QList<Pending> due = std::exchange(m_pending, {});
    for (const Pending &pending : due) {
        if (!held(pending.object))
            continue;
        QJSValue function = pending.function;
        const QJSValue result = function.call();
        // As Qt.callLater tells an exception of the function it calls.
        if (result.isError()) {
            qWarning().noquote() << QStringLiteral("%1:%2: %3 (exception occurred during delayed function evaluation)")
                                            .arg(result.property(QStringLiteral("fileName")).toString())
                                            .arg(result.property(QStringLiteral("lineNumber")).toInt())
                                            .arg(result.toString());
        }
    }
}
