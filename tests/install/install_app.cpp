// A small application that uses Kyrane as any other would: no import path of its own,
// only what Qt and QML_IMPORT_PATH give it. It reports where every Kyrane plug-in it
// loaded came from and fails when one came from outside the expected folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSet>

#include <cstdio>

namespace {

// The Kyrane libraries mapped into this process, from the kernel's own list.
QSet<QString> loadedKyraneLibraries()
{
    QSet<QString> found;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return found;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (path.section(QLatin1Char('/'), -1).startsWith(QLatin1String("libKyrane")))
            found.insert(path);
    }
    return found;
}

int warnings = 0;
QtMessageHandler defaultHandler = nullptr;

// A warning is a defect here as in every test: count it and let it be printed.
void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    defaultHandler(type, context, message);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "install-app: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    defaultHandler = qInstallMessageHandler(countWarnings);
    QGuiApplication app(argc, argv);
    // argv: <folder every Kyrane plug-in must come from> <folder none may come from>
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: install-app <expected qml folder> <forbidden folder>"));
    const QString expected = QDir::cleanPath(args.at(1)) + QLatin1Char('/');
    const QString forbidden = QDir::cleanPath(args.at(2)) + QLatin1Char('/');

    QQmlApplicationEngine engine;
    for (const QString &path : engine.importPathList()) {
        if ((QDir::cleanPath(path) + QLatin1Char('/')).startsWith(forbidden))
            return fail(QStringLiteral("import path inside the forbidden folder: ") + path);
    }
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(2); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/install_app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return fail(QStringLiteral("Main.qml did not load"));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return fail(QStringLiteral("Main.qml is not a window"));
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
        QMetaObject::invokeMethod(window, "showPopup");
    }, Qt::SingleShotConnection);

    const int status = app.exec();
    if (status != 0)
        return fail(QStringLiteral("the window failed (exit %1)").arg(status));

    const QSet<QString> libraries = loadedKyraneLibraries();
    QStringList modules;
    for (const QString &path : libraries) {
        if (path.startsWith(forbidden) || !path.startsWith(expected))
            return fail(QStringLiteral("plug-in loaded from elsewhere: ") + path);
        modules << QFileInfo(path).fileName();
    }
    modules.sort();
    for (const char *needed : { "libKyraneCore.so", "libKyraneCoreTheme.so", "libKyraneCoreInput.so",
                                "libKyraneCoreTable.so", "libKyraneCorePopover.so", "libKyraneCorePopup.so",
                                "libKyraneCoreDatepicker.so", "libKyraneCoreTemplates.so" }) {
        if (!modules.contains(QLatin1String(needed)))
            return fail(QStringLiteral("not loaded: ") + QLatin1String(needed));
    }
    if (warnings > 0)
        return fail(QStringLiteral("%1 warnings").arg(warnings));
    std::printf("install-app: %lld plug-ins, all from %s\n", static_cast<long long>(modules.size()),
                qUtf8Printable(expected));
    return 0;
}
