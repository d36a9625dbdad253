#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <algorithm>
#include <memory>
#include "opening_timing.h"

// A grip of a KyPanelGroup of 8 panels, 1,280 × 400, dragged over 400 px in 200 pointer moves,
// beside the handle of a Basic SplitView of 8 items dragged the same way in the same run.
// Each move is timed alone (the drag step, the layout, the notifications and the grip updates)
// and with the frame that shows it. The drag goes 100 px right, 200 px left and back to its
// press point, so every move changes the layout on both sides.
class BenchPanel : public QObject
{
    Q_OBJECT

    static constexpr int moves = 200;
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 5;

    struct Result
    {
        QList<qint64> move;
        QList<qint64> frame;
        qint64 coldFrame = 0;
        qint64 coldMove = 0;
    };

    static qint64 median(QList<qint64> list)
    {
        std::sort(list.begin(), list.end());
        return list.isEmpty() ? 0 : list.at(list.size() / 2);
    }

    static qint64 percentile99(QList<qint64> list)
    {
        std::sort(list.begin(), list.end());
        return list.isEmpty() ? 0 : list.at(list.size() * 99 / 100);
    }

    static qint64 worst(const QList<qint64> &list)
    {
        return list.isEmpty() ? 0 : *std::max_element(list.begin(), list.end());
    }

    static int offsetAt(int step)
    {
        // 0 → +100 in 50 moves, → −100 in 100 moves, → 0 in 50 moves: 400 px in all.
        if (step <= 50)
            return 2 * step;
        if (step <= 150)
            return 100 - 2 * (step - 50);
        return -100 + 2 * (step - 150);
    }

    Result drag(const QByteArray &qml, const char *handleName)
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, qml);
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        auto *handle = *handleName ? root->findChild<QQuickItem *>(QString::fromLatin1(handleName)) : nullptr;
        QVariant found;
        if (!handle && QMetaObject::invokeMethod(root.get(), "handle", Q_RETURN_ARG(QVariant, found)))
            handle = qvariant_cast<QQuickItem *>(found);
        if (!handle)
            qFatal("no handle %s", handleName);
        // Icons and text finish their first drawing after the first frame: settle before timing.
        window->grabWindow();
        QTest::qWait(300);
        window->grabWindow();
        engine.collectGarbage();

        const QPoint press = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        Result result;
        // Round 0 warms the engine up (compilation, first use of each part); only its first move is kept.
        for (int round = 0; round <= rounds; ++round) {
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
            // Past the drag threshold first, then back: the timed moves start from an active drag.
            QTest::mouseMove(window, press + QPoint(20, 0));
            QTest::mouseMove(window, press);
            for (int step = 1; step <= moves; ++step) {
                const QPoint at = press + QPoint(offsetAt(step), 0);
                QElapsedTimer timer;
                timer.start();
                QTest::mouseMove(window, at);
                const qint64 moved = timer.nsecsElapsed();
                window->grabWindow();
                if (round == 0 && step == 1) {
                    result.coldFrame = timer.nsecsElapsed();
                    result.coldMove = moved;
                }
                // Both sides must really follow the pointer for the figures to compare.
                if (step == 50 && qAbs(handle->mapToScene(QPointF(0, 0)).x() - (press.x() + 100 - handle->width() / 2)) > 2)
                    qFatal("the handle did not follow the drag: %f", handle->mapToScene(QPointF(0, 0)).x() - press.x());
                if (round == 0)
                    continue;
                result.move.append(moved);
                result.frame.append(timer.nsecsElapsed());
            }
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, press);
        }
        return result;
    }

    void report(const char *name, const Result &r)
    {
        qInfo("%s: move median %.3f ms, worst %.3f ms; move + frame median %.3f ms, 99th percentile %.3f ms, "
              "worst %.3f ms; first move of a fresh scene %.3f ms, with its frame %.3f ms",
              name, median(r.move) / 1e6, worst(r.move) / 1e6, median(r.frame) / 1e6, percentile99(r.frame) / 1e6,
              worst(r.frame) / 1e6, r.coldMove / 1e6, r.coldFrame / 1e6);
    }

private slots:
    void initTestCase()
    {
        // The same renderer for both sides, whatever the platform.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void gripDrag()
    {
        const Result ours = drag(
            "import QtQuick\nimport Kyrane.Core.Panel\n"
            "Window {\n"
            "    width: 1280; height: 400; visible: true\n"
            "    function handle() { return group.gripAt(0) }\n"
            "    KyPanelGroup {\n"
            "        id: group; anchors.fill: parent\n"
            "        Repeater {\n"
            "            model: 8\n"
            "            KyPanel { required property int index; panelId: \"p\" + index; title: \"Panel \" + index; minimumSize: 40 }\n"
            "        }\n"
            "    }\n"
            "}",
            "");
        const Result basic = drag(
            "import QtQuick\nimport QtQuick.Controls.Basic\n"
            "Window {\n"
            "    width: 1280; height: 400; visible: true\n"
            "    SplitView {\n"
            "        anchors.fill: parent\n"
            "        handle: Rectangle { objectName: \"split-handle\"; implicitWidth: 4; color: \"#ccc\" }\n"
            "        Repeater {\n"
            "            model: 8\n"
            "            Rectangle { required property int index; SplitView.preferredWidth: 156; SplitView.minimumWidth: 40\n"
            "                border.color: \"#999\"; Text { x: 12; y: 12; text: \"Panel \" + parent.index } }\n"
            "        }\n"
            "    }\n"
            "}",
            "split-handle");
        report("KyPanelGroup grip", ours);
        report("SplitView handle", basic);
        qInfo("ratio (ours / SplitView): move %.2f, move + frame %.2f",
              double(median(ours.move)) / double(std::max<qint64>(1, median(basic.move))),
              double(median(ours.frame)) / double(std::max<qint64>(1, median(basic.frame))));
        // The worst case on a shared machine includes other processes; the budget is judged on the figures.
        if (worst(ours.frame) >= 16000000)
            qWarning("a move and its frame took %.3f ms, over the 16 ms frame budget", worst(ours.frame) / 1e6);
    }
};

QTEST_MAIN(BenchPanel)
#include "bench_panel.moc"
