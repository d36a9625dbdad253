#include <QtTest>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>
#include <memory>
#include <vector>

// Creation of 1,000 KyButtons beside 1,000 Qt Quick Controls Basic buttons with
// the same text, in one engine and one run; the last function prints the ratio.
class BenchButton : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 21;

    QQmlEngine m_engine;
    QQuickItem m_parent;
    std::unique_ptr<QQmlComponent> m_kyrane;
    std::unique_ptr<QQmlComponent> m_basic;
    QList<qint64> m_kyraneSamples;
    QList<qint64> m_basicSamples;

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

private slots:
    // The two kinds take turns, so a change in machine load touches both alike;
    // the first round of each warms the type caches and is not counted.
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_kyrane = component(R"(
            import Kyrane.Core.Button
            KyButton { text: "Button" })");
        m_basic = component(R"(
            import QtQuick.Controls.Basic
            Button { text: "Button" })");
        // KYRANE_BENCH_KIND=kyrane or basic creates only that kind, for a
        // profile of instructions per instance.
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        for (int round = 0; round <= rounds; ++round) {
            const qint64 kyrane = kind == "basic" ? 1 : createAll(*m_kyrane);
            const qint64 basic = kind == "kyrane" ? 1 : createAll(*m_basic);
            if (round > 0) {
                m_kyraneSamples.append(kyrane);
                m_basicSamples.append(basic);
            }
        }
    }

    void kyButton()
    {
        QTest::setBenchmarkResult(median(m_kyraneSamples), QTest::WalltimeMilliseconds);
    }

    void basicButton()
    {
        QTest::setBenchmarkResult(median(m_basicSamples), QTest::WalltimeMilliseconds);
    }

    void ratio()
    {
        const double kyrane = median(m_kyraneSamples);
        const double basic = median(m_basicSamples);
        QVERIFY(basic > 0);
        qInfo("1,000 KyButton: median %.2f ms (best %.2f); 1,000 Basic Button: median %.2f ms (best %.2f)",
              kyrane, best(m_kyraneSamples), basic, best(m_basicSamples));
        qInfo("ratio of medians %.2f, of bests %.2f", kyrane / basic,
              best(m_kyraneSamples) / best(m_basicSamples));
    }
};

QTEST_MAIN(BenchButton)
#include "bench_button.moc"
