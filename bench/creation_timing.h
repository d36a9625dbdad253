#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "opening_timing.h"
#include <algorithm>
#include <memory>
#include <vector>

// Shared by the creation benchmarks: time `count` instances of a component, and
// summarise the rounds.
namespace CreationTiming {

// A component from QML text; a benchmark cannot go on without it.
inline std::unique_ptr<QQmlComponent> component(QQmlEngine &engine, const QByteArray &qml)
{
    auto result = std::make_unique<QQmlComponent>(&engine);
    result->setData(qml, QUrl(QStringLiteral("bench.qml")));
    if (!result->isReady())
        qFatal("%s", qPrintable(result->errorString()));
    return result;
}

// Nanoseconds to create `count` instances under `parent`, from a collected heap so
// that no round pays for the garbage of another.
inline qint64 createAll(QQmlEngine &engine, QQmlComponent &component, QQuickItem &parent, int count)
{
    engine.collectGarbage();
    std::vector<std::unique_ptr<QObject>> objects;
    objects.reserve(count);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        QObject *object = component.beginCreate(engine.rootContext());
        static_cast<QQuickItem *>(object)->setParentItem(&parent);
        component.completeCreate();
        objects.emplace_back(object);
    }
    return timer.nsecsElapsed();
}

// Rounds of a run: KYRANE_BENCH_ROUNDS, for a short run under callgrind, or the bench's own count.
inline int rounds(int fallback)
{
    const int asked = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS");
    return asked > 0 ? asked : fallback;
}

// Rows a row benchmark adds: KYRANE_BENCH_COUNT, for a short run under callgrind, or 2,000.
inline int rowCount()
{
    const int asked = qEnvironmentVariableIntValue("KYRANE_BENCH_COUNT");
    return asked > 0 ? asked : 2000;
}

// Milliseconds.
inline double median(QList<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2) / 1e6;
}

inline double best(const QList<qint64> &samples)
{
    return *std::min_element(samples.begin(), samples.end()) / 1e6;
}

// Nanoseconds for a host made without rows to take `rows` rows that a Repeater adds
// through the host's `rows` member, with the calls the host queued for that turn.
Q_NEVER_INLINE inline qint64 addRows(QQmlEngine &engine, QQmlComponent &component, QQuickItem &parent, int rows)
{
    engine.collectGarbage();
    QObject *object = component.beginCreate(engine.rootContext());
    static_cast<QQuickItem *>(object)->setParentItem(&parent);
    component.completeCreate();
    std::unique_ptr<QObject> owned(object);
    QCoreApplication::sendPostedEvents();
    QElapsedTimer timer;
    timer.start();
    object->setProperty("rows", rows);
    QCoreApplication::sendPostedEvents();
    return timer.nsecsElapsed();
}

// A host for `addOneRow`: `holder` holds rows a Repeater makes from a list model,
// `width` wide when above 0.
inline QByteArray listHost(const QByteArray &imports, const QByteArray &holder, const QByteArray &row, int width = 0)
{
    const QByteArray wide = width > 0 ? "width: " + QByteArray::number(width) + "; " : QByteArray();
    return "import QtQuick\n" + imports + "\nItem {\n" + wide + "\n"
           "function fill(count) { const rows = []; for (let i = 0; i < count; ++i) rows.push({}); list.append(rows) }\n"
           "function addOne() { list.append({}) }\n"
           "ListModel { id: list }\n"
           + holder + " { " + wide + "Repeater { model: list\n" + row + " } } }";
}

// The timed step of `addOneRow`, named apart for a profile
// (valgrind --tool=callgrind --toggle-collect='CreationTiming::appendOne*').
Q_NEVER_INLINE inline qint64 appendOne(QQuickWindow *window, QObject *host)
{
    return OpeningTiming::untilNextFrame(window, [host] {
        QMetaObject::invokeMethod(host, "addOne");
        QCoreApplication::sendPostedEvents();
    });
}

// Nanoseconds for a host whose Repeater made `rows` rows from a list model to take one
// more, until the window shows it laid out: what one row costs among many. The host
// appends to its model in `fill(count)` and `addOne()`; it stands in a window of its
// own, as a column lays its rows out only for a window's frame.
Q_NEVER_INLINE inline qint64 addOneRow(QQmlEngine &engine, QQmlComponent &component, QQuickItem &, int rows)
{
    static QQuickWindow *window = [] {
        auto *made = new QQuickWindow;
        made->resize(480, 640);
        made->show();
        if (!QTest::qWaitForWindowExposed(made))
            qFatal("the window did not show");
        return made;
    }();
    QObject *object = component.beginCreate(engine.rootContext());
    static_cast<QQuickItem *>(object)->setParentItem(window->contentItem());
    component.completeCreate();
    std::unique_ptr<QObject> owned(object);
    QMetaObject::invokeMethod(object, "fill", Q_ARG(QVariant, rows));
    OpeningTiming::untilNextFrame(window, [] { QCoreApplication::sendPostedEvents(); });
    engine.collectGarbage();
    return appendOne(window, object);
}

// Pairs of one of ours against its nearest Qt control, created in turns so a change in
// machine load touches both alike; round 0 warms the type caches and is not counted.
// KYRANE_BENCH_KIND=kyrane or basic creates only that kind, for a profile of
// instructions per instance. A pair times `count` instances (createAll) or, with
// addRows, `count` rows a Repeater adds to one host; one without a Qt control has no basic side.
struct Pair
{
    const char *name;
    std::unique_ptr<QQmlComponent> kyrane;
    std::unique_ptr<QQmlComponent> basic;
    QList<qint64> kyraneSamples;
    QList<qint64> basicSamples;
};

class Pairs
{
public:
    using Measure = qint64 (*)(QQmlEngine &, QQmlComponent &, QQuickItem &, int);

    explicit Pairs(QQmlEngine &engine, int count, Measure measure = createAll)
        : m_engine(engine), m_count(count), m_measure(measure) { }

    // KYRANE_BENCH_ONLY=text keeps only the pairs whose name holds it, for a profile of one.
    void add(const char *name, const QByteArray &kyrane, const QByteArray &basic = {})
    {
        const QByteArray only = qgetenv("KYRANE_BENCH_ONLY");
        if (!only.isEmpty() && !QByteArray(name).contains(only))
            return;
        m_pairs.push_back({ name, component(m_engine, kyrane),
                            basic.isEmpty() ? nullptr : component(m_engine, basic), {}, {} });
    }

    void run(int rounds)
    {
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        for (int round = 0; round <= rounds; ++round) {
            for (Pair &pair : m_pairs) {
                const qint64 kyrane = kind == "basic" ? 1 : m_measure(m_engine, *pair.kyrane, m_parent, m_count);
                const qint64 basic = kind == "kyrane" || !pair.basic ? 1 : m_measure(m_engine, *pair.basic, m_parent, m_count);
                if (round > 0) {
                    pair.kyraneSamples.append(kyrane);
                    pair.basicSamples.append(basic);
                }
            }
        }
    }

    // One line per pair: medians, bests and both ratios.
    void report(int index) const
    {
        const Pair &pair = m_pairs.at(index);
        const double kyrane = median(pair.kyraneSamples);
        const double basic = median(pair.basicSamples);
        qInfo("%s, %d each: median %.2f ms vs %.2f ms (bests %.2f vs %.2f); ratio of medians %.2f, of bests %.2f",
              pair.name, m_count, kyrane, basic, best(pair.kyraneSamples), best(pair.basicSamples),
              kyrane / basic, best(pair.kyraneSamples) / best(pair.basicSamples));
    }

    // One line per pair of rows: medians and bests, the ratio of medians, and the budget kept or not.
    void reportRows(int index, double budgetMs) const
    {
        const Pair &pair = m_pairs.at(index);
        const double kyrane = median(pair.kyraneSamples);
        const char *verdict = kyrane <= budgetMs ? "kept" : "EXCEEDED";
        if (!pair.basic) {
            qInfo("%s, %d rows: median %.1f ms (best %.1f); budget %.0f ms %s", pair.name, m_count, kyrane,
                  best(pair.kyraneSamples), budgetMs, verdict);
            return;
        }
        const double basic = median(pair.basicSamples);
        qInfo("%s, %d rows: median %.1f ms vs %.1f ms (bests %.1f vs %.1f); ratio of medians %.2f; budget %.0f ms %s",
              pair.name, m_count, kyrane, basic, best(pair.kyraneSamples), best(pair.basicSamples), kyrane / basic,
              budgetMs, verdict);
    }

    // One line per pair: medians and bests, the ratio of medians, and whether it stays within `most`.
    void reportRatio(int index, double most) const
    {
        const Pair &pair = m_pairs.at(index);
        const double kyrane = median(pair.kyraneSamples);
        const double basic = median(pair.basicSamples);
        qInfo("%s, %d rows: median %.2f ms vs %.2f ms (bests %.2f vs %.2f); ratio of medians %.2f; at most %.1f %s",
              pair.name, m_count, kyrane, basic, best(pair.kyraneSamples), best(pair.basicSamples), kyrane / basic,
              most, kyrane / basic <= most ? "kept" : "EXCEEDED");
    }

    int size() const { return int(m_pairs.size()); }

private:
    QQmlEngine &m_engine;
    const int m_count;
    const Measure m_measure;
    QQuickItem m_parent;
    std::vector<Pair> m_pairs;
};

} // namespace CreationTiming
