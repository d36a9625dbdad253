#include "documentsingleton.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QUrl>

#include <private/qqmlengine_p.h>
#include <private/qqmlmetatype_p.h>

namespace DocumentSingleton {

QObject *instance(QQmlEngine *engine, const QUrl &document)
{
    if (!engine || document.isEmpty())
        return nullptr;
    const QQmlType type = QQmlMetaType::qmlType(document, true);
    if (!type.isValid() || !type.isCompositeSingleton())
        return nullptr;
    // As a script value: the engine's QObject form casts, and a cast asks a
    // document's object for its meta-object, which the engine then builds.
    return QQmlEnginePrivate::get(engine)->singletonInstance<QJSValue>(type).toQObject();
}

} // namespace DocumentSingleton
