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

    struct Pair
    {
        const char *name;
        std::unique_ptr<QQmlComponent> kyrane;
        std::unique_ptr<QQmlComponent> basic;
        QList<qint64> kyraneSamples;
        QList<qint64> basicSamples;
    };

    QQmlEngine m_engine;
    QQuickItem m_parent;
    std::vector<Pair> m_pairs;

    std::unique_ptr<QQmlComponent> component(const QByteArray &qml)
    {
        return CreationTiming::component(m_engine, qml);
    }

    void report(const Pair &pair)
    {
        const double kyrane = median(pair.kyraneSamples);
        const double basic = median(pair.basicSamples);
        QVERIFY(basic > 0);
        qInfo("%s: ours median %.2f ms (best %.2f), Qt median %.2f ms (best %.2f); ratio of medians %.2f, of bests %.2f",
              pair.name, kyrane, best(pair.kyraneSamples), basic, best(pair.basicSamples),
              kyrane / basic, best(pair.kyraneSamples) / best(pair.basicSamples));
    }

private slots:
    // The kinds take turns, so a change in machine load touches all alike; the
    // first round warms the type caches and is not counted.
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.push_back({ "1,000 KyTag vs Button",
                            component("import Kyrane.Core.Tag\nKyTag { text: \"Design\" }"),
                            component("import QtQuick.Controls.Basic\nButton { text: \"Design\" }"), {}, {} });
        m_pairs.push_back({ "1,000 KyAvatar vs RoundButton",
                            component("import Kyrane.Core.Avatar\nKyAvatar { text: \"Ada Lovelace\" }"),
                            component("import QtQuick.Controls.Basic\nRoundButton { text: \"AL\" }"), {}, {} });
        m_pairs.push_back({ "1,000 KyBadge vs Label with a rounded background",
                            component("import Kyrane.Core.Badge\nKyBadge { value: 7 }"),
                            component("import QtQuick\nimport QtQuick.Controls.Basic\n"
                                      "Label { text: \"7\"; background: Rectangle { radius: 10; color: \"red\" } }"),
                            {}, {} });
        for (int round = 0; round <= rounds; ++round) {
            for (Pair &pair : m_pairs) {
                const qint64 kyrane = CreationTiming::createAll(m_engine, *pair.kyrane, m_parent, count);
                const qint64 basic = CreationTiming::createAll(m_engine, *pair.basic, m_parent, count);
                if (round > 0) {
                    pair.kyraneSamples.append(kyrane);
                    pair.basicSamples.append(basic);
                }
            }
        }
    }

    // No Qt equivalent: the sparkline's layout of 10,000 points, best of 20 runs of 10 calls.
    void sparklineGeometry()
    {
        auto chart = component(R"(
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

    void tag() { report(m_pairs[0]); }
    void avatar() { report(m_pairs[1]); }
    void badge() { report(m_pairs[2]); }
};

QTEST_MAIN(BenchDataDisplay)
#include "bench_datadisplay.moc"
