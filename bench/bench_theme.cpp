/*
 * Measures what the theme module costs: the first read of a token, the checking and registering of
 * large icon packs, the event loop's longest turn while a pack is discovered, and a scheme switch.
 * Each slot builds its own engines, so the slots share no state and can run alone. create() turns
 * QML text into an object for the slots that don't time creation; firstAccess() and
 * packDiscovery() build their components themselves because creation belongs to what they measure.
 * Results go out either as a Qt Test benchmark value or as a qInfo line.
 */
#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include "turn_timing.h"

// First use of the token tree in a fresh engine, and a scheme switch that
// restyles 1,000 bound items, beside the same switch with the Material style.
class BenchTheme : public QObject
{
    Q_OBJECT

    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
    {
        engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        // The object outlives the component, which goes at the end of this function, but it must
        // not outlive the engine. Callers therefore declare the engine first, so that it is
        // destroyed last.
        std::unique_ptr<QObject> object(component.create());
        // QVERIFY returns without a value and can't be used in a function that returns one, so a
        // scene that fails to build ends the whole run with the QML error.
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        return object;
    }

private slots:
    // Only the first access is timed: engine start and tear-down cost the same
    // with or without the theme and are left out.
    void firstAccess()
    {
        QList<qint64> samples;
        for (int i = 0; i < 21; ++i) {
            // A new engine for each sample, since an engine keeps the types it has loaded and a
            // second read in it would no longer be a first access.
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
            QQmlComponent component(&engine);
            // Compiled before the clock starts, so the sample covers creating the object and
            // evaluating its one binding, not parsing this text.
            component.setData(R"(
                import QtQuick
                import Kyrane.Core.Theme
                QtObject { readonly property color c: Theme.button.primaryBackgroundEnabled })", QUrl());
            QElapsedTimer timer;
            timer.start();
            std::unique_ptr<QObject> object(component.create());
            // Read before the checks below, which would otherwise count towards the sample.
            samples.append(timer.nsecsElapsed());
            QVERIFY(object);
            // Shows that the binding reached a real token; a sample from a read that failed to
            // resolve would be meaningless.
            QCOMPARE(object->property("c").value<QColor>(), QColor(0x5a, 0x2a, 0x82));
        }
        // Sorting puts the median at index 21 / 2 = 10, with ten samples on either side, so a few
        // slow outliers don't move it.
        std::sort(samples.begin(), samples.end());
        // Nanoseconds: a whole number of milliseconds hides what this measures.
        QTest::setBenchmarkResult(samples.at(samples.size() / 2), QTest::WalltimeNanoseconds);
    }

    // Icon packs of 2,000 glyphs: typical ones (about 1.8 KB each) and ones of 150
    // elements (7.6 MB in all, within the format's caps). validate() and registerPack()
    // beside JSON.parse of the same text, the plain reading; medians of 5.
    void packValidation()
    {
        QQmlEngine engine;
        // The scene holds both the pack maker and the stopwatch. time() returns whole
        // milliseconds, or -1 when the step fails. For "register" it reads the clock before
        // unloadPack(), so the unloading isn't counted and the next round registers the same id
        // afresh.
        auto root = create(engine, R"(
            import QtQuick
            import Kyrane.Core.Theme
            IconRegistry {
                autoDiscover: false
                function packText(id, count, elements) {
                    var q = String.fromCharCode(34)
                    var icons = []
                    for (var i = 0; i < count; ++i) {
                        var body = ""
                        for (var e = 0; e < elements; ++e)
                            body += elements > 8 ? "<path d=" + q + "M" + (e % 20) + " 2L3 " + i % 9 + "h4Z" + q + "/>"
                                  : "<path fill=" + q + "currentColor" + q + " d=" + q + "M12 2C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 "
                                    + "2 12 2zm0 18c-4.41 0-8-3.59-8-8s3.59-8 8-8 8 3.59 8 8-3.59 8-8 8zm-1-13h2v6h-2zm0 8h2v2h-2z "
                                    + "M4 4h16v16H4zM6 6v12h12V6zm" + i + " 1h2v2h-2zm3 3h2v2h-2zm3 3h2v2h-2zm-6 0h2v2H8z" + q + "/>"
                        icons.push({ key: "set/glyph-" + i, mode: "monochrome",
                                     svg: "<svg xmlns=" + q + "http:/" + "/www.w3.org/2000/svg" + q + " viewBox=" + q + "0 0 24 24" + q + ">" + body + "</svg>" })
                    }
                    return JSON.stringify({ format: "kyrane.icon-pack", schema: 1, id: id, version: "1.0.0",
                                            title: "Bench", publisher: "Bench", license: "Free", icons: icons })
                }
                function time(text, what) {
                    var started = Date.now()
                    var ok
                    if (what === "parse")
                        ok = JSON.parse(text).icons.length === 2000
                    else if (what === "validate")
                        ok = IconPackFormat.validate(text).ok
                    else {
                        ok = registerPack(text).ok
                        var took = Date.now() - started
                        unloadPack("bench.pack")
                        return ok ? took : -1
                    }
                    return ok ? Date.now() - started : -1
                }
            })");
        // The two sizes fall on either side of the elements > 8 test in packText(): 7 gives a few
        // long paths per glyph, 150 gives many short ones, 2,000 × 150 = 300,000 in the pack.
        for (const int elements : { 7, 150 }) {
            QVariant text;
            // Made once per size and reused by all rounds, outside the timing. Untyped QML
            // functions take and return QVariant, so the arguments and the result have to be
            // wrapped as such for the call to match.
            QMetaObject::invokeMethod(root.get(), "packText", Q_RETURN_ARG(QVariant, text),
                                      Q_ARG(QVariant, QStringLiteral("bench.pack")), Q_ARG(QVariant, 2000),
                                      Q_ARG(QVariant, elements));
            QList<qint64> parse, validate, registered;
            for (int round = 0; round < 5; ++round) {
                // The three steps take turns within a round, so that a slow spell of the machine
                // touches them alike. Their first letters, p, v and r, pick the list below, so a
                // new step needs a letter of its own.
                for (const char *what : { "parse", "validate", "register" }) {
                    QVariant ms;
                    QMetaObject::invokeMethod(root.get(), "time", Q_RETURN_ARG(QVariant, ms), Q_ARG(QVariant, text),
                                              Q_ARG(QVariant, QString::fromLatin1(what)));
                    // Zero is a valid time, for a step that took less than a millisecond; only -1
                    // marks a failure.
                    QVERIFY2(ms.toInt() >= 0, what);
                    (what[0] == 'p' ? parse : what[0] == 'v' ? validate : registered).append(ms.toLongLong());
                }
            }
            // Takes the list by value, so sorting leaves the caller's list in its order; of five
            // values it returns index 2.
            const auto middle = [](QList<qint64> list) { std::sort(list.begin(), list.end()); return list.at(list.size() / 2); };
            // The clock counts whole milliseconds, so a parse time may be 0; dividing by at least
            // 1 keeps the ratio finite. The text is plain ASCII, so its length in characters is
            // also its size in bytes.
            qInfo("pack of 2,000 glyphs, %.1f MB: validate %lld ms, registerPack %lld ms; JSON.parse %lld ms; "
                  "ratios %.1f and %.1f", text.toString().size() / 1048576.0, middle(validate), middle(registered),
                  middle(parse), double(middle(validate)) / std::max<qint64>(1, middle(parse)),
                  double(middle(registered)) / std::max<qint64>(1, middle(parse)));
        }
    }

    // A registry that discovers the 7.6 MB pack in its search folder as it starts:
    // the longest turn of the event loop from its creation to the scan's end.
    void packDiscovery()
    {
        // Lives for the whole slot, because each start below reads the pack from it; the folder is
        // deleted when it goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            // The inner block ends the maker's engine before any timing and closes the file, which
            // flushes it, before a registry looks for it.
            QQmlEngine engine;
            auto maker = create(engine, R"(
                import QtQuick
                import Kyrane.Core.Theme
                IconRegistry {
                    autoDiscover: false
                    function packText() {
                        var q = String.fromCharCode(34)
                        var icons = []
                        for (var i = 0; i < 2000; ++i) {
                            var body = ""
                            for (var e = 0; e < 150; ++e)
                                body += "<path d=" + q + "M" + (e % 20) + " 2L3 " + i % 9 + "h4Z" + q + "/>"
                            icons.push({ key: "set/glyph-" + i, mode: "monochrome",
                                         svg: "<svg xmlns=" + q + "http:/" + "/www.w3.org/2000/svg" + q + " viewBox=" + q + "0 0 24 24" + q + ">" + body + "</svg>" })
                        }
                        return JSON.stringify({ format: "kyrane.icon-pack", schema: 1, id: "bench.big", version: "1.0.0",
                                                title: "Bench", publisher: "Bench", license: "Free", icons: icons })
                    }
                })");
            QVariant text;
            QMetaObject::invokeMethod(maker.get(), "packText", Q_RETURN_ARG(QVariant, text));
            QFile file(dir.filePath(QStringLiteral("big.kyiconpack")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toString().toUtf8());
        }
        QList<double> longest;
        for (int round = 0; round < 3; ++round) {
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
            QQmlComponent component(&engine);
            // loaded stays at -1 until a scan has finished. A scan that finds nothing sets it to
            // 0, which ends the wait and then fails the comparison with 1, instead of running into
            // the timeout.
            component.setData(QStringLiteral(
                "import QtQuick\nimport Kyrane.Core.Theme\n"
                "IconRegistry { property int loaded: -1; searchPaths: [\"%1\"]\n"
                "  onScanFinished: report => loaded = report.loaded }\n").arg(dir.path()).toUtf8(), QUrl());
            // Made before the registry, so that the work of creating it can fall within the
            // measured span.
            LongestTurn turns;
            std::unique_ptr<QObject> registry(component.create());
            QVERIFY(registry);
            // Keeps the event loop running while it waits, which the scan needs to go on, and
            // gives up after 60 seconds.
            QVERIFY(QTest::qWaitFor([&] { return registry->property("loaded").toInt() >= 0; }, 60000));
            QCOMPARE(registry->property("loaded").toInt(), 1);
            longest.append(turns.worstMs());
        }
        std::sort(longest.begin(), longest.end());
        qInfo("discovery of a 7.6 MB pack at start: longest turn %.1f ms (median of 3 starts), worst %.1f ms",
              longest.at(1), longest.last());
    }

    void schemeSwitch()
    {
        QQmlEngine engine;
        auto root = create(engine, R"(
            import QtQuick
            import Kyrane.Core.Theme
            Item {
                function toggle() { Theme.scheme = Theme.dark ? "light" : "dark" }
                Repeater {
                    model: 1000
                    Rectangle {
                        color: Theme.button.primaryBackgroundEnabled
                        border.color: Theme.semantic.borderDefault
                    }
                }
            })");
        // Each pass is one toggle, so light and dark alternate, and each one re-evaluates 2,000
        // bindings, two per Rectangle. The scene has no window, so no rendering is counted.
        QBENCHMARK {
            QMetaObject::invokeMethod(root.get(), "toggle");
        }
    }

    void schemeSwitchMaterial()
    {
        QQmlEngine engine;
        // The theme is set on the root alone and reaches the 1,000 Rectangles by the inheritance
        // of Material's attached properties, so that spreading is part of the time.
        auto root = create(engine, R"(
            import QtQuick
            import QtQuick.Controls.Material
            Item {
                function toggle() {
                    Material.theme = Material.theme === Material.Dark ? Material.Light : Material.Dark
                }
                Repeater {
                    model: 1000
                    Rectangle {
                        color: Material.background
                        border.color: Material.frameColor
                    }
                }
            })");
        QBENCHMARK {
            QMetaObject::invokeMethod(root.get(), "toggle");
        }
    }
};

QTEST_MAIN(BenchTheme)
#include "bench_theme.moc"
