#include <QtTest>
#include "creation_timing.h"
#include "opening_timing.h"
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>

// A select beside the nearest Qt Quick Controls Basic control, a ComboBox with
// the same three rows: creation of 1,000 of each in turns, and the first
// opening of the list (only the call that opens is timed):
// - cold: the first list opened in a fresh engine (median over fresh engines);
// - warm: the first opening of each of 100 lists in one engine (median);
// - again: the second opening of each of those lists, made by the first (median).
// Both make their list on first use (the ComboBox defers its popup), so each
// is opened through its own box at call time, as a click opens it.
// Then a "multiple" select of 1,000 and 3,000 rows: every row picked with
// setValue(), and one Backspace in the focused box that drops the last pick
// (median of the calls, and of each call with the frame that follows it).
class BenchSelect : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 15;

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };
    QMap<QByteArray, qint64> m_openings;

    static QByteArray kySelect()
    {
        return R"(KySelect {
                    KyOption { value: "apple"; label: "Apple" }
                    KyOption { value: "banana"; label: "Banana" }
                    KyOption { value: "cherry"; label: "Cherry" }
                })";
    }

    static QByteArray comboBox()
    {
        return R"(ComboBox {
                    textRole: "label"; valueRole: "value"
                    model: [{ value: "apple", label: "Apple" }, { value: "banana", label: "Banana" },
                            { value: "cherry", label: "Cherry" }]
                })";
    }

    // A window of `lists` fields; each field pushes the object whose call opens it.
    static QByteArray scene(const QByteArray &imports, const QByteArray &field, const QByteArray &opener, int lists)
    {
        return imports + R"(
            Window {
                property list<QtObject> openers
                width: 800; height: 600; visible: true
                Repeater {
                    model: )" + QByteArray::number(lists) + R"(
                    Item {
                        x: 10 + (index % 5) * 150; y: 10 + Math.floor(index / 5) * 26
                        width: 140; height: 24
                        )" + field.left(field.lastIndexOf('}')) + R"(
                            width: 140
                            Component.onCompleted: openers.push()" + opener + R"()
                        }
                    }
                }
            })";
    }

    struct Side
    {
        QByteArray qml;
        const char *open;
        const char *close;
        const char *shown;
    };

    static Side side(bool kyrane, int lists)
    {
        if (kyrane)
            return { scene("import QtQuick\nimport Kyrane.Core.Select\n", kySelect(), "this", lists),
                     "openDropdown", "closeDropdown", "hasFocus" };
        // Reading `popup` outside the timed call would make the deferred popup there.
        QByteArray box = comboBox();
        box.insert(box.lastIndexOf('}'), "function openList() { popup.open() }\nfunction closeList() { popup.close() }\n");
        return { scene("import QtQuick\nimport QtQuick.Controls.Basic\n", box, "this", lists),
                 "openList", "closeList", "down" };
    }

    // The timed opening alone, apart so that callgrind can count it:
    // valgrind --tool=callgrind --toggle-collect='BenchSelect::openOnce*'
    Q_NEVER_INLINE static void openOnce(QObject *opener, const char *open)
    {
        QMetaObject::invokeMethod(opener, open);
    }

    static QList<qint64> openings(const Side &side, bool again = false)
    {
        return OpeningTiming::openings(side.qml, "openers", side.shown, side.close,
                                       [&side](QObject *opener) { openOnce(opener, side.open); }, again);
    }

    void cold(const QByteArray &name, bool kyrane)
    {
        QList<qint64> firsts;
        for (int i = 0; i < 21; ++i)
            firsts.append(openings(side(kyrane, 1)).first());
        m_openings.insert(name, OpeningTiming::median(firsts));
        QTest::setBenchmarkResult(OpeningTiming::median(firsts), QTest::WalltimeNanoseconds);
    }

    void warm(const QByteArray &name, bool kyrane)
    {
        const qint64 result = OpeningTiming::median(openings(side(kyrane, 100)));
        m_openings.insert(name, result);
        QTest::setBenchmarkResult(result, QTest::WalltimeNanoseconds);
    }

    // The second opening of each of 100 lists, made by an untimed first one.
    void again(const QByteArray &name, bool kyrane)
    {
        const qint64 result = OpeningTiming::median(openings(side(kyrane, 100), true));
        m_openings.insert(name, result);
        QTest::setBenchmarkResult(result, QTest::WalltimeNanoseconds);
    }

    // The timed calls alone, apart so that callgrind can count them:
    // valgrind --tool=callgrind --toggle-collect='BenchSelect::pickAll*' (or removeLast*)
    Q_NEVER_INLINE static void pickAll(QObject *field, const QVariant &values)
    {
        QMetaObject::invokeMethod(field, "setValue", Q_ARG(QVariant, values));
    }

    Q_NEVER_INLINE static void removeLast(QQuickWindow *window)
    {
        QTest::keyClick(window, Qt::Key_Backspace);
    }

    void reportOpening(const char *what)
    {
        // A run of some of the functions reports the pairs it measured.
        if (!m_openings.contains(QByteArray(what) + " KySelect") && !m_openings.contains(QByteArray(what) + " ComboBox"))
            return;
        const qint64 ours = m_openings.value(QByteArray(what) + " KySelect");
        const qint64 theirs = m_openings.value(QByteArray(what) + " ComboBox");
        QVERIFY(theirs > 0);
        qInfo("%s opening: KySelect median %.3f ms vs ComboBox %.3f ms; ratio %.2f",
              what, ours / 1e6, theirs / 1e6, double(ours) / double(theirs));
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(OpeningTiming::qmlDir());
        m_pairs.add("KySelect (three options) vs ComboBox",
                    "import Kyrane.Core.Select\n" + kySelect(),
                    "import QtQuick.Controls.Basic\n" + comboBox());
    }

    void creation()
    {
        m_pairs.run(rounds);
        m_pairs.report(0);
    }

    void coldKySelect() { cold("cold KySelect", true); }
    void coldComboBox() { cold("cold ComboBox", false); }
    void warmKySelect() { warm("warm KySelect", true); }
    void warmComboBox() { warm("warm ComboBox", false); }
    void againKySelect() { again("again KySelect", true); }
    void againComboBox() { again("again ComboBox", false); }

    void openingRatios()
    {
        reportOpening("cold");
        reportOpening("warm");
        reportOpening("again");
    }

    void picks_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("1,000") << 1000;
        QTest::newRow("3,000") << 3000;
    }

    void picks()
    {
        QFETCH(int, rows);
        QQmlEngine engine;
        std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, R"(
            import QtQuick
            import Kyrane.Core.Select
            Window {
                property alias field: field
                property var values: []
                width: 800; height: 600; visible: true
                Component { id: row; KyOption {} }
                KySelect { id: field; x: 10; y: 10; width: 400; mode: "multiple" }
                function fill(count) {
                    const made = []
                    for (let i = 0; i < count; ++i) {
                        made.push(row.createObject(field, { value: "v" + i, label: "Option " + i }))
                        values.push("v" + i)
                    }
                    field.options = made
                }
            })");
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QObject *field = root->property("field").value<QObject *>();
        QMetaObject::invokeMethod(root.get(), "fill", Q_ARG(QVariant, rows));
        const QVariant all = root->property("values");
        QMetaObject::invokeMethod(field, "setFocus");
        QTRY_VERIFY(field->property("hasFocus").toBool());

        QList<qint64> setting;
        QList<qint64> removing;
        QList<qint64> settingFrames;
        QList<qint64> removingFrames;
        for (int i = 0; i < std::min(rounds, 7); ++i) {
            QMetaObject::invokeMethod(field, "setValue", Q_ARG(QVariant, QVariant(QVariantList())));
            QTest::qWait(1);
            engine.collectGarbage();
            QElapsedTimer timer;
            // The call alone, then the call with the frame that shows it.
            settingFrames.append(OpeningTiming::untilNextFrame(window, [&] {
                timer.start();
                pickAll(field, all);
                setting.append(timer.nsecsElapsed());
            }));
            QCOMPARE(field->property("value").toList().size(), rows);
            QTest::qWait(1);
            engine.collectGarbage();
            removingFrames.append(OpeningTiming::untilNextFrame(window, [&] {
                timer.restart();
                removeLast(window);
                removing.append(timer.nsecsElapsed());
            }));
            QCOMPARE(field->property("value").toList().size(), rows - 1);
        }
        qInfo("%d picks: setValue median %.2f ms (first %.2f ms), one Backspace median %.2f ms (target 30 ms each)",
              rows, OpeningTiming::median(setting) / 1e6, setting.first() / 1e6, OpeningTiming::median(removing) / 1e6);
        qInfo("%d picks with the next frame: setValue median %.2f ms, one Backspace median %.2f ms",
              rows, OpeningTiming::median(settingFrames) / 1e6, OpeningTiming::median(removingFrames) / 1e6);
        QTest::setBenchmarkResult(OpeningTiming::median(setting) + OpeningTiming::median(removing),
                                  QTest::WalltimeNanoseconds);
    }
};

QTEST_MAIN(BenchSelect)
#include "bench_select.moc"
