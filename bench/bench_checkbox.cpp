#include <QtTest>
#include "creation_timing.h"

// Creation of 1,000 checkboxes in the shapes hosts use beside 1,000 Basic
// CheckBoxes, in turns in one engine and one run: a labelled checked box, the
// bare unchecked box a table row shows, and an indeterminate "select all".
// bench_fields keeps the labelled pair beside the other fields.
class BenchCheckbox : public QObject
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
        m_pairs.add("labelled checked: KyCheckbox vs CheckBox",
            "import Kyrane.Core.Checkbox\nKyCheckbox { text: \"Remember me\"; checked: true }",
            "import QtQuick.Controls.Basic\nCheckBox { text: \"Remember me\"; checked: true }");
        m_pairs.add("bare unchecked: KyCheckbox vs CheckBox",
            "import Kyrane.Core.Checkbox\nKyCheckbox { enabled: false }",
            "import QtQuick.Controls.Basic\nCheckBox { enabled: false }");
        m_pairs.add("indeterminate: KyCheckbox vs CheckBox",
            "import Kyrane.Core.Checkbox\nKyCheckbox { text: \"Select all\"; indeterminate: true }",
            "import QtQuick.Controls.Basic\nCheckBox { text: \"Select all\"; checkState: Qt.PartiallyChecked; tristate: true }");
        m_pairs.run(CreationTiming::rounds(9));
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchCheckbox)
#include "bench_checkbox.moc"
