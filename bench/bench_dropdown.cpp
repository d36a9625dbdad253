#include <QtTest>
#include "creation_timing.h"
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>

// The dropdown selection fields beside their nearest Qt Quick Controls Basic
// controls: 1,000 KyDropdowns (a title and two item buttons) against 1,000
// ComboBoxes of two rows, and 1,000 KyAutocompletes against 1,000 editable
// ComboBoxes. Then one keystroke in a focused autocomplete over 10,000
// candidates, from the key press to the refiltered list (median of the keystrokes).
class BenchDropdown : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    const int rounds = CreationTiming::rounds(15);

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("KyDropdown (two items) vs ComboBox",
                    R"(import QtQuick
                       import Kyrane.Core.Dropdown
                       KyDropdown {
                           id: dropdown
                           title: "Actions"
                           Column {
                               Rectangle { width: 140; height: 32; TapHandler { onTapped: dropdown.select("edit") } }
                               Rectangle { width: 140; height: 32; TapHandler { onTapped: dropdown.select("remove") } }
                           }
                       })",
                    R"(import QtQuick.Controls.Basic
                       ComboBox { model: ["Edit", "Remove"] })");
        m_pairs.add("KyAutocomplete vs editable ComboBox",
                    R"(import Kyrane.Core.Autocomplete
                       KyAutocomplete { source: ["Seoul", "Busan", "Incheon"]; placeholder: "City" })",
                    R"(import QtQuick.Controls.Basic
                       ComboBox { editable: true; model: ["Seoul", "Busan", "Incheon"] })");
    }

    void creation()
    {
        m_pairs.run(rounds);
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }

    // Each keystroke appends one letter to "a"; every candidate holds "a", so the
    // whole list is scanned and kept, the worst case for the rows a refilter builds.
    void keystrokeRefilter()
    {
        QQmlComponent component(&m_engine);
        component.setData(R"(import QtQuick
                             import Kyrane.Core.Autocomplete
                             Window {
                                 property alias field: field
                                 width: 400; height: 400; visible: true
                                 KyAutocomplete {
                                     id: field
                                     width: 240
                                     source: { const list = []; for (let i = 0; i < 10000; ++i) list.push("candidate a" + i); return list }
                                 }
                             })", QUrl(QStringLiteral("refilter.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *field = root->property("field").value<QObject *>();
        QMetaObject::invokeMethod(field, "setFocus");
        QTRY_VERIFY(field->property("open").toBool());
        QTest::keyClick(window, Qt::Key_A);
        QList<qint64> samples;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(window, Qt::Key_Backspace);
            QTest::keyClick(window, Qt::Key_A);
            samples.append(timer.nsecsElapsed() / 2);
        }
        QCOMPARE(field->property("filteredList").toList().size(), 10000);
        const double median = CreationTiming::median(samples);
        qInfo("one keystroke refiltering 10,000 candidates: median %.3f ms (frame 16 ms)", median);
        QTest::setBenchmarkResult(median * 1e6, QTest::WalltimeNanoseconds);
    }
};

QTEST_MAIN(BenchDropdown)
#include "bench_dropdown.moc"
