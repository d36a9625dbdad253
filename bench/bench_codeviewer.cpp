/*
 * Measures how fast a code panel tokenizes, marks up, shows and scrolls generated source text,
 * with a plain TextArea as the yardstick. The generators build QML or JavaScript of a fixed line
 * count, or one long minified line. Work without a window is timed by measure(), and showing text
 * goes through showInWindow(); both keep one Sample per run and reduce them with median().
 * Scrolling instead times single frames of one window, by wall time only. The QML engine is shared
 * by the tests, while each window is made anew. main() sets the environment before the application
 * object exists, since Qt reads it while starting.
 */
#include <QtTest>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <ctime>

// Colouring and showing a 5,000-line QML and JavaScript file: the tokenizer
// alone, the tokenizer with the rich text of every row, and the code panel shown
// in a window (capped height and full height), beside a read-only Qt Quick
// Controls TextArea holding the same text without colours.
//
// The machine may be shared: every figure is given as wall time and as the
// GUI thread's own CPU time, the median of several runs.

namespace {

// The generators, the tokenizer's line check and the lines/s figure in report() share this number,
// so texts passed to report() must have exactly this many lines.
constexpr int kLines = 5000;

// Counts only the calling thread. Time spent waiting or on other threads shows up in the wall
// figure but not here.
double threadCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Returns exactly `lines` lines with no newline at the end, because tokenize() compares the
// tokenizer's line count with kLines.
QString qmlFile(int lines)
{
    QStringList out{ "import QtQuick", "import QtQuick.Controls", "", "Item {", "    id: root" };
    // The first arg(i) fills each %1 in a row and the second fills %2: block 2 declares "count2: 6
    // + ...". A block adds six rows, so the loop usually overshoots the target.
    for (int i = 1; out.size() < lines - 1; ++i) {
        out << QString("    // Block %1: a comment with <b>markup</b> & entities").arg(i)
            << QString("    property int count%1: %2 + Math.max(1, 0x1F)").arg(i).arg(i * 3)
            << QString("    readonly property string label%1: qsTr(\"Item %1\") + ' of ' + root.count%1").arg(i)
            << QString("    Rectangle { id: box%1; width: 120.5; color: \"#ff8800\"; radius: 4 }").arg(i)
            << QString("    function update%1(value) { if (value > 3) { return root.count%1 * 2 } else return null }").arg(i)
            << QString("    onCount%1Changed: console.log(\"changed\", count%1, label%1)").arg(i);
    }
    // For 5,000 lines, 833 blocks after the 5 header rows give 5,003 rows. These are cut to 4,999
    // so that the closing brace becomes row 5,000.
    out = out.mid(0, lines - 1);
    out << "}";
    return out.join('\n');
}

QString jsFile(int lines)
{
    QStringList out;
    for (int i = 1; out.size() < lines; ++i) {
        out << QString("/* Block %1 of the generated file").arg(i)
            << QString("   spans two lines */ const value%1 = Number('%1') ?? 0;").arg(i)
            << QString("export async function load%1(url, options = {}) {").arg(i)
            << QString("    const response = await fetch(`${url}/items/%1`, { method: \"GET\", ...options }); // fetch").arg(i)
            << QString("    return response.ok && value%1 >= 1e3 ? response.json() : Promise.reject(new Error('x'));").arg(i)
            << "}";
    }
    // 834 blocks give 5,004 rows, cut to 5,000. The cut falls after the second row of the last
    // block, where its comment is already closed; another line count could leave it open.
    return out.mid(0, lines).join('\n');
}

// A script as a minifier leaves it: one line of `length` characters.
QString minifiedLine(int length)
{
    QString out;
    for (int i = 0; out.size() < length; ++i)
        out += QString("function f%1(a,b){return a.x%1===\"s%1\"?%2:b}var v%1=f%1(this,null);").arg(i).arg(i * 7);
    // The last statement usually runs past the limit, so the text may end in the middle of a
    // token.
    return out.left(length);
}

// Milliseconds for one run, or the two medians once median() has reduced a list.
struct Sample
{
    double wall;
    double cpu;
};

// Sorts twice, so the wall and CPU medians may come from different runs. The list must not be
// empty. With an odd count, such as 9, 5 or 3, the element at size / 2 is the true middle; an even
// count would give the upper of the two middle values.
Sample median(QList<Sample> samples)
{
    std::sort(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) { return a.wall < b.wall; });
    const Sample byWall = samples.at(samples.size() / 2);
    std::sort(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) { return a.cpu < b.cpu; });
    return { byWall.wall, samples.at(samples.size() / 2).cpu };
}

// `runs` must be at least 1, as median() reads an element. There is no warm-up run: the first one
// counts like the others, and the median damps its effect.
template<typename F>
Sample measure(int runs, F &&work)
{
    QList<Sample> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpu = threadCpuMs();
        timer.start();
        work();
        // Braced values are evaluated left to right, so the wall clock is read before the CPU
        // clock. Together with the start order above, this keeps the wall interval inside the CPU
        // one.
        samples.append({ timer.nsecsElapsed() / 1e6, threadCpuMs() - cpu });
    }
    return median(samples);
}

// The rate comes from CPU time and assumes kLines lines: 50 ms of CPU gives 100,000 lines/s.
void report(const char *what, const Sample &s)
{
    qInfo("%-44s wall %8.1f ms  cpu %8.1f ms  %9.0f lines/s (cpu)", what, s.wall, s.cpu,
          kLines / (s.cpu / 1000.0));
}

} // namespace

class BenchCodeViewer : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // Declared after the engine so that it is destroyed before it.
    std::unique_ptr<QObject> m_helper;

    // The caller owns the object. A scene that fails to compile or create ends the whole program
    // with the QML error, so callers don't test for null.
    std::unique_ptr<QObject> create(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        return object;
    }

    // Any language other than "qml" gets the JavaScript text.
    QString source(const QString &language) const
    {
        return language == "qml" ? qmlFile(kLines) : jsFile(kLines);
    }

    // Shows `code` in a fresh window and waits for the first rendered frame.
    QByteArray fullHeightPage(const QString &language) const
    {
        // The page's contentHeight follows the panel's height, so the Flickable scrolls and the
        // panel doesn't. The tests find both by objectName, and the window stays hidden until
        // show() is called.
        return QString(R"(
            import QtQuick
            import Kyrane.Core.CodeViewer
            Window {
                width: 800; height: 600
                Flickable {
                    objectName: "page"
                    anchors.fill: parent
                    contentHeight: panel.height
                    KyCodeScript { id: panel; objectName: "view"; language: "%1"; showLineNumbers: true }
                }
            })").arg(language).toUtf8();
    }

    // The root of `qml` must be a Window holding an object named "view". Each run makes a new
    // window, so the text always goes into an empty view.
    Sample showInWindow(const QByteArray &qml, const QString &code, int runs)
    {
        QList<Sample> samples;
        for (int i = 0; i < runs; ++i) {
            std::unique_ptr<QObject> root = create(qml);
            auto *window = qobject_cast<QQuickWindow *>(root.get());
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                qFatal("window not exposed");
            // Draws the empty scene first, which keeps window setup and the first frame out of the
            // timing.
            window->grabWindow();
            QObject *view = root->findChild<QObject *>("view");
            QElapsedTimer timer;
            const double cpu = threadCpuMs();
            timer.start();
            // The panel takes its text in `code`. A TextArea has no such property and gets it in
            // `text`, so one function times both.
            view->setProperty(view->property("code").isValid() ? "code" : "text", code);
            // Renders the scene before returning, so the timing ends with the text drawn. It also
            // includes copying the picture back, on both sides of a comparison.
            window->grabWindow();
            samples.append({ timer.nsecsElapsed() / 1e6, threadCpuMs() - cpu });
        }
        return median(samples);
    }

private slots:
    // Qt Test calls this once before the tests. The import path must be added before the helper is
    // created, because the helper imports a Kyrane module.
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_helper = create(R"(
            import QtQuick
            import Kyrane.Core.CodeViewer
            QtObject {
                function tokenize(code, language) {
                    return Tokenizer.tokenize(code, language).length
                }
            })");
    }

    // Qt Test runs the test of the same name once per row. The other _data functions call this
    // one, so a row added here reaches those tests too.
    void tokenize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("qml") << "qml";
        QTest::newRow("js") << "js";
    }

    void tokenize()
    {
        QFETCH(QString, language);
        const QString code = source(language);
        QVariant lines;
        const Sample s = measure(9, [&] {
            QMetaObject::invokeMethod(m_helper.get(), "tokenize", Q_RETURN_ARG(QVariant, lines),
                                      Q_ARG(QVariant, code), Q_ARG(QVariant, language));
        });
        // Also catches a failed call: `lines` would stay invalid and convert to 0.
        QCOMPARE(lines.toInt(), kLines);
        report(qPrintable(language + " tokenize"), s);
    }

    void tokenizeAndMarkup_data() { tokenize_data(); }

    void tokenizeAndMarkup()
    {
        QFETCH(QString, language);
        const QString code = source(language);
        // The helper is a panel itself because markupAll() calls the panel's own markup(). It is
        // never put in a window, so no drawing is timed.
        const auto helper = create(R"(
            import QtQuick
            import Kyrane.Core.CodeViewer
            KyCodeScript {
                function markupAll(code, language) {
                    const lines = Tokenizer.tokenize(code, language)
                    let size = 0
                    for (let i = 0; i < lines.length; ++i)
                        size += markup(lines[i]).length
                    return size
                }
            })");
        QVariant size;
        const Sample s = measure(9, [&] {
            QMetaObject::invokeMethod(helper.get(), "markupAll", Q_RETURN_ARG(QVariant, size),
                                      Q_ARG(QVariant, code), Q_ARG(QVariant, language));
        });
        // The rich text must be longer than the source, which a failed call, giving 0, could not
        // satisfy.
        QVERIFY(size.toInt() > code.size());
        report(qPrintable(language + " tokenize + markup of every line"), s);
    }

    // The panel in a 800 x 600 window with its height capped at the window.
    void showCapped_data() { tokenize_data(); }

    void showCapped()
    {
        QFETCH(QString, language);
        const QByteArray qml = QString(R"(
            import QtQuick
            import Kyrane.Core.CodeViewer
            Window {
                width: 800; height: 600
                KyCodeScript { objectName: "view"; language: "%1"; showLineNumbers: true; scriptHeight: 600 }
            })").arg(language).toUtf8();
        report(qPrintable(language + " panel shown, height capped"), showInWindow(qml, source(language), 5));
    }

    // The panel as tall as its content inside a page, as documentation places it:
    // only the rows the window shows are made.
    void showFullHeight_data() { tokenize_data(); }

    void showFullHeight()
    {
        QFETCH(QString, language);
        report(qPrintable(language + " panel shown, full height"), showInWindow(fullHeightPage(language), source(language), 3));
    }

    // The page scrolled from top to bottom in 100 steps, a frame drawn after each:
    // the worst frame is what a reader feels.
    void scrollFullHeight_data() { tokenize_data(); }

    void scrollFullHeight()
    {
        QFETCH(QString, language);
        std::unique_ptr<QObject> root = create(fullHeightPage(language));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        root->findChild<QObject *>("view")->setProperty("code", source(language));
        // Draws the text before the loop, so the first step doesn't pay for the initial fill. The
        // content height is read only afterwards, since it depends on the text.
        window->grabWindow();
        QObject *page = root->findChild<QObject *>("page");
        const double range = page->property("contentHeight").toDouble() - page->property("height").toDouble();
        QList<double> frames;
        for (int step = 1; step <= 100; ++step) {
            QElapsedTimer timer;
            timer.start();
            // Step 100 lands exactly on the end of the range. With 100,600 px of content in a 600
            // px page, each step would move 1,000 px, well over a screen.
            page->setProperty("contentY", range * step / 100);
            window->grabWindow();
            frames.append(timer.nsecsElapsed() / 1e6);
        }
        std::sort(frames.begin(), frames.end());
        qInfo("%-44s worst %6.1f ms  median %6.1f ms  (100 steps of %.0f px)",
              qPrintable(language + " full-height page scrolled"), frames.last(), frames.at(50), range / 100);
    }

    // One line of minified script, 100 KB, in the panel capped at the window and in
    // a read-only TextArea (plain, no colours), in one run: the ratio is the claim.
    void showMinifiedLine()
    {
        const QString code = minifiedLine(100000);
        const Sample panel = showInWindow(R"(
            import QtQuick
            import Kyrane.Core.CodeViewer
            Window {
                width: 800; height: 600
                KyCodeScript { objectName: "view"; language: "js"; scriptHeight: 600 }
            })", code, 5);
        const Sample area = showInWindow(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            Window {
                width: 800; height: 600
                ScrollView {
                    anchors.fill: parent
                    TextArea { objectName: "view"; readOnly: true; font.family: "Roboto Mono"; font.pixelSize: 13 }
                }
            })", code, 5);
        // Printed directly because report() would work out its rate for 5,000 lines, and this text
        // has one.
        qInfo("%-44s wall %8.1f ms  cpu %8.1f ms", "js minified line of 100 KB, panel", panel.wall, panel.cpu);
        qInfo("%-44s wall %8.1f ms  cpu %8.1f ms", "js minified line of 100 KB, Controls TextArea", area.wall,
              area.cpu);
        // Below 1 the panel is faster: 50 ms against 100 ms prints 0.50.
        qInfo("%-44s %.2f (wall)  %.2f (cpu)", "panel / TextArea", panel.wall / area.wall, panel.cpu / area.cpu);
    }

    // Nearest Qt Quick Controls equivalent: plain text, no colours, no rows.
    void textAreaBaseline_data() { tokenize_data(); }

    void textAreaBaseline()
    {
        QFETCH(QString, language);
        const QByteArray qml = R"(
            import QtQuick
            import QtQuick.Controls.Basic
            Window {
                width: 800; height: 600
                ScrollView {
                    anchors.fill: parent
                    TextArea { objectName: "view"; readOnly: true; font.family: "Roboto Mono"; font.pixelSize: 13 }
                }
            })";
        report(qPrintable(language + " Controls TextArea shown (plain)"), showInWindow(qml, source(language), 5));
    }
};

int main(int argc, char **argv)
{
    // The figures are for the software renderer off screen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A renderer chosen through either variable is left alone; software is only the default.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // As in the gallery: the icon registry reads icon-pack files found in its folders.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    QGuiApplication app(argc, argv);
    // Created after the application and so destroyed before it, along with the QML engine it
    // holds.
    BenchCodeViewer bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_codeviewer.moc"
