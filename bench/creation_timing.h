#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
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

// Pairs of one of ours against its nearest Qt control, created in turns so a change in
// machine load touches both alike; round 0 warms the type caches and is not counted.
// KYRANE_BENCH_KIND=kyrane or basic creates only that kind, for a profile of
// instructions per instance.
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
    explicit Pairs(QQmlEngine &engine, int count) : m_engine(engine), m_count(count) { }

    // KYRANE_BENCH_ONLY=text keeps only the pairs whose name holds it, for a profile of one.
    void add(const char *name, const QByteArray &kyrane, const QByteArray &basic)
    {
        const QByteArray only = qgetenv("KYRANE_BENCH_ONLY");
        if (!only.isEmpty() && !QByteArray(name).contains(only))
            return;
        m_pairs.push_back({ name, component(m_engine, kyrane), component(m_engine, basic), {}, {} });
    }

    void run(int rounds)
    {
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        for (int round = 0; round <= rounds; ++round) {
            for (Pair &pair : m_pairs) {
                const qint64 kyrane = kind == "basic" ? 1 : createAll(m_engine, *pair.kyrane, m_parent, m_count);
                const qint64 basic = kind == "kyrane" ? 1 : createAll(m_engine, *pair.basic, m_parent, m_count);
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

    int size() const { return int(m_pairs.size()); }

private:
    QQmlEngine &m_engine;
    const int m_count;
    QQuickItem m_parent;
    std::vector<Pair> m_pairs;
};

} // namespace CreationTiming
