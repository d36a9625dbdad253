#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "opening_timing.h"

// A breadcrumb bound to a browsing path, as a file browser keeps one: each
// navigation replaces the path (one to seven steps deep), and its Repeater makes
// the items again. Times a navigation, until the window has drawn it, at first and
// after 10,000 (KYRANE_BENCH_COUNT), beside a plain Row of the same items, and
// counts what the breadcrumb still holds for items that are gone.
class BenchBreadcrumb : public QObject
{
    Q_OBJECT

    const int navigations = qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") : 10000;
    static constexpr int sample = 200;

    static QByteArray scene(const QByteArray &holder)
    {
        return "import QtQuick\nimport Kyrane.Core.Breadcrumb\n"
               "Window {\n"
               "    width: 800; height: 100; visible: true\n"
               "    property var path: []\n"
               "    property int step: 0\n"
               "    function navigate() {\n"
               "        step += 1\n"
               "        const depth = 1 + step % 7\n"
               "        const next = []\n"
               "        for (let i = 0; i < depth; ++i) next.push(\"Folder \" + (step + i) % 97)\n"
               "        path = next\n"
               "    }\n"
               "    function held() { return typeof crumbs.wired === \"object\" ? crumbs.wired.length : 0 }\n"
               "    " + holder + " { id: crumbs\n"
               "        Repeater { model: path; KyBreadcrumbItem { required property string modelData; text: modelData } } }\n"
               "}\n";
    }

    // Milliseconds per navigation, median of `sample` in a row.
    static double navigate(QQuickWindow *window, int count)
    {
        QList<qint64> times;
        for (int i = 0; i < count; ++i) {
            QElapsedTimer timer;
            timer.start();
            QMetaObject::invokeMethod(window, "navigate");
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
            times.append(timer.nsecsElapsed());
        }
        return OpeningTiming::median(times) / 1e6;
    }

private slots:
    void navigation()
    {
        struct Side { const char *name; QByteArray holder; double first = 0; double last = 0; int held = 0; };
        Side sides[] = { { "KyBreadcrumb", "KyBreadcrumb" }, { "Row", "Row" } };
        for (Side &side : sides) {
            QQmlEngine engine;
            std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, scene(side.holder));
            auto *window = qobject_cast<QQuickWindow *>(root.get());
            side.first = navigate(window, sample);
            navigate(window, navigations - 2 * sample);
            side.last = navigate(window, sample);
            QVariant held;
            QMetaObject::invokeMethod(window, "held", Q_RETURN_ARG(QVariant, held));
            side.held = held.toInt();
        }
        qInfo("a navigation, median of %d: %s %.3f ms at first, %.3f ms after %d (%d items connected); "
              "%s %.3f ms, %.3f ms; ratio after/first %.2f (Row %.2f), ratio to the Row after %.2f",
              sample, sides[0].name, sides[0].first, sides[0].last, navigations, sides[0].held, sides[1].name,
              sides[1].first, sides[1].last, sides[0].last / sides[0].first, sides[1].last / sides[1].first,
              sides[0].last / sides[1].last);
    }
};

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames drawn on the GUI thread, at once, inside the timing.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    BenchBreadcrumb bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_breadcrumb.moc"
