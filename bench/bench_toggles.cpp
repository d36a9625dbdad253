#include <QtTest>
#include "creation_timing.h"

// Creation of 1,000 switches beside 1,000 Basic Switches, in turns in one
// engine and one run: a labelled switch that is on, and a bare one that is off.
class BenchToggles : public QObject
{
    Q_OBJECT

    const int count = qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") : 1000;

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("labelled on: KySwitch vs Switch",
            "import Kyrane.Core.Switch\nKySwitch { label: \"Notifications\"; checked: true }",
            "import QtQuick.Controls.Basic\nSwitch { text: \"Notifications\"; checked: true }");
        m_pairs.add("bare off: KySwitch vs Switch",
            "import Kyrane.Core.Switch\nKySwitch {}",
            "import QtQuick.Controls.Basic\nSwitch {}");
        m_pairs.run(CreationTiming::rounds(9));
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchToggles)
#include "bench_toggles.moc"
