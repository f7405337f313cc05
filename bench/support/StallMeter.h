#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest gap between two turns of the event loop while it lives (the
// GUI thread's freeze), and how many gaps passed a threshold.
class StallMeter : public QObject
{
public:
    explicit StallMeter(qint64 thresholdMs = 100) : m_thresholdMs(thresholdMs)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        const qint64 gap = now - m_last;
        m_longest = std::max(m_longest, gap);
        if (gap > m_thresholdMs)
            ++m_over;
        m_last = now;
    }
    qint64 longest() { tick(); return m_longest; }
    // Gaps longer than the threshold so far.
    int overThreshold() { tick(); return m_over; }
    void restart()
    {
        m_last = m_clock.elapsed();
        m_longest = 0;
        m_over = 0;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_thresholdMs;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_over = 0;
};
