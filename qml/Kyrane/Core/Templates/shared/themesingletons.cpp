#include "themesingletons.h"

#include "partdocuments.h"
#include "themesingleton.h"

#include <QQmlContext>

ThemeSingletons::ThemeSingletons(QObject *parent) : QObject(parent) { }

QUrl ThemeSingletons::document(const char *name)
{
    static const QLatin1String names[] = { QLatin1String("Theme"), QLatin1String("Foundation"),
                                           QLatin1String("Icons") };
    const QLatin1String wanted(name);
    const auto found = std::find(std::begin(names), std::end(names), wanted);
    if (found == std::end(names))
        return QUrl();
    return QUrl(PartDocuments::given(&staticMetaObject, Document(found - std::begin(names))));
}

void ThemeSingletons::made(QObject *singleton, const QString &name) const
{
    QQmlEngine *engine = qmlEngine(singleton);
    const QQmlContext *context = qmlContext(singleton);
    const QByteArray latin = name.toLatin1();
    const QUrl document = ThemeSingletons::document(latin.constData());
    if (!engine || !context || document.isEmpty() || context->baseUrl() != document)
        return;
    engine->setProperty(themeSingletonKey(latin.constData()).constData(), QVariant::fromValue(singleton));
}
