#include <QtTest>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>
#include <memory>
#include <vector>

// Creation of 1,000 form fields of each kind beside 1,000 of the nearest
// Qt Quick Controls Basic control, in one engine and one run; every Kyrane
// function is followed by its Basic twin, and the last function prints the ratios.
class BenchFields : public QObject
{
    Q_OBJECT

    struct Timing { double median; double best; };

    // KYRANE_BENCH_COUNT and KYRANE_BENCH_ROUNDS shrink a run for callgrind.
    const int count = qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") > 0 ? qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") : 1000;
    const int rounds = qEnvironmentVariableIsSet("KYRANE_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 7;

    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_parent;
    QMap<QString, Timing> m_timings;

    // Median and best over several rounds; the first round warms the caches.
    Timing measure(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl(QStringLiteral("bench.qml")));
        if (!component.isReady())
            qFatal("%s", qPrintable(component.errorString()));
        QList<qint64> samples;
        for (int round = 0; round <= rounds; ++round) {
            std::vector<std::unique_ptr<QObject>> objects;
            objects.reserve(count);
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < count; ++i) {
                QObject *object = component.beginCreate(m_engine.rootContext());
                static_cast<QQuickItem *>(object)->setParentItem(m_parent.get());
                component.completeCreate();
                objects.emplace_back(object);
            }
            const qint64 elapsed = timer.nsecsElapsed();
            if (round > 0)
                samples.append(elapsed);
        }
        std::sort(samples.begin(), samples.end());
        return { samples.at(samples.size() / 2) / 1e6, samples.first() / 1e6 };
    }

    void run(const QString &name, const QByteArray &qml)
    {
        const Timing timing = measure(qml);
        m_timings.insert(name, timing);
        QTest::setBenchmarkResult(timing.median, QTest::WalltimeMilliseconds);
    }

    void report(const QString &kyrane, const QString &basic)
    {
        const Timing a = m_timings.value(kyrane);
        const Timing b = m_timings.value(basic);
        QVERIFY(b.median > 0 && b.best > 0);
        qInfo("1,000 %s: median %.2f ms (best %.2f); 1,000 %s: median %.2f ms (best %.2f); ratio %.2f",
              qPrintable(kyrane), a.median, a.best, qPrintable(basic), b.median, b.best, a.median / b.median);
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_parent = std::make_unique<QQuickItem>();
    }

    void kyInput() { run("KyInput", "import Kyrane.Core.Input\nKyInput { value: \"Desk lamp\"; clearable: true }"); }
    void basicTextField() { run("TextField", "import QtQuick.Controls.Basic\nTextField { text: \"Desk lamp\" }"); }
    void kyInputNumber() { run("KyInputNumber", "import Kyrane.Core.InputNumber\nKyInputNumber { value: 12; min: 0; max: 99 }"); }
    void basicSpinBox() { run("SpinBox", "import QtQuick.Controls.Basic\nSpinBox { value: 12; from: 0; to: 99; editable: true }"); }
    void kyTextarea() { run("KyTextarea", "import Kyrane.Core.Textarea\nKyTextarea { value: \"A lamp for the desk.\"; counter: true; max: 200 }"); }
    void basicTextArea() { run("TextArea", "import QtQuick.Controls.Basic\nTextArea { text: \"A lamp for the desk.\" }"); }
    void kyCheckbox() { run("KyCheckbox", "import Kyrane.Core.Checkbox\nKyCheckbox { text: \"Remember me\"; checked: true }"); }
    void basicCheckBox() { run("CheckBox", "import QtQuick.Controls.Basic\nCheckBox { text: \"Remember me\"; checked: true }"); }

    void ratios()
    {
        report("KyInput", "TextField");
        report("KyInputNumber", "SpinBox");
        report("KyTextarea", "TextArea");
        report("KyCheckbox", "CheckBox");
    }
};

QTEST_MAIN(BenchFields)
#include "bench_fields.moc"
