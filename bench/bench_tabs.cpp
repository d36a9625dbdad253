/*
 * Times the creation of a Kyrane tab group against a hand-built equivalent made from Qt Quick
 * Controls. Qt Test calls initTestCase() first, which sets the import path, hands over both scenes
 * as QML text and runs the measured rounds. ratio() then only prints what those rounds left in
 * m_pairs, so it depends on initTestCase() having finished.
 */
#include <QtTest>
#include "creation_timing.h"

// Creation of 1,000 tab groups of three headers and three panels beside 1,000
// Basic TabBars of three TabButtons over a StackLayout, in one engine and one run.
class BenchTabs : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 21;

    // Must stay declared before m_pairs, which is built from it: members are initialised in this
    // order and destroyed in reverse.
    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        // In the first scene tabkey and name pair each header with its panel; the second gets the
        // same link by binding the StackLayout's currentIndex to the bar's.
        m_pairs.add("KyTabGroup vs TabBar + StackLayout",
            "import QtQuick\nimport Kyrane.Core.Tabs\n"
            "KyTabGroup {\n"
            "    width: 480; height: 180\n"
            "    KyTab { tabkey: \"a\"; text: \"Overview\" }\n"
            "    KyTab { tabkey: \"b\"; text: \"Activity\" }\n"
            "    KyTab { tabkey: \"c\"; text: \"Settings\" }\n"
            "    KyTabContent { name: \"a\"; Text { text: \"One\" } }\n"
            "    KyTabContent { name: \"b\"; Text { text: \"Two\" } }\n"
            "    KyTabContent { name: \"c\"; Text { text: \"Three\" } }\n"
            "}",
            "import QtQuick\nimport QtQuick.Controls.Basic\nimport QtQuick.Layouts\n"
            "Item {\n"
            "    width: 480; height: 180\n"
            "    TabBar { id: bar; width: parent.width\n"
            "        TabButton { text: \"Overview\" }\n"
            "        TabButton { text: \"Activity\" }\n"
            "        TabButton { text: \"Settings\" }\n"
            "    }\n"
            "    StackLayout { y: bar.height; width: parent.width; height: parent.height - bar.height\n"
            "        currentIndex: bar.currentIndex\n"
            "        Text { text: \"One\" }\n"
            "        Text { text: \"Two\" }\n"
            "        Text { text: \"Three\" }\n"
            "    }\n"
            "}");
        m_pairs.run(rounds);
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchTabs)
#include "bench_tabs.moc"
