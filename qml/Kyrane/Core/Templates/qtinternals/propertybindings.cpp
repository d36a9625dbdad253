/*
 * Looks at, sets, drops and moves property bindings through Qt's private QML classes. The free
 * functions address a property by object and index, while Taken works on a QQmlProperty and holds
 * at most one binding between takeFrom and putBack. Putting it back empties the holder, so a
 * second putBack without a new take returns false.
 */
#include "propertybindings.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QtQml/private/qjsvalue_p.h>
#include <QtQml/private/qqmlanybinding_p.h>
#include <QtQml/private/qqmlbinding_p.h>
#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlproperty_p.h>
#include <QtQml/private/qv4functionobject_p.h>
#include <QtQml/private/qv4qmlcontext_p.h>

namespace PropertyBindings {

bool has(QObject *object, int index)
{
    return QQmlPropertyPrivate::binding(object, QQmlPropertyIndex(index)) != nullptr;
}

bool bind(QObject *object, int index, const QJSValue &function)
{
    QQmlContext *context = qmlContext(object);
    const auto *rule = QJSValuePrivate::asManagedType<QV4::FunctionObject>(&function);
    const QQmlPropertyData *property = context ? QQmlData::ensurePropertyCache(object)->property(index) : nullptr;
    // Checked before anything is built, so a failed call leaves the present binding alone; an
    // index with no property fails too.
    if (!rule || !property)
        return false;
    // What the engine makes for a binding declared on this object.
    QV4::ExecutionEngine *v4 = context->engine()->handle();
    QV4::Scope scope(v4);
    const QQmlRefPointer<QQmlContextData> data = QQmlContextData::get(context);
    // Rooted in the scope, so a collection cannot free it while the binding is made.
    QV4::Scoped<QV4::QmlContext> qmlScope(scope, QV4::QmlContext::create(v4->rootContext(), data, object));
    QQmlBinding *binding = QQmlBinding::create(property, rule->function(), object, data, qmlScope);
    // The target comes first: setBinding reads from the binding where to install it.
    binding->setTarget(object, *property, nullptr);
    QQmlPropertyPrivate::setBinding(binding);
    return true;
}

void remove(QObject *object, int index)
{
    QQmlPropertyPrivate::removeBinding(object, QQmlPropertyIndex(index));
}

struct Taken::Held
{
    QQmlAnyBinding binding;
};

Taken::Taken() = default;
// Defined here because unique_ptr needs Held complete to delete it.
Taken::~Taken() = default;

void Taken::takeFrom(const QQmlProperty &property)
{
    QQmlAnyBinding binding = QQmlAnyBinding::takeFrom(property);
    if (!binding) {
        // Drops an earlier binding never put back, so putBack cannot install a stale one.
        m_held.reset();
        return;
    }
    if (!m_held)
        m_held = std::make_unique<Held>();
    m_held->binding = binding;
}

bool Taken::putBack(const QQmlProperty &property)
{
    if (!m_held)
        return false;
    m_held->binding.installOn(property);
    m_held.reset();
    return true;
}

} // namespace PropertyBindings
