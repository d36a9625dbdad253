/*
 * Reaches the engine's pointer to the running binding's capture: one half adds property reads to
 * it, the other sets it to null for a scope and then puts the outer capture back, so scopes nest.
 */
#include "bindingcapture.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QtCore/private/qmetaobject_p.h>
#include <QtQml/private/qqmlengine_p.h>
#include <QtQml/private/qqmljavascriptexpression_p.h>

#include <utility>

namespace BindingCapture {

void follow(QQmlEngine *engine, QObject *object, std::initializer_list<int> properties)
{
    QQmlPropertyCapture *capture = engine ? QQmlEnginePrivate::get(engine)->propertyCapture : nullptr;
    if (!capture)
        return;
    const QMetaObject *meta = object->metaObject();
    // The capture wants an index that counts signals alone, which the notify signal's own method
    // index does not.
    for (const int index : properties)
        capture->captureProperty(object, index, QMetaObjectPrivate::signalIndex(meta->property(index).notifySignal()));
}

Outside::Outside(QQmlEngine *engine)
    : m_capture(engine ? &QQmlEnginePrivate::get(engine)->propertyCapture : nullptr)
    , m_outer(m_capture ? std::exchange(*m_capture, nullptr) : nullptr)
{
}

Outside::~Outside()
{
    if (m_capture)
        *m_capture = m_outer;
}

} // namespace BindingCapture
