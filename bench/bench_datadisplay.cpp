#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "creation_timing.h"

using CreationTiming::best;
using CreationTiming::median;

// Creation of 1,000 tags, avatars and badges beside 1,000 of the nearest Qt Quick
// Controls Basic control, in one engine and one run; each pair prints its ratio.
class BenchDataDisplay : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    static constexpr int rounds = 15;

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

    void tag() { m_pairs.report(0); }
    void avatar() { m_pairs.report(1); }
    void badge() { m_pairs.report(2); }
};

QTEST_MAIN(BenchDataDisplay)
#include "bench_datadisplay.moc"
