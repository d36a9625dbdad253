#include <QtTest>
#include "creation_timing.h"
#include <QQmlEngine>

// Creation of 1,000 buttons holding a three-row menu beside 1,000 Qt Quick
// Controls Basic buttons holding a Menu of three MenuItems, in one engine and
// one run; `ratio` prints the figures.
class BenchMenu : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 21;

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("KyMenu in a KyButton vs Menu in a Button",
            "import Kyrane.Core.Button\nimport Kyrane.Core.Menu\n"
            "KyButton { text: \"Actions\"; KyMenu {\n"
            "KyMenuItem { text: \"Edit\"; value: \"edit\" }\n"
            "KyMenuItem { text: \"Duplicate\"; value: \"duplicate\" }\n"
            "KyMenuItem { text: \"Remove\"; value: \"remove\" } } }",
            "import QtQuick.Controls.Basic\n"
            "Button { text: \"Actions\"; Menu {\n"
            "MenuItem { text: \"Edit\" }\n"
            "MenuItem { text: \"Duplicate\" }\n"
            "MenuItem { text: \"Remove\" } } }");
        m_pairs.run(rounds);
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchMenu)
#include "bench_menu.moc"
