#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <unistd.h>
#include <algorithm>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

// Shared by the first-opening benchmarks.
namespace OpeningTiming {

// Creates the window a scene declares and waits until it shows.
inline std::unique_ptr<QObject> showScene(QQmlEngine &engine, const QByteArray &qml)
{
    engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> root(component.create());
    if (!root)
        qFatal("%s", qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("the window did not show");
    return root;
}

// The middle one of a run's times.
inline qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A window of `count` small anchors in rows of ten, each holding `popup`, which
// adds itself to the window's `popups` list: the scene of the popup benchmarks.
struct AnchorGrid
{
    int width = 800;
    int height = 600;
    int top = 60;
    int step = 78; // from one anchor to the next in a row
};

inline QByteArray anchorGrid(const QByteArray &imports, const QByteArray &popup, int count, const AnchorGrid &grid = {})
{
    const QByteArray n = QByteArray::number(count);
    return imports + R"(
        Window {
            property list<QtObject> popups
            width: )" + QByteArray::number(grid.width) + "; height: " + QByteArray::number(grid.height) + R"(; visible: true
            Repeater {
                model: )" + n + R"(
                Rectangle {
                    property bool hovered: false
                    x: 10 + (index % 10) * )" + QByteArray::number(grid.step) + "; y: " + QByteArray::number(grid.top)
            + R"( + Math.floor(index / 10) * 26
                    width: )" + QByteArray::number(grid.step - 8) + R"(; height: 20
                    )" + popup + R"(
                }
            }
        })";
}

// Shows the window a fresh scene declares, then opens and closes each object of its
// list property `list` once, returning the time of each opening call in nanoseconds.
// `open(object)` opens one; its `shown` property must then be true. With `again`,
// each is first opened and closed once untimed, and the second opening is timed.
template <typename Open>
QList<qint64> openings(const QByteArray &qml, const char *list, const char *shown, const char *close, Open open,
                       bool again = false)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> root = showScene(engine, qml);
    QQmlListReference objects(root.get(), list);
    for (qsizetype i = 0; again && i < objects.count(); ++i) {
        open(objects.at(i));
        QMetaObject::invokeMethod(objects.at(i), close);
    }
    // A collection falling inside a timed call would swamp it.
    engine.collectGarbage();

    QList<qint64> times;
    for (qsizetype i = 0; i < objects.count(); ++i) {
        QObject *object = objects.at(i);
        QElapsedTimer timer;
        timer.start();
        open(object);
        times.append(timer.nsecsElapsed());
        if (!object->property(shown).toBool())
            qFatal("%s did not open", list);
        QMetaObject::invokeMethod(object, close);
    }
    return times;
}

// Resident memory of this process in bytes; 0 where /proc is missing.
inline long residentBytes()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Runs `work` and waits for the window's next frame; nanoseconds.
template<typename Work>
inline qint64 untilNextFrame(QQuickWindow *window, Work work)
{
    QEventLoop loop;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    work();
    window->update();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 elapsed = timer.nsecsElapsed();
    QObject::disconnect(connection);
    return elapsed;
}

} // namespace OpeningTiming
