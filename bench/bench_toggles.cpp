/*
 * Compares the creation cost of Kyrane's switch, slider and radio group with that of their Qt
 * Quick Controls counterparts. initTestCase() registers four pairs of QML texts, Kyrane's first,
 * and runs them all; ratio() then prints one report per pair from the results kept in m_pairs. A
 * new pair needs only another add() before run().
 */
#include <QtTest>
#include "creation_timing.h"

// Creation of 1,000 switches and sliders beside 1,000 Basic Switches and
// Sliders, in turns in one engine and one run: a labelled switch that is on, a
// bare one that is off, and a slider at 40.
class BenchToggles : public QObject
{
    Q_OBJECT

    const int count = qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") : 1000;

    // m_pairs is built from count and this engine, so both must stay declared above it.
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
        // A Basic Slider runs from 0 to 1 by default and would clamp 40 to 1, so the range is
        // given here.
        m_pairs.add("slider: KySlider vs Slider",
            "import Kyrane.Core.Slider\nKySlider { value: 40 }",
            "import QtQuick.Controls.Basic\nSlider { from: 0; to: 100; stepSize: 1; value: 40 }");
        // Both sides start with the second of three buttons chosen, one by defaultValue, the other
        // by checked.
        m_pairs.add("radio group: KyRadioGroup vs ButtonGroup",
            "import Kyrane.Core.Radio\nKyRadioGroup { defaultValue: \"pro\"\n"
            "KyRadio { value: \"basic\"; text: \"Basic\" }\nKyRadio { value: \"pro\"; text: \"Pro\" }\n"
            "KyRadio { value: \"team\"; text: \"Team\" } }",
            "import QtQuick\nimport QtQuick.Controls.Basic\nRow { ButtonGroup { id: group }\n"
            "RadioButton { text: \"Basic\"; ButtonGroup.group: group }\n"
            "RadioButton { text: \"Pro\"; checked: true; ButtonGroup.group: group }\n"
            "RadioButton { text: \"Team\"; ButtonGroup.group: group } }");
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
