#include <QtTest>
#include "creation_timing.h"
#include "opening_timing.h"
#include <QQmlEngine>

// A colour picker beside the nearest Qt Quick Controls Basic parts: creation of
// 1,000 swatches against 1,000 Basic Buttons holding a colour block, and the
// first opening of a picker's popup with its panel against a Basic Popup
// holding the same parts built from Basic controls (two sliders, a ComboBox and
// a TextField). The Basic popup's parts are made with the scene, the picker's
// popup and panel on its first opening, so the opening pays for them here.
// Only the call that opens is timed:
// - cold: the first popup opened in a fresh engine (median over fresh engines);
// - warm: the first opening of each of 40 pickers in one engine (median).
class BenchColorpicker : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 15;

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };
    QMap<QByteArray, qint64> m_openings;

    static QByteArray basicSwatch()
    {
        return R"(Button {
                    width: 32; height: 32
                    Rectangle { anchors.centerIn: parent; width: 20; height: 20; color: "#5a2a82" }
                })";
    }

    // The panel's parts from Basic controls, in a Popup above its anchor.
    static QByteArray basicPopup()
    {
        return R"(Popup {
                    property bool shown: visible
                    y: -height - 8
                    padding: 8
                    Component.onCompleted: popups.push(this)
                    Column {
                        width: 314; spacing: 8
                        Rectangle {
                            width: 314; height: 152
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: "#ffffff" }
                                GradientStop { position: 1; color: "#ff0000" }
                            }
                        }
                        Slider { width: 278; from: 0; to: 359 }
                        Slider { width: 278; from: 0; to: 1 }
                        Row {
                            spacing: 4
                            ComboBox { width: 84; model: ["HEX", "RGB", "HSB"] }
                            TextField { width: 226; text: "#5a2a82" }
                        }
                    }
                })";
    }

    static QByteArray kyPicker()
    {
        return R"(KyColorpicker {
                    property bool shown: isOpen
                    Component.onCompleted: popups.push(this)
                })";
    }

    struct Side
    {
        QByteArray qml;
        const char *open;
        const char *close;
    };

    static Side side(bool kyrane, int pickers)
    {
        const OpeningTiming::AnchorGrid grid { 1600, 1200, 400, 78 };
        if (kyrane)
            return { OpeningTiming::anchorGrid("import QtQuick\nimport Kyrane.Core.Colorpicker\n", kyPicker(), pickers, grid),
                     "open", "close" };
        return { OpeningTiming::anchorGrid("import QtQuick\nimport QtQuick.Controls.Basic\n", basicPopup(), pickers, grid),
                 "open", "close" };
    }

    // Cold: the first opening in each of 21 fresh engines of one picker; warm: every
    // first opening of 40 pickers in one engine. Either way the median is kept.
    void measure(const QByteArray &name, bool kyrane, bool isCold)
    {
        const Side scene = side(kyrane, isCold ? 1 : 40);
        QList<qint64> times;
        for (int run = 0; run < (isCold ? 21 : 1); ++run) {
            const QList<qint64> each = OpeningTiming::openings(scene.qml, "popups", "shown", scene.close,
                [&scene](QObject *popup) { QMetaObject::invokeMethod(popup, scene.open); });
            if (isCold)
                times.append(each.first());
            else
                times = each;
        }
        const qint64 result = OpeningTiming::median(times);
        m_openings.insert(name, result);
        QTest::setBenchmarkResult(result, QTest::WalltimeNanoseconds);
    }

    void reportOpening(const char *what)
    {
        const qint64 ours = m_openings.value(QByteArray(what) + " KyColorpicker");
        const qint64 theirs = m_openings.value(QByteArray(what) + " Popup");
        QVERIFY(ours > 0 && theirs > 0);
        qInfo("%s first opening: KyColorpicker median %.3f ms vs Basic Popup %.3f ms; ratio %.2f (frame budget 16 ms)",
              what, ours / 1e6, theirs / 1e6, double(ours) / double(theirs));
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("KyColorpicker vs Button with a colour block",
                    "import Kyrane.Core.Colorpicker\nKyColorpicker {}",
                    "import QtQuick\nimport QtQuick.Controls.Basic\n" + basicSwatch());
    }

    void creation()
    {
        m_pairs.run(rounds);
        m_pairs.report(0);
    }

    void coldKyColorpicker() { measure("cold KyColorpicker", true, true); }
    void coldPopup() { measure("cold Popup", false, true); }
    void warmKyColorpicker() { measure("warm KyColorpicker", true, false); }
    void warmPopup() { measure("warm Popup", false, false); }

    void openingRatios()
    {
        reportOpening("cold");
        reportOpening("warm");
    }
};

QTEST_MAIN(BenchColorpicker)
#include "bench_colorpicker.moc"
