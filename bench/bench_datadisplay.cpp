#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <vector>

#include "creation_timing.h"

using CreationTiming::best;

// Frame intervals of a window over a stretch of time. Offscreen there is no
// vertical sync: the animation timer paces frames at about 16 ms, and a frame
// that takes longer than 25 ms counts as dropped.
namespace Frames {
struct Log
{
    QList<qint64> intervals;
};

inline Log watch(QQuickWindow &window, int ms)
{
    Log log;
    QElapsedTimer clock;
    clock.start();
    qint64 last = -1;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            log.intervals.append(now - last);
        last = now;
    });
    QTest::qWait(ms);
    QObject::disconnect(connection);
    return log;
}

inline void report(const char *name, const Log &log)
{
    if (log.intervals.isEmpty()) {
        qInfo("%s: no frame", name);
        return;
    }
    QList<qint64> sorted = log.intervals;
    std::sort(sorted.begin(), sorted.end());
    const qint64 dropped = std::count_if(sorted.begin(), sorted.end(), [](qint64 ns) { return ns > 25000000; });
    qInfo("%s: %lld frames, median interval %.1f ms, worst %.1f ms, %lld over 25 ms", name,
          qint64(sorted.size()), sorted.at(sorted.size() / 2) / 1e6, sorted.last() / 1e6, dropped);
}
} // namespace Frames
using CreationTiming::median;

// A shown 640 × 200 window filled by one chart, id `chart`, with `members`, its values
// 1,000 points of a sine, and the window's `rest`; null when it does not show.
static std::unique_ptr<QObject> sparklineWindow(QQmlEngine &engine, const char *members, const char *rest = "")
{
    auto scene = CreationTiming::component(engine, QByteArray(R"(
        import QtQuick
        import Kyrane.Core.SparklineChart
        Window {
            width: 640; height: 200; visible: true
            KySparklineChart {
                id: chart
                anchors.fill: parent
                Component.onCompleted: {
                    var start = []
                    for (var i = 0; i < 1000; ++i)
                        start.push(Math.sin(i / 20) * 50)
                    chart.values = start
                }
                )") + members + "\n}\n" + rest + "\n}");
    std::unique_ptr<QObject> object(scene->create());
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return object;
}

// Creation of 1,000 tags, avatars and badges beside 1,000 of the nearest Qt Quick
// Controls Basic control, in one engine and one run; each pair prints its ratio.
class BenchDataDisplay : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    const int rounds = CreationTiming::rounds(15);

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("KyTag vs Button",
                    "import Kyrane.Core.Tag\nKyTag { text: \"Design\" }",
                    "import QtQuick.Controls.Basic\nButton { text: \"Design\" }");
        m_pairs.add("KyAvatar vs RoundButton",
                    "import Kyrane.Core.Avatar\nKyAvatar { text: \"Ada Lovelace\" }",
                    "import QtQuick.Controls.Basic\nRoundButton { text: \"AL\" }");
        m_pairs.add("KyBadge vs Label with a rounded background",
                    "import Kyrane.Core.Badge\nKyBadge { value: 7 }",
                    "import QtQuick\nimport QtQuick.Controls.Basic\n"
                    "Label { text: \"7\"; background: Rectangle { radius: 10; color: \"red\" } }");
        // No Qt chart: the bare canvas the sparkline paints on, with the same polyline.
        m_pairs.add("KySparklineChart vs Canvas",
                    "import Kyrane.Core.SparklineChart\nKySparklineChart { values: [12, 18, 9, 22, 15, 27] }",
                    "import QtQuick\nCanvas { width: 160; height: 40; property var values: [12, 18, 9, 22, 15, 27]\n"
                    "onPaint: { const ctx = getContext(\"2d\"); ctx.beginPath(); "
                    "for (let i = 0; i < values.length; ++i) ctx.lineTo(2 + i * 31.2, 38 - (values[i] - 9) * 2); ctx.stroke() } }");
        m_pairs.run(rounds);
    }

    // No Qt equivalent: the sparkline's layout of 10,000 points, best of 20 runs of 10 calls.
    void sparklineGeometry()
    {
        auto chart = CreationTiming::component(m_engine, R"(
            import Kyrane.Core.SparklineChart
            KySparklineChart {
                function timeGeometry() {
                    var data = []
                    for (var i = 0; i < 10000; ++i)
                        data.push(Math.sin(i / 50) * 100)
                    var best = Infinity
                    for (var round = 0; round < 20; ++round) {
                        var started = Date.now()
                        for (var call = 0; call < 10; ++call)
                            geometryFor(data, data)
                        best = Math.min(best, (Date.now() - started) / 10)
                    }
                    return best
                }
            })");
        std::unique_ptr<QObject> object(chart->create());
        QVariant best;
        QVERIFY(QMetaObject::invokeMethod(object.get(), "timeGeometry", Q_RETURN_ARG(QVariant, best)));
        qInfo("geometryFor over 10,000 points: best %.2f ms per call", best.toDouble());
    }

    // No Qt equivalent: the painting of a 1,000-point area crossing a reference line, in
    // a window so that the canvas has a context; best of 20 runs of 10 paints.
    void sparklinePaint()
    {
        auto object = sparklineWindow(m_engine, R"(
                    type: "area"
                    referenceLine: "0"
                    showPoints: true)", R"(
            function timePaint() {
                var canvas = null
                for (var i = 0; i < chart.children.length; ++i) {
                    if (chart.children[i].objectName === "sparkline-canvas")
                        canvas = chart.children[i]
                }
                var ctx = canvas.getContext("2d")
                var best = Infinity
                for (var round = 0; round < 20; ++round) {
                    var started = Date.now()
                    for (var call = 0; call < 10; ++call)
                        chart.paint(ctx)
                    best = Math.min(best, (Date.now() - started) / 10)
                }
                return best
            })");
        QVERIFY(object);
        QVariant best;
        QVERIFY(QMetaObject::invokeMethod(object.get(), "timePaint", Q_RETURN_ARG(QVariant, best)));
        qInfo("paint of a 1,000-point area with its markers: best %.2f ms per paint", best.toDouble());
    }

    // A 10,000-value line with its markers under a moving pointer: ms from one hover
    // step (a mouse move to a new point) to the frame that shows it, median of 40
    // steps; beside it a bare Canvas of the same size that repaints one marker per step.
    void sparklineHover()
    {
        auto chartScene = CreationTiming::component(m_engine, R"(
            import QtQuick
            import Kyrane.Core.SparklineChart
            Window {
                width: 640; height: 200; visible: true
                KySparklineChart {
                    id: chart
                    anchors.fill: parent
                    showPoints: true
                    Component.onCompleted: {
                        var start = []
                        for (var i = 0; i < 10000; ++i)
                            start.push(Math.sin(i / 50) * 50)
                        chart.values = start
                    }
                }
            })");
        auto canvasScene = CreationTiming::component(m_engine, R"(
            import QtQuick
            Window {
                width: 640; height: 200; visible: true
                Canvas {
                    id: canvas
                    anchors.fill: parent
                    renderStrategy: Canvas.Immediate
                    property real px: -1
                    onPaint: {
                        var ctx = getContext("2d")
                        ctx.reset()
                        ctx.clearRect(0, 0, width, height)
                        if (px < 0)
                            return
                        ctx.beginPath()
                        ctx.arc(px, 100, 3.5, 0, 2 * Math.PI)
                        ctx.fill()
                        ctx.stroke()
                    }
                    HoverHandler {
                        onPointChanged: { canvas.px = point.position.x; canvas.requestPaint() }
                    }
                }
            })");
        const auto steps = [](QObject *object) {
            auto *window = qobject_cast<QQuickWindow *>(object);
            QList<qint64> samples;
            if (!window || !QTest::qWaitForWindowExposed(window))
                return samples;
            QTest::qWait(300);
            QTest::mouseMove(window, QPoint(5, 100));
            QTest::qWait(200);
            // A step ends with the first frame swapped once a canvas has painted the new mark.
            QList<QQuickItem *> canvases;
            const auto collect = [&canvases](QQuickItem *item, const auto &self) -> void {
                if (item->inherits("QQuickCanvasItem"))
                    canvases.append(item);
                for (QQuickItem *child : item->childItems())
                    self(child, self);
            };
            collect(window->contentItem(), collect);
            std::vector<std::unique_ptr<QSignalSpy>> painted;
            for (QQuickItem *canvas : canvases)
                painted.push_back(std::make_unique<QSignalSpy>(canvas, SIGNAL(painted())));
            const auto paintedSoFar = [&painted] {
                qsizetype count = 0;
                for (const auto &spy : painted)
                    count += spy->count();
                return count;
            };
            QElapsedTimer timer;
            qsizetype before = 0;
            qint64 shown = -1;
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
                if (shown < 0 && paintedSoFar() > before)
                    shown = timer.nsecsElapsed();
            });
            for (int i = 0; i < 40; ++i) {
                before = paintedSoFar();
                shown = -1;
                timer.start();
                QTest::mouseMove(window, QPoint(10 + (i * 97) % 620, 100 + i % 3));
                if (!QTest::qWaitFor([&] { return shown >= 0; }, 5000))
                    break;
                samples.append(shown);
                QTest::qWait(20);
            }
            return samples;
        };
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        QList<qint64> ours, theirs;
        if (kind != "basic") {
            std::unique_ptr<QObject> object(chartScene->create());
            ours = steps(object.get());
        }
        if (kind != "kyrane") {
            std::unique_ptr<QObject> object(canvasScene->create());
            theirs = steps(object.get());
        }
        if (ours.isEmpty() || theirs.isEmpty()) {
            qInfo("sparkline hover: no frames");
            return;
        }
        qInfo("hover step to its frame, 10,000 values with points: KySparklineChart median %.2f ms (worst %.2f) "
              "vs a Canvas repainting one marker %.2f ms; ratio of medians %.2f",
              median(ours), *std::max_element(ours.begin(), ours.end()) / 1e6, median(theirs),
              median(ours) / median(theirs));
    }

    // 20 shimmering skeletons of five rows in a window: one running animation each,
    // the frame intervals while they shimmer, and no animation or frame once hidden.
    void skeletonFrames()
    {
        auto scene = CreationTiming::component(m_engine, R"(
            import QtQuick
            import Kyrane.Core.Skeleton
            Window {
                width: 520; height: 900; visible: true
                property alias list: list
                Column {
                    id: list
                    spacing: 4
                    Repeater { model: 20; KySkeleton { width: 500; rows: 5 } }
                }
            })");
        std::unique_ptr<QObject> object(scene->create());
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *list = object->property("list").value<QQuickItem *>();
        // Repeater rows are not QObject children of the column: walk the skeletons.
        const auto running = [list] {
            int count = 0;
            for (QQuickItem *skeleton : list->childItems()) {
                for (QObject *sweep : skeleton->findChildren<QObject *>(QStringLiteral("skeleton-sweep")))
                    count += sweep->property("running").toBool() ? 1 : 0;
            }
            return count;
        };
        qInfo("skeletons: %d sweeps running for 20 skeletons", running());
        Frames::report("20 shimmering skeletons", Frames::watch(*window, 2000));
        list->setVisible(false);
        QTest::qWait(100);
        const Frames::Log hidden = Frames::watch(*window, 1000);
        qInfo("skeletons hidden: %d sweeps running, %lld frames in 1 s", running(),
              qint64(hidden.intervals.size()));
    }

    // A sparkline with a 1,000-value window fed 60 values a second, animated as shipped.
    void sparklineStreamFrames()
    {
        auto object = sparklineWindow(m_engine, R"(
                stream: true
                streamCap: 1000)", R"(
            Timer {
                property int n: 1000
                interval: 16; repeat: true; running: true
                onTriggered: chart.addValue(Math.sin(++n / 20) * 50 + Math.random() * 5)
            })");
        QVERIFY(object);
        QTest::qWait(300);
        Frames::report("sparkline streamed at 60 values/s, 1,000-value window",
                       Frames::watch(*qobject_cast<QQuickWindow *>(object.get()), 3000));
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchDataDisplay)
#include "bench_datadisplay.moc"
