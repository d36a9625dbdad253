#include <QtTest>
#include "creation_timing.h"
#include "opening_timing.h"
#include <QQmlEngine>

// The date picker beside the nearest Qt Quick Controls Basic pieces: creation of
// 1,000 fields against 1,000 TextFields, bare and showing a placeholder (an empty
// field shows its format as a hint), and the first opening of the calendar
// (the popup and a month of 42 day cells, made and laid out at the call) against
// a Basic Popup holding a DayOfWeekRow and a MonthGrid made at the call too.
// Only the call that opens is timed:
// - cold: the first calendar opened in a fresh engine (median over fresh engines);
// - warm: the first opening of each of 100 calendars in one engine (median).
class BenchDatepicker : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 15;

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };
    QMap<QByteArray, qint64> m_openings;

    // Each opener has open(), close() and `shown`.
    static QByteArray kyrane()
    {
        return R"(KyDatepicker {
                    id: field
                    width: 140
                    readonly property bool shown: field.open
                    function close() { field.closeCalendar() }
                })";
    }

    static QByteArray basic()
    {
        return R"(Item {
                    id: opener
                    width: 140; height: 24
                    property Popup popup: null
                    readonly property bool shown: opener.popup !== null && opener.popup.visible
                    function open() {
                        if (!opener.popup)
                            opener.popup = calendar.createObject(opener)
                        opener.popup.open()
                    }
                    function close() { opener.popup.close() }
                    Component {
                        id: calendar
                        Popup {
                            y: 28
                            padding: 8
                            contentItem: Column {
                                DayOfWeekRow { width: 224 }
                                MonthGrid { width: 224; height: 192; year: 2026; month: Calendar.October }
                            }
                        }
                    }
                })";
    }

    static QByteArray scene(const QByteArray &imports, const QByteArray &field, int count)
    {
        return imports + R"(
            Window {
                property list<QtObject> openers
                width: 800; height: 600; visible: true
                Repeater {
                    model: )" + QByteArray::number(count) + R"(
                    Item {
                        x: 10 + (index % 5) * 150; y: 10 + Math.floor(index / 5) * 26
                        width: 140; height: 24
                        )" + field.left(field.lastIndexOf('}')) + R"(
                            Component.onCompleted: openers.push(this)
                        }
                    }
                }
            })";
    }

    static QByteArray side(bool ours, int count)
    {
        return ours ? scene("import QtQuick\nimport Kyrane.Core.Datepicker\n", kyrane(), count)
                    : scene("import QtQuick\nimport QtQuick.Controls.Basic\n", basic(), count);
    }

    // Apart, so that callgrind can count the opening call alone
    // (--toggle-collect='BenchDatepicker::openOne*').
    Q_NEVER_INLINE static void openOne(QObject *opener, bool ours)
    {
        QMetaObject::invokeMethod(opener, ours ? "openCalendar" : "open");
    }

    static QList<qint64> openings(bool ours, int count)
    {
        return OpeningTiming::openings(side(ours, count), "openers", "shown", "close",
                                       [ours](QObject *opener) { openOne(opener, ours); });
    }

    void cold(const QByteArray &name, bool ours)
    {
        QList<qint64> firsts;
        // A short run opens in one fresh engine.
        const int engines = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0 ? 1 : 21;
        for (int i = 0; i < engines; ++i)
            firsts.append(openings(ours, 1).first());
        m_openings.insert(name, OpeningTiming::median(firsts));
        QTest::setBenchmarkResult(OpeningTiming::median(firsts), QTest::WalltimeNanoseconds);
    }

    void warm(const QByteArray &name, bool ours)
    {
        const qint64 result = OpeningTiming::median(openings(ours, 100));
        m_openings.insert(name, result);
        QTest::setBenchmarkResult(result, QTest::WalltimeNanoseconds);
    }

    void reportOpening(const char *what)
    {
        const qint64 ours = m_openings.value(QByteArray(what) + " KyDatepicker");
        const qint64 theirs = m_openings.value(QByteArray(what) + " Popup");
        QVERIFY(theirs > 0);
        qInfo("%s first opening: KyDatepicker calendar median %.3f ms vs Popup with MonthGrid %.3f ms; ratio %.2f",
              what, ours / 1e6, theirs / 1e6, double(ours) / double(theirs));
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("KyDatepicker vs TextField", "import Kyrane.Core.Datepicker\nKyDatepicker {}",
                    "import QtQuick.Controls.Basic\nTextField {}");
        // The empty field shows its format as a hint: the same against a TextField showing one.
        m_pairs.add("KyDatepicker vs placeholder TextField", "import Kyrane.Core.Datepicker\nKyDatepicker {}",
                    "import QtQuick.Controls.Basic\nTextField { placeholderText: \"yyyy-MM-dd\" }");
    }

    void creation()
    {
        m_pairs.run(rounds);
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }

    void coldKyDatepicker() { cold("cold KyDatepicker", true); }
    void coldPopup() { cold("cold Popup", false); }
    void warmKyDatepicker() { warm("warm KyDatepicker", true); }
    void warmPopup() { warm("warm Popup", false); }

    void openingRatios()
    {
        reportOpening("cold");
        reportOpening("warm");
    }
};

QTEST_MAIN(BenchDatepicker)
#include "bench_datepicker.moc"
