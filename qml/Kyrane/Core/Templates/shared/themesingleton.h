#pragma once

#include "documentsingleton.h"
#include "themesingletons.h"

#include <QByteArray>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <memory>

// The theme module's singleton `name` in `engine` if a native has read it or
// it has said it is made (the icon registry does, ThemeSingletons.made), else
// null: a reader that can do without it (a built-in glyph before the icon
// registry exists) does not make it on its first need.
inline QObject *madeThemeSingleton(QQmlEngine *engine, const char *name)
{
    const QPointer<QObject> *kept = ThemeSingletons::slot(engine, name);
    return kept ? kept->data() : nullptr;
}

// The theme module's singleton `name` (Theme, Foundation, Icons) in `engine`,
// made if need be, as the first document that reads it would. Qt 6.4 has no
// public lookup of a document singleton by module and name in C++: the engine's
// type for the document's address answers once the module has been imported
// (qtinternals/documentsingleton.h); before that, a one-line document hands the
// singleton over. Either way once per engine and name: the engine's slot
// keeps the answer for every base.
inline QObject *themeSingleton(QQmlEngine *engine, const char *name)
{
    QPointer<QObject> *kept = ThemeSingletons::slot(engine, name);
    if (!kept)
        return nullptr;
    if (*kept)
        return *kept;
    QObject *singleton = DocumentSingleton::instance(engine, ThemeSingletons::document(name));
    if (!singleton) {
        QQmlComponent component(engine);
        component.setData("import QtQml\nimport Kyrane.Core.Theme\nQtObject { readonly property QtObject singleton: "
                                  + QByteArray(name) + " }",
                          QUrl(QStringLiteral("qrc:/qt/qml/Kyrane/Core/Templates/") + QLatin1String(name)
                               + QStringLiteral("Reader.qml")));
        const std::unique_ptr<QObject> holder(component.create());
        if (!holder) {
            qWarning("Kyrane: the theme's %s is out of reach: %s", name, qPrintable(component.errorString()));
            return nullptr;
        }
        singleton = holder->property("singleton").value<QObject *>();
    }
    *kept = singleton;
    return singleton;
}

// The address of a built-in glyph by its registry key ("select/angle-down"), as
// the icon registry gives it while no pack replaces it: in icons/ beside the
// registry's document. Empty before the theme module has loaded.
inline QUrl builtinIconSource(const QString &key)
{
    const QUrl registry = ThemeSingletons::document("Icons");
    return registry.isEmpty() ? QUrl() : registry.resolved(QUrl(QStringLiteral("icons/") + key + QStringLiteral(".svg")));
}
