#include <QtTest>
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

    std::unique_ptr<QQmlComponent> component(const QByteArray &qml)
    {
        auto result = std::make_unique<QQmlComponent>(&m_engine);
        result->setData(qml, QUrl(QStringLiteral("bench.qml")));
        if (!result->isReady())
            qFatal("%s", qPrintable(result->errorString()));
        return result;
    }

    // Nanoseconds to create `count` instances. Each round starts from a collected
    // heap, so that no round pays for the garbage of another.
    qint64 createAll(QQmlComponent &component)
    {
        m_engine.collectGarbage();
        std::vector<std::unique_ptr<QObject>> objects;
        objects.reserve(count);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            QObject *object = component.beginCreate(m_engine.rootContext());
            static_cast<QQuickItem *>(object)->setParentItem(&m_parent);
            component.completeCreate();
            objects.emplace_back(object);
        }
        return timer.nsecsElapsed();
    }

    static double median(QList<qint64> samples)
    {
        std::sort(samples.begin(), samples.end());
        return samples.at(samples.size() / 2) / 1e6;
    }

    static double best(const QList<qint64> &samples)
    {
        return *std::min_element(samples.begin(), samples.end()) / 1e6;
    }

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
        m_pairs.push_back({ name, component(kyrane), component(basic), {}, {} });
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
                const qint64 kyrane = kind == "basic" ? 1 : createAll(*pair.kyrane);
                const qint64 basic = kind == "kyrane" ? 1 : createAll(*pair.basic);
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
            const double kyrane = median(pair.kyraneSamples);
            const double basic = median(pair.basicSamples);
            QVERIFY(basic > 0);
            qInfo("%s, 1,000 each: median %.2f ms vs %.2f ms (bests %.2f vs %.2f); ratio of medians %.2f, of bests %.2f",
                  pair.name, kyrane, basic, best(pair.kyraneSamples), best(pair.basicSamples),
                  kyrane / basic, best(pair.kyraneSamples) / best(pair.basicSamples));
        }
    }
};

QTEST_MAIN(BenchProgress)
#include "bench_progress.moc"
