#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// What the theme's singleton documents tell the natives that read them
// (themesingleton.h): a document says it is made, so that a native that can do
// without it until then knows from then on to read it.
class ThemeSingletons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The theme's singleton documents, which the theme module gives as its
    // plug-in loads (the PARTS of its family), so no base holds their address.
    enum Document { ThemeDocument, FoundationDocument, IconsDocument };

    explicit ThemeSingletons(QObject *parent = nullptr);

    // The address of the theme's singleton document `name` (Theme, Foundation,
    // Icons); empty for another name or before the theme module has loaded.
    static QUrl document(const char *name);

    // `singleton` is the engine's theme singleton `name` when its document is
    // the theme's document of that name; any other object (a registry a host
    // declares) is left alone.
    Q_INVOKABLE void made(QObject *singleton, const QString &name) const;

    // Where `engine` keeps its theme singleton `name` for the natives that
    // read it, once read or told; null for another name.
    static QPointer<QObject> *slot(QQmlEngine *engine, const char *name);

private:
    static int indexOf(const char *name);
};
