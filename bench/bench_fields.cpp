/*
 * Times Kyrane's form fields against their Qt Quick counterparts in two separate ways. The
 * creation part does its work in initTestCase, which QtTest runs before the other slots: it queues
 * the pairs and measures them, and ratio afterwards only prints what m_pairs holds. The keystroke
 * part uses none of that state; it builds a new engine and window for each editor and size, types
 * into it and times each key up to the drawn frame. A ratio over 1.5 there is printed but does not
 * fail the run.
 */
#include <QtTest>
#include "creation_timing.h"
#include "opening_timing.h"
#include <QQmlEngine>

// Creation of 1,000 form fields of each kind beside 1,000 of the nearest Qt Quick
// Controls Basic control, in turns in one engine and one run; `ratio` prints them.
// KYRANE_BENCH_PAIR=<type> (KyInput, KyTextarea, ...) keeps only that type's pair,
// for a profile of one field. `keystroke`: one key typed in the middle of a text
// area holding 1, 16 and 50 MB (KYRANE_BENCH_SIZES, in MB), until the window has
// drawn it, beside Qt's TextEdit holding the same text; median of the keys.
// The larger sizes outlast QtTest's five minutes a function: QTEST_FUNCTION_TIMEOUT.
class BenchFields : public QObject
{
    Q_OBJECT

    const int count = qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT") : 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 9;

    QQmlEngine m_engine;
    // Members are initialised in the order they are declared, so count and m_engine have to stay
    // above this one, which is built from both.
    CreationTiming::Pairs m_pairs { m_engine, count };

    void add(const char *name, const QByteArray &kyrane, const QByteArray &basic)
    {
        const QByteArray only = qgetenv("KYRANE_BENCH_PAIR");
        // The added space makes the filter match a whole type name: "KyInput" keeps "KyInput vs
        // TextField" but not "KyInputNumber vs SpinBox". Each name passed in therefore has to
        // start with the type and a space.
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

    void keystroke()
    {
        QList<int> sizes { 1, 16, 50 };
        if (qEnvironmentVariableIsSet("KYRANE_BENCH_SIZES")) {
            sizes.clear();
            // The variable replaces the default sizes rather than adding to them. An entry that is
            // not a number turns into 0, which measures an empty text.
            for (const QByteArray &size : qgetenv("KYRANE_BENCH_SIZES").split(','))
                sizes.append(size.toInt());
        }
        const QByteArray scene = R"(
            import QtQuick
            import Kyrane.Core.Textarea
            Window {
                width: 640; height: 320; visible: true
                property string text: ""
                property Item editor: null
                function make(ours) {
                    // TextEdit given a large text before its completion lays it out in a way
                    // that stops answering (16 MB: minutes); given after, it is what a host would keep.
                    const made = ours ? area.createObject(contentItem, { value: text }) : plain.createObject(contentItem)
                    if (!ours)
                        made.text = text
                    editor = ours ? made.__editor : made
                    editor.forceActiveFocus()
                    editor.cursorPosition = text.length / 2
                }
                Component { id: area; KyTextarea { width: 600; rows: 10 } }
                Component { id: plain; TextEdit { width: 600; height: 240; wrapMode: TextEdit.Wrap } }
            })";
        for (const int megabytes : sizes) {
            QString text;
            const QString line = QStringLiteral("The lamp stands on the desk beside a stack of papers and a cup of tea.\n");
            text.reserve(megabytes * 1024 * 1024 + line.size());
            // Whole lines are added until the size is reached, so the text runs slightly over: at
            // 1 MB, 14,769 lines of 71 characters make 1,048,599 rather than 1,048,576. The extra
            // line in the reserve covers that overshoot without a reallocation.
            while (text.size() < megabytes * 1024 * 1024)
                text.append(line);
            double medians[2];
            for (const bool ours : { true, false }) {
                QQmlEngine engine;
                std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, scene);
                auto *window = qobject_cast<QQuickWindow *>(root.get());
                // Has to come before make, which reads this property for the content and for the
                // middle cursor position.
                root->setProperty("text", text);
                QMetaObject::invokeMethod(window, "make", Q_ARG(QVariant, ours));
                QCoreApplication::processEvents();
                QList<qint64> times;
                for (int key = 0; key < 11; ++key) {
                    QElapsedTimer timer;
                    timer.start();
                    QTest::keyClick(window, char('a' + key));
                    // Delivering the posted events and then an update request by hand makes the
                    // window draw inside the timed section, not at some later turn of the event
                    // loop.
                    QCoreApplication::sendPostedEvents();
                    QEvent request(QEvent::UpdateRequest);
                    QCoreApplication::sendEvent(window, &request);
                    times.append(timer.nsecsElapsed());
                }
                const QObject *editor = root->property("editor").value<QObject *>();
                // Each of the 11 keys, a to k, must have added one character. Times of keys that
                // went elsewhere would mean nothing, so the run aborts instead of printing them.
                if (editor->property("length").toInt() != text.size() + 11)
                    qFatal("the keys did not all reach the editor");
                medians[ours ? 0 : 1] = OpeningTiming::median(times) / 1e6;
            }
            qInfo("one keystroke in %d MB: KyTextarea %.1f ms, TextEdit %.1f ms; ratio %.2f (at most 1.5 %s)",
                  megabytes, medians[0], medians[1], medians[0] / medians[1],
                  medians[0] / medians[1] <= 1.5 ? "kept" : "EXCEEDED");
        }
    }
};

QTEST_MAIN(BenchFields)
#include "bench_fields.moc"
