#include <QtTest>
#include "creation_timing.h"
#include <QQmlEngine>

// Creation of 1,000 paginations beside the nearest Qt Quick Controls Basic composition
// showing the same page window (100 items, page 1: two arrows, pages 1 to 5, a gap and
// page 10), bare and with the size select and the Go-to field; `ratio` prints them.
class BenchPagination : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    const int rounds = CreationTiming::rounds(7);

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

    static QByteArray basicRow(const QByteArray &extra)
    {
        return "import QtQuick\nimport QtQuick.Controls.Basic\nRow { spacing: 4\n"
               " Button { text: \"<\"; flat: true; enabled: false }\n"
               " Button { text: \"1\"; highlighted: true }\n"
               " Repeater { model: [2, 3, 4, 5]; Button { required property int modelData; text: modelData; flat: true } }\n"
               " Button { text: \"...\"; flat: true; enabled: false }\n"
               " Button { text: \"10\"; flat: true }\n"
               " Button { text: \">\"; flat: true }\n"
               + extra + "}\n";
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("KyPagination vs Row of Basic Buttons",
            "import Kyrane.Core.Pagination\nKyPagination { totalItems: 100 }",
            basicRow(""));
        m_pairs.add("KyPagination with size select and Go-to vs Buttons, ComboBox and SpinBox",
            "import Kyrane.Core.Pagination\nKyPagination { totalItems: 100; pageSizeOptions: \"10,20,50\"; jumper: true }",
            basicRow(" ComboBox { width: 98; model: [\"10 / page\", \"20 / page\", \"50 / page\"] }\n"
                     " Label { text: \"Go to\" }\n SpinBox { from: 1; to: 10; editable: true; width: 60 }\n"));
        m_pairs.run(rounds);
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchPagination)
#include "bench_pagination.moc"
