/*
 * Times three pairs of QML snippets against each other and prints the results. All the measuring
 * happens in initTestCase(), which registers each pair and then runs them together; ratio() only
 * reports what m_pairs holds by then. QtTest calls initTestCase() before any other slot, so
 * ratio() has results even when it is selected alone.
 */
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
    const int rounds = CreationTiming::rounds(21);

    // Declared before m_pairs, which is constructed with a reference to it: members initialise in
    // this order.
    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("KySpinner vs BusyIndicator",
            "import Kyrane.Core.Spinner\nKySpinner {}",
            "import QtQuick.Controls.Basic\nBusyIndicator {}");
        // Both bars stand at 40 percent: 40 of a `to` of 100.
        m_pairs.add("KyProgressBar vs ProgressBar",
            "import Kyrane.Core.ProgressBar\nKyProgressBar { percent: 40 }",
            "import QtQuick.Controls.Basic\nProgressBar { to: 100; value: 40 }");
        m_pairs.add("KyProgressCircular vs ProgressBar",
            "import Kyrane.Core.ProgressCircular\nKyProgressCircular { percent: 40 }",
            "import QtQuick.Controls.Basic\nProgressBar { to: 100; value: 40 }");
        m_pairs.run(rounds);
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchProgress)
#include "bench_progress.moc"
