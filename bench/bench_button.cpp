#include <QtTest>
#include "creation_timing.h"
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

private slots:
    // The two kinds take turns, so a change in machine load touches both alike;
    // the first round of each warms the type caches and is not counted.
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        // KYRANE_BENCH_ICON=1 gives both kinds the same icon beside the text.
        const QByteArray icon = qEnvironmentVariableIntValue("KYRANE_BENCH_ICON") > 0
                ? "; icon.source: Icons.inputSearch" : "";
        m_kyrane = CreationTiming::component(m_engine, R"(
            import Kyrane.Core.Theme
            import Kyrane.Core.Button
            KyButton { text: "Button")" + icon + " }");
        m_basic = CreationTiming::component(m_engine, R"(
            import Kyrane.Core.Theme
            import QtQuick.Controls.Basic
            Button { text: "Button")" + icon + " }");
        // KYRANE_BENCH_KIND=kyrane or basic creates only that kind, for a
        // profile of instructions per instance.
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        for (int round = 0; round <= rounds; ++round) {
            const qint64 kyrane = kind == "basic" ? 1 : CreationTiming::createAll(m_engine, *m_kyrane, m_parent, count);
            const qint64 basic = kind == "kyrane" ? 1 : CreationTiming::createAll(m_engine, *m_basic, m_parent, count);
            if (round > 0) {
                m_kyraneSamples.append(kyrane);
                m_basicSamples.append(basic);
            }
        }
    }

    void kyButton()
    {
        QTest::setBenchmarkResult(CreationTiming::median(m_kyraneSamples), QTest::WalltimeMilliseconds);
    }

    void basicButton()
    {
        QTest::setBenchmarkResult(CreationTiming::median(m_basicSamples), QTest::WalltimeMilliseconds);
    }

    void ratio()
    {
        const double kyrane = CreationTiming::median(m_kyraneSamples);
        const double basic = CreationTiming::median(m_basicSamples);
        QVERIFY(basic > 0);
        qInfo("1,000 KyButton: median %.2f ms (best %.2f); 1,000 Basic Button: median %.2f ms (best %.2f)",
              kyrane, CreationTiming::best(m_kyraneSamples), basic, CreationTiming::best(m_basicSamples));
        qInfo("ratio of medians %.2f, of bests %.2f", kyrane / basic,
              CreationTiming::best(m_kyraneSamples) / CreationTiming::best(m_basicSamples));
    }
};

QTEST_MAIN(BenchButton)
#include "bench_button.moc"
