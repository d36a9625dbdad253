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

} // namespace CreationTiming
