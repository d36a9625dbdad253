#include <QtTest>
#include "creation_timing.h"
#include "opening_timing.h"
#include <QQmlEngine>

// A colour picker beside the nearest Qt Quick Controls Basic parts: creation of
// 1,000 swatches against 1,000 Basic Buttons holding a colour block, and the
// first opening of a picker's popup with its panel against a Basic Popup
// holding the same parts built from Basic controls (two sliders, a ComboBox and
// a TextField). The picker makes its popup and panel on its first opening, the
// Basic popup its parts with itself, so the pair is timed from creation to the
// end of the first opening on both sides, the part's document compiled in the
// timing. The opening alone is timed too, in a scene made and shown first: ours
// against the frame budget, the Basic popup's (its parts made) for reference.
// - cold: an application's first one, each in a fresh process (median);
// - warm: each of 40 in one engine (median).
class BenchColorpicker : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    // KYRANE_BENCH_ROUNDS=1 gives a short run under callgrind.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 15;
    const int coldRuns = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 21;

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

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
                    y: -height - 8
                    padding: 8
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

    // Each part opens with open(), closes with close() and tells `shown`.
    static QByteArray part(bool kyrane)
    {
        if (kyrane)
            return R"(KyColorpicker {
                        property bool shown: isOpen
                    })";
        QByteArray popup = basicPopup();
        popup.insert(popup.indexOf('{') + 1, "\nid: popup");
        return R"(Item {
                    width: 70; height: 20
                    property bool shown: popup.visible
                    function open() { popup.open() }
                    function close() { popup.close() }
                    )" + popup + "\n}";
    }

    static QByteArray imports(bool kyrane)
    {
        return kyrane ? "import QtQuick\nimport Kyrane.Core.Colorpicker\n"
                      : "import QtQuick\nimport QtQuick.Controls.Basic\n";
    }

    static constexpr OpeningTiming::AnchorGrid grid { 1600, 1200, 400, 78 };

    // The window of one anchor where the grid's first one stands, for a part made in it.
    static QByteArray host(bool kyrane)
    {
        return OpeningTiming::hostWindow(imports(kyrane), grid.width, grid.height,
                                         "x: 10; y: " + QByteArray::number(grid.top) + "; width: 70; height: 20", kyrane);
    }

    // The timed calls alone, apart so that callgrind can count them:
    // valgrind --tool=callgrind --toggle-collect='BenchColorpicker::openOnce*'
    Q_NEVER_INLINE static void openOnce(QObject *popup)
    {
        QMetaObject::invokeMethod(popup, "open");
    }

    // `count` anchors, each holding a picker, or a Basic popup with its parts, made with the scene.
    template <bool kyrane>
    static QByteArray scene(int count)
    {
        QByteArray popup = kyrane ? part(true) : basicPopup();
        popup.insert(popup.lastIndexOf('}'), "\nComponent.onCompleted: popups.push(this)\n");
        if (!kyrane)
            popup.insert(popup.indexOf('{') + 1, "\nproperty bool shown: visible");
        return OpeningTiming::anchorGrid(imports(kyrane), popup, count, grid);
    }

    static OpeningTiming::Side side(bool kyrane)
    {
        return { host(kyrane), imports(kyrane) + part(kyrane), kyrane ? scene<true> : scene<false>, "popups", openOnce,
                 "close", "shown" };
    }

    OpeningTiming::FirstOpenings m_openings;

private slots:
    void initTestCase()
    {
        m_openings.add("KyColorpicker", side(true), "Basic Popup", side(false));
        m_openings.runChild();
        m_engine.addImportPath(OpeningTiming::qmlDir());
        m_pairs.add("KyColorpicker vs Button with a colour block",
                    "import Kyrane.Core.Colorpicker\nKyColorpicker {}",
                    "import QtQuick\nimport QtQuick.Controls.Basic\n" + basicSwatch());
    }

    void creation()
    {
        m_pairs.run(rounds);
        m_pairs.report(0);
    }

    void cold() { m_openings.cold(coldRuns); }
    void warm() { m_openings.warm(40); }
};

QTEST_MAIN(BenchColorpicker)
#include "bench_colorpicker.moc"
