#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the theme's singleton documents tell the natives that read them
// (themesingleton.h): a document says it is made, so that a native that can do
// without it until then knows from then on to read it.
class ThemeSingletons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ThemeSingletons(QObject *parent = nullptr);

    // `singleton` is the engine's theme singleton `name` when its document is
    // the theme's document of that name; any other object (a registry a host
    // declares) is left alone.
    Q_INVOKABLE void made(QObject *singleton, const QString &name) const;
};
