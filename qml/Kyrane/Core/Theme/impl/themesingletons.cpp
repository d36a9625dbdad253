/*
 * Records a singleton as a property of its QML engine, under a key made from the name, but only
 * when its context's base URL is the theme document's own.
 */
#include "themesingletons.h"

#include "themesingleton.h"

#include <QQmlContext>

ThemeSingletons::ThemeSingletons(QObject *parent) : QObject(parent) { }

void ThemeSingletons::made(QObject *singleton, const QString &name) const
{
    QQmlEngine *engine = qmlEngine(singleton);
    const QQmlContext *context = qmlContext(singleton);
    const QByteArray latin = name.toLatin1();
    if (!engine || !context || context->baseUrl() != themeSingletonDocument(latin.constData()))
        return;
    engine->setProperty(themeSingletonKey(latin.constData()).constData(), QVariant::fromValue(singleton));
}
