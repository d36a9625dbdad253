#include <QtTest>
#include "creation_timing.h"
#include <QQmlEngine>

// Creation of 1,000 form fields of each kind beside 1,000 of the nearest Qt Quick
// Controls Basic control, in turns in one engine and one run; `ratio` prints them.
// KYRANE_BENCH_PAIR=<type> (KyInput, KyTextarea, ...) keeps only that type's pair,
// for a profile of one field.
class BenchFields : public QObject
{
    Q_OBJECT

    const int count = qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") : 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 9;

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

    void add(const char *name, const QByteArray &kyrane, const QByteArray &basic)
    {
        const QByteArray only = qgetenv("KYRANE_BENCH_PAIR");
        if (only.isEmpty() || QByteArray(name).startsWith(only + ' '))
            m_pairs.add(name, kyrane, basic);
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        add("KyInput vs TextField",
            "import Kyrane.Core.Input\nKyInput { value: \"Desk lamp\"; clearable: true }",
            "import QtQuick.Controls.Basic\nTextField { text: \"Desk lamp\" }");
        add("KyTextarea vs TextArea",
            "import Kyrane.Core.Textarea\nKyTextarea { value: \"A lamp for the desk.\"; counter: true; max: 200 }",
            "import QtQuick.Controls.Basic\nTextArea { text: \"A lamp for the desk.\" }");
        add("KyInputNumber vs SpinBox",
            "import Kyrane.Core.InputNumber\nKyInputNumber { value: 12; min: 0; max: 99 }",
            "import QtQuick.Controls.Basic\nSpinBox { value: 12; from: 0; to: 99; editable: true }");
        add("KyCheckbox vs CheckBox",
            "import Kyrane.Core.Checkbox\nKyCheckbox { text: \"Remember me\"; checked: true }",
            "import QtQuick.Controls.Basic\nCheckBox { text: \"Remember me\"; checked: true }");
        m_pairs.run(rounds);
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchFields)
#include "bench_fields.moc"
