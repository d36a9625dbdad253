#include <QtTest>
#include "creation_timing.h"
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>
#include <memory>
#include <vector>

// Creation of 1,000 spinners, bars and rings beside 1,000 Qt Quick Controls Basic
// BusyIndicators and ProgressBars, in one engine and one run; `ratio` prints them.
class BenchProgress : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 21;

    QQmlEngine m_engine;
    QQuickItem m_parent;

    struct Pair
    {
        const char *name;
        std::unique_ptr<QQmlComponent> kyrane;
        std::unique_ptr<QQmlComponent> basic;
        QList<qint64> kyraneSamples;
        QList<qint64> basicSamples;
    };
    std::vector<Pair> m_pairs;

    void add(const char *name, const QByteArray &kyrane, const QByteArray &basic)
    {
        m_pairs.push_back({ name, CreationTiming::component(m_engine, kyrane), CreationTiming::component(m_engine, basic), {}, {} });
    }

private slots:
    // The two kinds take turns, so a change in machine load touches both alike;
    // the first round of each warms the type caches and is not counted.
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        add("KySpinner vs BusyIndicator",
            "import Kyrane.Core.Spinner\nKySpinner {}",
            "import QtQuick.Controls.Basic\nBusyIndicator {}");
        add("KyProgressBar vs ProgressBar",
            "import Kyrane.Core.ProgressBar\nKyProgressBar { percent: 40 }",
            "import QtQuick.Controls.Basic\nProgressBar { to: 100; value: 40 }");
        add("KyProgressCircular vs ProgressBar",
            "import Kyrane.Core.ProgressCircular\nKyProgressCircular { percent: 40 }",
            "import QtQuick.Controls.Basic\nProgressBar { to: 100; value: 40 }");
        // KYRANE_BENCH_KIND=kyrane or basic creates only that kind, for a
        // profile of instructions per instance.
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        for (int round = 0; round <= rounds; ++round) {
            for (Pair &pair : m_pairs) {
                const qint64 kyrane = kind == "basic" ? 1 : CreationTiming::createAll(m_engine, *pair.kyrane, m_parent, count);
                const qint64 basic = kind == "kyrane" ? 1 : CreationTiming::createAll(m_engine, *pair.basic, m_parent, count);
                if (round > 0) {
                    pair.kyraneSamples.append(kyrane);
                    pair.basicSamples.append(basic);
                }
            }
        }
    }

    void ratio()
    {
        for (const Pair &pair : m_pairs) {
            const double kyrane = CreationTiming::median(pair.kyraneSamples);
            const double basic = CreationTiming::median(pair.basicSamples);
            QVERIFY(basic > 0);
            qInfo("%s, 1,000 each: median %.2f ms vs %.2f ms (bests %.2f vs %.2f); ratio of medians %.2f, of bests %.2f",
                  pair.name, kyrane, basic, CreationTiming::best(pair.kyraneSamples), CreationTiming::best(pair.basicSamples),
                  kyrane / basic, CreationTiming::best(pair.kyraneSamples) / CreationTiming::best(pair.basicSamples));
        }
    }
};

QTEST_MAIN(BenchProgress)
#include "bench_progress.moc"
