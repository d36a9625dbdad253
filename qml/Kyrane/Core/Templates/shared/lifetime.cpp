#include "lifetime.h"

#include <QQmlContext>
#include <QQmlEngine>

Lifetime::Lifetime(QObject *parent) : QObject(parent) { }

bool Lifetime::alive(QObject *object) const
{
    return held(object);
}

bool Lifetime::held(const QObject *object)
{
    if (!object)
        return false;
    // An object made from C++ with no context has none to lose.
    const QQmlContext *context = qmlContext(object);
    return !context || context->isValid();
}
