/*
 * Finds theme singletons by name for native code. A name becomes its position in a small table,
 * and that position picks both the document's address and the engine's slot, which made() fills
 * when the document reports itself.
 */
#include "themesingletons.h"

#include "enginetable.h"
#include "partdocuments.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <iterator>

ThemeSingletons::ThemeSingletons(QObject *parent) : QObject(parent) { }

namespace {

// The order must match the Document enum, since document() casts a position here straight to it.
const QLatin1String names[] = { QLatin1String("Theme"), QLatin1String("Foundation"), QLatin1String("Icons") };

// One slot per engine and document, kept as every engine table is.
class Slot : public QObject
{
public:
    using QObject::QObject;
    // Clears itself when the singleton is destroyed, so a reader finds null and not a stale
    // address.
    QPointer<QObject> singleton;
};

} // namespace

int ThemeSingletons::indexOf(const char *name)
{
    const auto found = std::find(std::begin(names), std::end(names), QLatin1String(name));
    return found == std::end(names) ? -1 : int(found - std::begin(names));
}

QUrl ThemeSingletons::document(const char *name)
{
    const int index = indexOf(name);
    return index < 0 ? QUrl() : QUrl(PartDocuments::given(&staticMetaObject, Document(index)));
}

QPointer<QObject> *ThemeSingletons::slot(QQmlEngine *engine, const char *name)
{
    // Only the addresses of these bytes are used, as one distinct table key per name.
    static const char keys[std::size(names)] = {};
    const int index = indexOf(name);
    if (!engine || index < 0)
        return nullptr;
    return &EngineTable::of<Slot>(engine, &keys[index], [engine] { return new Slot(engine); })->singleton;
}

void ThemeSingletons::made(QObject *singleton, const QString &name) const
{
    QQmlEngine *engine = qmlEngine(singleton);
    const QQmlContext *context = qmlContext(singleton);
    const QByteArray latin = name.toLatin1();
    const QUrl document = ThemeSingletons::document(latin.constData());
    // A non-empty address also proves the name known, so slot() does not return null below.
    if (!engine || !context || document.isEmpty() || context->baseUrl() != document)
        return;
    *slot(engine, latin.constData()) = singleton;
}
