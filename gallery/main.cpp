#include "galleryoptions.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlFileSelector>
#include <QQuickWindow>

#include <cstdio>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The QML console is the gallery's log: its lines are printed as written, without the
// category prefix, so that every diagnostic line begins with "gallery: ".
void printConsoleAsWritten(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && (qstrcmp(context.category, "qml") == 0 || qstrcmp(context.category, "js") == 0)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return;
    }
    defaultHandler(type, context, message);
}

void chooseBackend()
{
    // The software backend avoids a rendering fault of that one Qt release; an
    // explicit backend choice by the user always wins.
    if (QLatin1String(qVersion()) == QLatin1String("6.12.0")
            && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND")
            && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    }
}

void addImportPaths(QQmlApplicationEngine &engine)
{
    // Qt 6.4 does not search the compiled-in module tree by default.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    const QString appDir = QCoreApplication::applicationDirPath();
    const QString local = appDir + QStringLiteral("/qml");
    if (QDir(local).exists(QStringLiteral("Kyrane"))) {
        engine.addImportPath(local);
        return;
    }
    // Fixed at build time, relative to the program's folder: where an install puts the modules.
    const QString fixed = QStringLiteral(KYRANE_GALLERY_QML_DIR);
    if (!fixed.isEmpty())
        engine.addImportPath(QDir::cleanPath(QDir(appDir).absoluteFilePath(fixed)));
    // Added last, so searched before the folder above.
    engine.addImportPath(appDir + QStringLiteral("/../qml"));
}

// The engine's file selector checks every URL it resolves (each type, script, image and
// icon) for "+selector" variants, one resource-tree walk per path part; the gallery ships
// no such variants, and those checks were the largest single cost before the first frame.
void dropFileSelector(QQmlApplicationEngine &engine)
{
    // The engine installs its selector on first use; this call is the one way to make it
    // do so before the load.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QQmlFileSelector::get(&engine);
    QT_WARNING_POP
    const QList<QQmlAbstractUrlInterceptor *> interceptors = engine.urlInterceptors();
    for (QQmlAbstractUrlInterceptor *interceptor : interceptors)
        engine.removeUrlInterceptor(interceptor);
}

// The theme adds its bundled fonts to the font database when it is first read, and a
// window lays every text out again when the database changes under it: read before the
// window exists, the fonts are in place when its texts are first laid out.
void readThemeFirst(QQmlEngine &engine)
{
    QQmlComponent reader(&engine);
    reader.setData("import QtQml\nimport Kyrane.Core.Theme\nQtObject { readonly property string family: Theme.fontFamily }",
                   QUrl(QStringLiteral("qrc:/qt/qml/Kyrane/Gallery/ThemeReader.qml")));
    // Without the theme module the window fails to load and says so itself.
    if (reader.isReady())
        delete reader.create();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    chooseBackend();
    if (!qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN"))
        defaultHandler = qInstallMessageHandler(printConsoleAsWritten);

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kyrane"));
    QCoreApplication::setApplicationName(QStringLiteral("Kyrane Gallery"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/kyrane-gallery.png")));

    const QStringList arguments = QCoreApplication::arguments();
    const GalleryOptions options = readGalleryOptions(arguments, QDir::currentPath());
    // Not checked: a folder that cannot be made shows as failed saves of the run, which
    // then ends with exit code 2.
    if (!options.renderDir.isEmpty())
        QDir().mkpath(options.renderDir);

    QQmlApplicationEngine engine;
    addImportPaths(engine);
    dropFileSelector(engine);
    readThemeFirst(engine);
    engine.setInitialProperties(options.initialProperties());
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] {
        std::fputs("gallery: failed to load Main.qml\n", stderr);
        std::fflush(stderr);
        QCoreApplication::exit(2);
    }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kyrane/Gallery/Main.qml")));

    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (window && wantsFirstFrame(arguments)) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
            std::fputs("{\"firstFrame\":true}\n", stdout);
            std::fflush(stdout);
            QCoreApplication::quit();
        }, Qt::SingleShotConnection);
    }

    return app.exec();
}
