#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <unistd.h>
#include <algorithm>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>
#include <vector>

// Shared by the first-opening benchmarks.
namespace OpeningTiming {

// The module tree the bench loads: this build's, or KYRANE_BENCH_QML_DIR, so that
// one bench binary can time runs that alternate another build's modules and these.
inline QString qmlDir()
{
    return qEnvironmentVariable("KYRANE_BENCH_QML_DIR", QStringLiteral(KYRANE_QML_DIR));
}

// The theme's font files, added to the process once. Our theme adds them before
// any window, which reads the process's font database; a Basic host gets the
// same, so that both sides draw their parts' texts in the same family and each
// loads its first font engines in its own timed call, not the font database.
inline void addThemeFonts()
{
    static const bool added = [] {
        const QDir folder(QStringLiteral(KYRANE_FONT_DIR));
        for (const QString &file : folder.entryList({ QStringLiteral("*.ttf") }, QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(file));
        return true;
    }();
    Q_UNUSED(added);
}

// Creates the window a scene declares and waits until it shows; a scene of
// Basic controls alone first gets the theme's fonts, which ours adds itself.
inline std::unique_ptr<QObject> showScene(QQmlEngine &engine, const QByteArray &qml)
{
    if (!qml.contains("import Kyrane."))
        addThemeFonts();
    engine.addImportPath(qmlDir());
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> root(component.create());
    if (!root)
        qFatal("%s", qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("the window did not show");
    return root;
}

// The middle one of a run's times.
inline qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A window of `count` small anchors in rows of ten, each holding `popup`, which
// adds itself to the window's `popups` list: the scene of the popup benchmarks.
struct AnchorGrid
{
    int width = 800;
    int height = 600;
    int top = 60;
    int step = 78; // from one anchor to the next in a row
};

inline QByteArray anchorGrid(const QByteArray &imports, const QByteArray &popup, int count, const AnchorGrid &grid = {})
{
    const QByteArray n = QByteArray::number(count);
    return imports + R"(
        Window {
            property list<QtObject> popups
            width: )" + QByteArray::number(grid.width) + "; height: " + QByteArray::number(grid.height) + R"(; visible: true
            Repeater {
                model: )" + n + R"(
                Rectangle {
                    property bool hovered: false
                    x: 10 + (index % 10) * )" + QByteArray::number(grid.step) + "; y: " + QByteArray::number(grid.top)
            + R"( + Math.floor(index / 10) * 26
                    width: )" + QByteArray::number(grid.step - 8) + R"(; height: 20
                    )" + popup + R"(
                }
            }
        })";
}

// Shows the window a fresh scene declares, then opens and closes each object of its
// list property `list` once, returning the time of each opening call in nanoseconds.
// `open(object)` opens one; its `shown` property must then be true. With `again`,
// each is first opened and closed once untimed, and the second opening is timed.
template <typename Open>
QList<qint64> openings(const QByteArray &qml, const char *list, const char *shown, const char *close, Open open,
                       bool again = false)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> root = showScene(engine, qml);
    QQmlListReference objects(root.get(), list);
    for (qsizetype i = 0; again && i < objects.count(); ++i) {
        open(objects.at(i));
        QMetaObject::invokeMethod(objects.at(i), close);
    }
    // A collection falling inside a timed call would swamp it.
    engine.collectGarbage();

    QList<qint64> times;
    for (qsizetype i = 0; i < objects.count(); ++i) {
        QObject *object = objects.at(i);
        QElapsedTimer timer;
        timer.start();
        open(object);
        times.append(timer.nsecsElapsed());
        if (!object->property(shown).toBool())
            qFatal("%s did not open", list);
        QMetaObject::invokeMethod(object, close);
    }
    return times;
}

// Creation and first opening together, as a page makes a part and a click then
// opens it: the part's own parts count whether it makes them with itself or on
// its first opening. A fresh engine shows `window` (a Window holding an item
// named "host", with the imports the part needs), then makes `count` parts in the
// host one by one, each timed from its creation to the end of `open(part)`, after
// which its `shown` property must be true; `close` closes it again untimed. The
// part's document is compiled before the first one is made: with `compileTimed`
// (the first part in a fresh engine) inside its timing, so that the types it
// reads are loaded there, as ours load theirs on first need.
struct Made
{
    qint64 total = 0;   // creation and opening, nanoseconds
    qint64 opening = 0; // the opening call alone
};

// One part made in `host` and opened: the timed call alone, apart so that callgrind
// can count it: valgrind --tool=callgrind --toggle-collect='OpeningTiming::makeAndOpen*'
Q_NEVER_INLINE inline QObject *makeAndOpen(QQmlEngine &engine, std::unique_ptr<QQmlComponent> &component,
                                           const QByteArray &part, QQuickItem *host, void (*open)(QObject *),
                                           Made &made)
{
    QElapsedTimer timer;
    timer.start();
    if (!component) {
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(part, QUrl());
        if (!component->isReady())
            qFatal("%s", qPrintable(component->errorString()));
    }
    QObject *object = component->beginCreate(engine.rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        qFatal("the part is no item");
    item->setParentItem(host);
    component->completeCreate();
    const qint64 creation = timer.nsecsElapsed();
    open(object);
    made.total = timer.nsecsElapsed();
    made.opening = made.total - creation;
    return object;
}

inline QList<Made> createAndOpen(const QByteArray &window, const QByteArray &part, const char *shown,
                                 const char *close, void (*open)(QObject *), int count = 1, bool compileTimed = true)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> root = showScene(engine, window);
    auto *host = root->findChild<QQuickItem *>(QStringLiteral("host"));
    if (!host)
        qFatal("the scene has no host");
    std::unique_ptr<QQmlComponent> component;
    if (!compileTimed) {
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(part, QUrl());
        if (!component->isReady())
            qFatal("%s", qPrintable(component->errorString()));
    }
    engine.collectGarbage();

    QList<Made> times;
    std::vector<std::unique_ptr<QObject>> parts;
    for (int i = 0; i < count; ++i) {
        Made made;
        QObject *object = makeAndOpen(engine, component, part, host, open, made);
        times.append(made);
        parts.emplace_back(object);
        if (!object->property(shown).toBool())
            qFatal("the part did not open");
        QMetaObject::invokeMethod(object, close);
    }
    return times;
}

// The window a part is made in for its creation and first opening: an
// ApplicationWindow, as applications host both sides, so that either finds
// Qt Quick Controls loaded; `host` places the item named "host". With `theme`,
// ours is read with it, as our applications read it before their first window;
// without, the Basic controls take the theme's font family (addThemeFonts).
inline QByteArray hostWindow(const QByteArray &imports, int width, int height, const QByteArray &host, bool theme)
{
    return "import QtQuick.Controls.Basic as HostControls\n" + imports + R"(
        HostControls.ApplicationWindow {
            width: )" + QByteArray::number(width) + "; height: " + QByteArray::number(height) + R"(; visible: true
            )" + (theme ? "color: Theme.semantic.backgroundDefault" : "font.family: \"Roboto\"") + R"(
            Item { objectName: "host"; )" + host + R"( }
        })";
}

// Cold runs in fresh processes: an application's first opening is the first in
// its process, which pays for what a second engine of the same process finds made
// (plug-ins, fonts, the types' shared data). The bench starts itself again with
// KYRANE_BENCH_CHILD set to a case's name; its initTestCase() sees childCase(),
// measures that case once, and ends the child through childReport().
inline QByteArray childCase()
{
    return qgetenv("KYRANE_BENCH_CHILD");
}

[[noreturn]] inline void childReport(const QList<qint64> &figures)
{
    QByteArray line("KYRANE_BENCH_CHILD");
    for (qint64 figure : figures)
        line += ' ' + QByteArray::number(figure);
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
    ::_exit(0);
}

// The figures one fresh process of this bench reports for `name`.
inline QList<qint64> inFreshProcess(const QByteArray &name)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KYRANE_BENCH_CHILD"), QString::fromLatin1(name));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        qFatal("the child run of %s failed: %s", name.constData(), child.readAllStandardError().constData());
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("KYRANE_BENCH_CHILD"))
            continue;
        QList<qint64> figures;
        for (const QByteArray &field : line.split(' ').mid(1))
            figures.append(field.toLongLong());
        return figures;
    }
    qFatal("the child run of %s reported nothing", name.constData());
}

// One side of a first-opening pair. `host` is a Window holding an item named
// "host", where `part` is made for the creation and first opening; `scene(count)`
// is a Window whose list property `list` holds the `count` it made with itself,
// for the opening alone. All open through `open`, close through `close` and tell `shown`.
struct Side
{
    QByteArray host;
    QByteArray part;
    QByteArray (*scene)(int count);
    const char *list;
    void (*open)(QObject *);
    const char *close;
    const char *shown;
};

// Pairs of ours and Qt's nearest, each side timed from its creation to the end of
// its first opening (the part's document compiled in the timing, so that the types
// it reads load there, as ours load theirs on first need), and its first opening
// alone in a scene made and shown first. Cold: every case in its own fresh process,
// the cases taking turns run after run; warm: `count` of each in one engine. Medians.
class FirstOpenings
{
public:
    void add(const char *ours, const Side &kyrane, const char *theirs, const Side &basic)
    {
        m_pairs.append({ ours, theirs, kyrane, basic });
    }

    // In a child, measures the one case it was started for and ends it; else nothing.
    void runChild() const
    {
        const QList<QByteArray> words = childCase().split(' ');
        if (words.size() != 3)
            return;
        const Pair &pair = m_pairs.at(words.at(0).toInt());
        const Side &side = words.at(2) == "kyrane" ? pair.kyrane : pair.basic;
        childReport(words.at(1) == "creation" ? creationAndOpening(side, 1) : openingAlone(side, 1));
    }

    void cold(int runs) const
    {
        for (qsizetype index = 0; index < m_pairs.size(); ++index) {
            QMap<QByteArray, QList<qint64>> figures;
            for (int run = 0; run < runs; ++run) {
                for (const char *kind : { "creation kyrane", "creation basic", "opening kyrane", "opening basic" })
                    figures[kind] += inFreshProcess(QByteArray::number(index) + ' ' + kind);
            }
            report("cold", m_pairs.at(index), figures);
        }
    }

    void warm(int count) const
    {
        for (const Pair &pair : m_pairs) {
            QMap<QByteArray, QList<qint64>> figures;
            figures["creation kyrane"] = creationAndOpening(pair.kyrane, count);
            figures["creation basic"] = creationAndOpening(pair.basic, count);
            figures["opening kyrane"] = openingAlone(pair.kyrane, count);
            figures["opening basic"] = openingAlone(pair.basic, count);
            report("warm", pair, figures);
        }
    }

private:
    struct Pair
    {
        const char *ours;
        const char *theirs;
        Side kyrane;
        Side basic;
    };

    // Each part's total and opening call, in turn.
    static QList<qint64> creationAndOpening(const Side &side, int count)
    {
        QList<qint64> figures;
        for (const Made &made : createAndOpen(side.host, side.part, side.shown, side.close, side.open, count,
                                              count == 1))
            figures << made.total << made.opening;
        return figures;
    }

    static QList<qint64> openingAlone(const Side &side, int count)
    {
        return openings(side.scene(count), side.list, side.shown, side.close, side.open);
    }

    static qint64 medianOf(const QList<qint64> &figures, int from, int step)
    {
        QList<qint64> picked;
        for (qsizetype i = from; i < figures.size(); i += step)
            picked.append(figures.at(i));
        return median(picked);
    }

    static void report(const char *what, const Pair &pair, const QMap<QByteArray, QList<qint64>> &figures)
    {
        const qint64 ours = medianOf(figures.value("creation kyrane"), 0, 2);
        const qint64 theirs = medianOf(figures.value("creation basic"), 0, 2);
        qInfo("%s creation and first opening: %s median %.3f ms (the opening call %.3f ms) vs %s %.3f ms "
              "(%.3f ms); ratio %.2f",
              what, pair.ours, ours / 1e6, medianOf(figures.value("creation kyrane"), 1, 2) / 1e6, pair.theirs,
              theirs / 1e6, medianOf(figures.value("creation basic"), 1, 2) / 1e6, double(ours) / double(theirs));
        qInfo("%s first opening alone, made and shown before: %s median %.3f ms (frame budget 16 ms); %s, "
              "its parts made with it, %.3f ms",
              what, pair.ours, median(figures.value("opening kyrane")) / 1e6, pair.theirs,
              median(figures.value("opening basic")) / 1e6);
    }

    QList<Pair> m_pairs;
};

// Resident memory of this process in bytes; 0 where /proc is missing.
inline long residentBytes()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Runs `work` and waits for the window's next frame; nanoseconds.
template<typename Work>
inline qint64 untilNextFrame(QQuickWindow *window, Work work)
{
    QEventLoop loop;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    work();
    window->update();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 elapsed = timer.nsecsElapsed();
    QObject::disconnect(connection);
    return elapsed;
}

} // namespace OpeningTiming
