#pragma once

#include <QByteArray>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>
#include <memory>

// The theme module's singleton `name` (Theme, Foundation, Icons) in `engine`.
// Qt 6.4 has no lookup of a document singleton by module and name in C++, so a
// one-line document hands it over, once per engine and name: the engine keeps
// the answer for every base.
inline QObject *themeSingleton(QQmlEngine *engine, const char *name)
{
    if (!engine)
        return nullptr;
    const QByteArray key = QByteArrayLiteral("_kyraneThemeSingleton") + name;
    const QVariant kept = engine->property(key.constData());
    if (kept.isValid())
        return kept.value<QObject *>();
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
    QObject *singleton = holder->property("singleton").value<QObject *>();
    engine->setProperty(key.constData(), QVariant::fromValue(singleton));
    return singleton;
}
