#pragma once
// The longest pause of the GUI thread's event loop while the probe lives: a 5 ms timer notes
// the time between its turns. Create and read it on the GUI thread.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace testsupport {

class CEventLoopProbe {
 public:
  CEventLoopProbe() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout,
                     [this] { m_iMaxGapMs = std::max<qint64>(m_iMaxGapMs, m_clock.restart()); });
    m_clock.start();
    m_timer.start();
  }
  CEventLoopProbe(const CEventLoopProbe&) = delete;
  CEventLoopProbe& operator=(const CEventLoopProbe&) = delete;

  qint64 MaxGapMs() const { return m_iMaxGapMs; }

 private:
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_iMaxGapMs = 0;
};

}  // namespace testsupport
