#include <QtTest>
#include "creation_timing.h"
#include <QQmlEngine>

// Creation of 1,000 buttons holding a three-row menu beside 1,000 Qt Quick
// Controls Basic buttons holding a Menu of three MenuItems, in one engine and
// one run; `ratio` prints the figures. `repeatedRows`: 2,000 rows that a Repeater adds to
// an inline KyMenu beside 2,000 MenuItems a Repeater adds to a Column, within 200 ms.
// `oneMoreRow`: the same rows from a list model, 2,000 of them, and one more appended:
// within twice the Column's time.
class BenchMenu : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 21;

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };
    CreationTiming::Pairs m_rows { m_engine, CreationTiming::rowCount(), CreationTiming::addRows };
    CreationTiming::Pairs m_oneMore { m_engine, CreationTiming::rowCount(), CreationTiming::addOneRow };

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
        m_rows.add("Repeater rows in a KyMenu vs MenuItems in a Column",
            "import QtQuick\nimport Kyrane.Core.Menu\n"
            "Item { property alias rows: repeater.model; KyMenu { Repeater { id: repeater; model: 0\n"
            "KyMenuItem { required property int index; text: \"Row \" + index; value: \"row\" + index } } } }",
            "import QtQuick\nimport QtQuick.Controls.Basic\n"
            "Item { property alias rows: repeater.model; Column { Repeater { id: repeater; model: 0\n"
            "MenuItem { required property int index; text: \"Row \" + index } } } }");
        m_oneMore.add("One more row in a KyMenu vs a MenuItem in a Column",
            CreationTiming::listHost("import Kyrane.Core.Menu", "KyMenu",
                     "KyMenuItem { required property int index; text: \"Row \" + index; value: \"row\" + index }"),
            CreationTiming::listHost("import QtQuick.Controls.Basic", "Column",
                     "MenuItem { required property int index; text: \"Row \" + index }"));
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }

    void repeatedRows()
    {
        m_rows.run(CreationTiming::rounds(7));
        for (int i = 0; i < m_rows.size(); ++i)
            m_rows.reportRows(i, 200);
    }

    void oneMoreRow()
    {
        m_oneMore.run(CreationTiming::rounds(15));
        for (int i = 0; i < m_oneMore.size(); ++i)
            m_oneMore.reportRatio(i, 2);
    }
};

QTEST_MAIN(BenchMenu)
#include "bench_menu.moc"
