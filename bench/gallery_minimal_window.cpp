// The yardstick for the gallery's start-up: a bare QtQuick window that imports the
// same modules as the gallery window and prints the same line at its first frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import QtCore
        import Qt.labs.settings
        import Kyrane.Core
        import Kyrane.Gallery.Kit
        import Kyrane.Gallery.Core
        ApplicationWindow {
            width: 1240
            height: 820
            visible: true
            color: Theme.semantic.backgroundDefault
        })");
    if (engine.rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::fputs("{\"firstFrame\":true}\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }, Qt::SingleShotConnection);
    return app.exec();
}
