/*
 * Builds a header and a tab bar from generated QML, times creating each one and shrinking it, and
 * compares the medians. The two sides alternate within each round, so they share one engine and
 * similar conditions. initTestCase does all the measuring and fills four sample lists; ratio just
 * reads them, so it depends on Qt Test running initTestCase first. KYRANE_BENCH_KIND set to
 * "basic" or "kyrane" limits the run to one side, and ratio then prints nothing.
 */
#include <QtTest>
#include "creation_timing.h"
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

// A header with 12 tab headers, created and then narrowed from 1,200 to 300 px in 10 px
// steps (each step fits the strip again), beside a Basic TabBar of 12 TabButtons created
// and resized the same way, in one engine and one run.
class BenchGlobalHeader : public QObject
{
    Q_OBJECT

    static constexpr int tabs = 12;
    static constexpr int widest = 1200;
    static constexpr int narrowest = 300;
    static constexpr int stepWidth = 10;
    // Counts both ends: (1200 - 300) / 10 + 1 = 91 widths, the same number the loop in once()
    // assigns.
    static constexpr int steps = (widest - narrowest) / stepWidth + 1;
    const int rounds = CreationTiming::rounds(31);

    QQmlEngine m_engine;
    QQuickItem m_parent;
    std::unique_ptr<QQmlComponent> m_header;
    std::unique_ptr<QQmlComponent> m_bar;
    // Nanoseconds, one entry per counted round in each of the four lists.
    QList<qint64> m_headerCreate;
    QList<qint64> m_barCreate;
    QList<qint64> m_headerSweep;
    QList<qint64> m_barSweep;

    static QByteArray source(bool header)
    {
        // The width 1200 in both texts repeats `widest`; change them together, or the sweep starts
        // with a jump.
        QByteArray qml = header
            ? "import QtQuick\nimport Kyrane.Core.GlobalHeader\nKyGlobalHeader { width: 1200; title: \"Console\"\n tabs: [\n"
            : "import QtQuick\nimport QtQuick.Controls.Basic\nTabBar { width: 1200\n";
        for (int i = 0; i < tabs; ++i) {
            const QByteArray number = QByteArray::number(i);
            // KyTabs are entries of a list literal and need commas between them; TabButtons are
            // child objects and need none.
            qml += header ? "  KyTab { tabkey: \"t" + number + "\"; text: \"Section " + number + "\" }"
                            + (i + 1 < tabs ? ",\n" : "\n")
                          : "  TabButton { text: \"Section " + number + "\" }\n";
        }
        qml += header ? " ]\n}\n" : "}\n";
        return qml;
    }

    // Creation (with the turn of deferred work it queues) and the sweep, in nanoseconds.
    void once(QQmlComponent &component, QList<qint64> &create, QList<qint64> &sweep, int *folded)
    {
        // Collected before the clock starts, so garbage from the previous round is less likely to
        // be charged to this one.
        m_engine.collectGarbage();
        QElapsedTimer timer;
        timer.start();
        // Creation is split so that the item has its parent before completion runs. The cast below
        // is unchecked: both sources must have a QQuickItem root.
        QObject *object = component.beginCreate(m_engine.rootContext());
        auto *item = static_cast<QQuickItem *>(object);
        item->setParentItem(&m_parent);
        component.completeCreate();
        QCoreApplication::processEvents();
        create.append(timer.nsecsElapsed());
        timer.restart();
        // No events are processed between steps, so the sweep times only what setWidth does
        // synchronously.
        for (int width = widest; width >= narrowest; width -= stepWidth)
            item->setWidth(width);
        sweep.append(timer.nsecsElapsed());
        // Read after the sweep's sample is stored, so the property access is not timed.
        if (folded)
            *folded = item->property("overflowTabs").toList().size();
        // Deleting and then flushing deferred deletions keeps this round's teardown out of the
        // next round's figures.
        delete object;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_header = CreationTiming::component(m_engine, source(true));
        m_bar = CreationTiming::component(m_engine, source(false));
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        QList<qint64> warm;
        int folded = 0;
        for (int round = 0; round <= rounds; ++round) {
            // Round 0 warms the type caches and is not counted.
            if (kind != "basic")
                once(*m_header, round > 0 ? m_headerCreate : warm, round > 0 ? m_headerSweep : warm, &folded);
            if (kind != "kyrane")
                once(*m_bar, round > 0 ? m_barCreate : warm, round > 0 ? m_barSweep : warm, nullptr);
        }
        // At 300 px most of the twelve headers have folded: the sweep did its work.
        if (kind != "basic")
            QVERIFY(folded > 0 && folded < tabs);
    }

    void ratio()
    {
        if (m_headerCreate.isEmpty() || m_barCreate.isEmpty())
            return;
        const double header = CreationTiming::median(m_headerCreate);
        const double bar = CreationTiming::median(m_barCreate);
        // A sweep sample covers all widths, so dividing by `steps` gives the time per width.
        const double headerFit = CreationTiming::median(m_headerSweep) / steps;
        const double barFit = CreationTiming::median(m_barSweep) / steps;
        qInfo("KyGlobalHeader vs TabBar, %d tabs, created: median %.3f ms vs %.3f ms (bests %.3f vs %.3f); "
              "ratio of medians %.2f",
              tabs, header, bar, CreationTiming::best(m_headerCreate), CreationTiming::best(m_barCreate), header / bar);
        qInfo("each of %d re-fits from %d to %d px: median %.4f ms vs %.4f ms; ratio of medians %.2f",
              steps, widest, narrowest, headerFit, barFit, headerFit / barFit);
    }
};

QTEST_MAIN(BenchGlobalHeader)
#include "bench_globalheader.moc"
