#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

// The longest turn of the event loop from its making on: a zero timer notes the
// time between its ticks, so one long turn shows as one long gap.
class LongestTurn
{
public:
    LongestTurn()
    {
        clock.start();
        m_tick.setInterval(0);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            m_worst = std::max(m_worst, now - m_last);
            m_last = now;
        });
        m_tick.start();
    }

    double worstMs() const { return m_worst / 1e6; }

    // Started with the watch: what the measured work's time is read from.
    QElapsedTimer clock;

private:
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};
