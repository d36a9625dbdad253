/*
 * Measures how long a KyFlex and a Flow take to be built at 800 wide and laid out again at 600.
 * initTestCase compiles both components, runs them in turns through once and keeps the times in
 * two sample lists. ratio only summarises those lists, so it depends on initTestCase having filled
 * them.
 */
#include <QtTest>
#include "creation_timing.h"
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

// A KyFlex of 200 boxes of 48 x 48, created and laid out again after a width change, beside a
// Flow of the same boxes with the same gaps and padding, in one engine and one run.
class BenchFlex : public QObject
{
    Q_OBJECT

    static constexpr int count = 200;
    const int rounds = CreationTiming::rounds(31);

    QQmlEngine m_engine;
    QQuickItem m_parent;
    std::unique_ptr<QQmlComponent> m_flex;
    std::unique_ptr<QQmlComponent> m_flow;
    QList<qint64> m_flexSamples;
    QList<qint64> m_flowSamples;

    // The last box's position after the relayout shows the work was done, not skipped.
    static QPointF lastBox(QQuickItem *container)
    {
        const QList<QQuickItem *> boxes = container->childItems().constLast()->childItems().isEmpty()
            ? container->childItems()
            : container->childItems().constLast()->childItems();
        return boxes.constLast()->position();
    }

    qint64 once(QQmlComponent &component, bool flex, QPointF *last)
    {
        // Collected before the clock starts, so garbage left by the previous sample is not charged
        // to this one.
        m_engine.collectGarbage();
        QElapsedTimer timer;
        timer.start();
        QObject *object = component.beginCreate(m_engine.rootContext());
        auto *container = static_cast<QQuickItem *>(object);
        container->setParentItem(&m_parent);
        component.completeCreate();
        // m_parent is in no window, so no polish pass would lay the Flow out; it is forced here at
        // 800, 12 boxes to a row, and again below at 600, 9 to a row.
        if (!flex)
            QMetaObject::invokeMethod(container, "forceLayout");
        container->setWidth(600);
        if (flex)
            QCoreApplication::processEvents();
        else
            QMetaObject::invokeMethod(container, "forceLayout");
        const qint64 elapsed = timer.nsecsElapsed();
        *last = lastBox(container);
        // The time is already taken, so teardown is not counted; flushing deferred deletions keeps
        // them out of the next sample.
        delete object;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return elapsed;
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_flex = CreationTiming::component(m_engine,
            "import QtQuick\nimport Kyrane.Core.Flex\n"
            "KyFlex { width: 800; wrap: \"wrap\"\n"
            "    Repeater { model: 200; Rectangle { width: 48; height: 48 } } }");
        m_flow = CreationTiming::component(m_engine,
            "import QtQuick\n"
            "Flow { width: 800; spacing: 16; padding: 16\n"
            "    Repeater { model: 200; Rectangle { width: 48; height: 48 } } }");
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        QPointF flexLast;
        QPointF flowLast;
        // Round 0 is a warm-up whose times are dropped, so 31 rounds mean 32 passes.
        for (int round = 0; round <= rounds; ++round) {
            // A skipped side records 1 instead of 0, which keeps the division in ratio defined;
            // the printed ratio then says nothing about the pair.
            const qint64 flex = kind == "basic" ? 1 : once(*m_flex, true, &flexLast);
            const qint64 flow = kind == "kyrane" ? 1 : once(*m_flow, false, &flowLast);
            if (round > 0) {
                m_flexSamples.append(flex);
                m_flowSamples.append(flow);
            }
        }
        // A skipped side leaves its point at (0, 0), so the positions are compared only when the
        // variable is empty or unset.
        if (kind.isEmpty())
            QCOMPARE(flexLast, flowLast);
    }

    void ratio()
    {
        const double flex = CreationTiming::median(m_flexSamples);
        const double flow = CreationTiming::median(m_flowSamples);
        qInfo("KyFlex vs Flow, %d boxes, created and relaid at a new width: median %.2f ms vs %.2f ms "
              "(bests %.2f vs %.2f); ratio of medians %.2f, of bests %.2f",
              count, flex, flow, CreationTiming::best(m_flexSamples), CreationTiming::best(m_flowSamples),
              flex / flow, CreationTiming::best(m_flexSamples) / CreationTiming::best(m_flowSamples));
    }
};

QTEST_MAIN(BenchFlex)
#include "bench_flex.moc"
