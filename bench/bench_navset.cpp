#include <QtTest>
#include <QQuickWindow>
#include "creation_timing.h"

// Frame budgets of the components without a Basic equivalent: one KyNav of 50
// rows, one KyCollapse of 20 sections and one KyLayout of four sections must each
// be created within a 16.7 ms frame, and a resized KyLayout must place its
// sections again in the same frame. Medians of one run, after a warming round.
// `repeatedRows`: 2,000 rows a Repeater adds to a KyNav (beside ItemDelegates in a
// Column, the nearest Qt control) and to a KyCollapse, within 200 ms each.
// `oneMoreRow`: rows a Repeater makes from a list model, 2,000 of them, and one more appended
// to a KyNav and a KyCollapse beside ItemDelegates in a Column: within twice the Column's time.
class BenchNavSet : public QObject
{
    Q_OBJECT

    static constexpr double frameMs = 1000.0 / 60.0;
    const int rounds = CreationTiming::rounds(21);

    QQmlEngine m_engine;
    QQuickWindow m_window;
    CreationTiming::Pairs m_rows { m_engine, CreationTiming::rowCount(), CreationTiming::addRows };
    CreationTiming::Pairs m_oneMore { m_engine, CreationTiming::rowCount(), CreationTiming::addOneRow };

    static QByteArray navSource()
    {
        // Ten top rows, five branches of six rows, a group of ten: 50 rows and five headers.
        QByteArray qml = "import QtQuick\nimport Kyrane.Core.Nav\nKyNav {\n    activeValue: \"r3\"\n";
        for (int i = 0; i < 10; ++i)
            qml += "    KyNavItem { text: \"Row " + QByteArray::number(i) + "\"; value: \"r" + QByteArray::number(i) + "\" }\n";
        for (int b = 0; b < 5; ++b) {
            qml += "    KyNavSub { title: \"Branch " + QByteArray::number(b) + "\"; value: \"b" + QByteArray::number(b)
                    + "\"; open: " + (b % 2 ? "true" : "false") + "\n";
            for (int i = 0; i < 6; ++i)
                qml += "        KyNavItem { text: \"Row\"; value: \"b" + QByteArray::number(b) + "r" + QByteArray::number(i) + "\" }\n";
            qml += "    }\n";
        }
        qml += "    KyNavGroup { title: \"Group\"\n";
        for (int i = 0; i < 10; ++i)
            qml += "        KyNavItem { text: \"Grouped\"; value: \"g" + QByteArray::number(i) + "\" }\n";
        qml += "    }\n}\n";
        return qml;
    }

    static QByteArray collapseSource()
    {
        QByteArray qml = "import QtQuick\nimport Kyrane.Core.Collapse\nKyCollapse {\n    width: 420\n";
        for (int i = 0; i < 20; ++i)
            qml += "    KyCollapsePanel { title: \"Section " + QByteArray::number(i) + "\"; active: "
                    + (i % 4 == 0 ? "true" : "false") + "; Text { text: \"Body text of the section.\" } }\n";
        qml += "}\n";
        return qml;
    }

    static QByteArray layoutSource()
    {
        return "import QtQuick\nimport Kyrane.Core.Layout\n"
               "KyLayout {\n"
               "    width: 800; height: 600\n"
               "    KyLayoutHeader { Rectangle { anchors.fill: parent } }\n"
               "    KyLayoutSider { size: \"small\"; Rectangle { anchors.fill: parent } }\n"
               "    KyLayoutContent { Rectangle { anchors.fill: parent } }\n"
               "    KyLayoutFooter { Rectangle { anchors.fill: parent } }\n"
               "}\n";
    }

    // Milliseconds to create one instance, median of the rounds after a warming one.
    double creation(const QByteArray &qml)
    {
        auto component = CreationTiming::component(m_engine, qml);
        QList<qint64> samples;
        for (int round = 0; round <= rounds; ++round) {
            const qint64 ns = CreationTiming::createAll(m_engine, *component, *m_window.contentItem(), 1);
            if (round > 0)
                samples.append(ns);
        }
        return CreationTiming::median(samples);
    }

    static void report(const char *what, double ms)
    {
        qInfo("%-44s %8.3f ms  (%4.1f%% of a 16.7 ms frame)", what, ms, 100.0 * ms / frameMs);
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_window.resize(1000, 800);
    }

    void nav()
    {
        const double ms = creation(navSource());
        report("KyNav, 50 rows", ms);
        QVERIFY(ms < frameMs);
    }

    void collapse()
    {
        const double ms = creation(collapseSource());
        report("KyCollapse, 20 sections", ms);
        QVERIFY(ms < frameMs);
    }

    void layout()
    {
        const double ms = creation(layoutSource());
        report("KyLayout, four sections", ms);
        QVERIFY(ms < frameMs);
    }

    void repeatedRows()
    {
        m_rows.add("Repeater rows in a KyNav vs ItemDelegates in a Column",
            "import QtQuick\nimport Kyrane.Core.Nav\n"
            "Item { width: 240; property alias rows: repeater.model; KyNav { width: 240; Repeater { id: repeater; model: 0\n"
            "KyNavItem { required property int index; text: \"Row \" + index; value: \"r\" + index } } } }",
            "import QtQuick\nimport QtQuick.Controls.Basic\n"
            "Item { width: 240; property alias rows: repeater.model; Column { width: 240; Repeater { id: repeater; model: 0\n"
            "ItemDelegate { required property int index; width: 240; text: \"Row \" + index } } } }");
        m_rows.add("Repeater sections in a KyCollapse",
            "import QtQuick\nimport Kyrane.Core.Collapse\n"
            "Item { width: 420; property alias rows: repeater.model; KyCollapse { width: 420; Repeater { id: repeater; model: 0\n"
            "KyCollapsePanel { required property int index; title: \"Section \" + index } } } }");
        m_rows.run(CreationTiming::rounds(7));
        for (int i = 0; i < m_rows.size(); ++i)
            m_rows.reportRows(i, 200);
    }

    void oneMoreRow()
    {
        const QByteArray delegate = "ItemDelegate { required property int index; width: 420; text: \"Row \" + index }";
        m_oneMore.add("One more row in a KyNav vs an ItemDelegate in a Column",
            CreationTiming::listHost("import Kyrane.Core.Nav", "KyNav",
                     "KyNavItem { required property int index; text: \"Row \" + index; value: \"r\" + index }", 420),
            CreationTiming::listHost("import QtQuick.Controls.Basic", "Column", delegate, 420));
        m_oneMore.add("One more section in a KyCollapse vs an ItemDelegate in a Column",
            CreationTiming::listHost("import Kyrane.Core.Collapse", "KyCollapse",
                     "KyCollapsePanel { required property int index; title: \"Section \" + index }", 420),
            CreationTiming::listHost("import QtQuick.Controls.Basic", "Column", delegate, 420));
        m_oneMore.run(CreationTiming::rounds(15));
        for (int i = 0; i < m_oneMore.size(); ++i)
            m_oneMore.reportRatio(i, 2);
    }

    // A resize places the sections synchronously: the next frame draws them placed.
    void layoutResize()
    {
        auto component = CreationTiming::component(m_engine, layoutSource());
        std::unique_ptr<QObject> object(component->create());
        auto *layout = qobject_cast<QQuickItem *>(object.get());
        layout->setParentItem(m_window.contentItem());
        const auto children = layout->childItems();
        QQuickItem *content = children.at(2);
        QList<qint64> samples;
        for (int round = 0; round <= rounds; ++round) {
            const qreal width = 600 + (round % 2) * 200;
            QElapsedTimer timer;
            timer.start();
            layout->setSize(QSizeF(width, 400 + (round % 2) * 100));
            const qint64 ns = timer.nsecsElapsed();
            QCOMPARE(content->width(), width - 64 - 0);
            if (round > 0)
                samples.append(ns);
        }
        const double ms = CreationTiming::median(samples);
        report("KyLayout resize, sections placed", ms);
        QVERIFY(ms < frameMs);
    }
};

QTEST_MAIN(BenchNavSet)
#include "bench_navset.moc"
