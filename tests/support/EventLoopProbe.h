#pragma once
// The longest pause of the GUI thread's event loop while the probe lives: a 5 ms timer notes
// the time between its turns. Create and read it on the GUI thread.
//
// MaxGapMs() is the pause as the user sees it, in wall time (what the benchmarks publish).
// MaxOwnGapMs() leaves out the time the thread stood ready while other threads or processes
// had the cores: that is, the time it ran or waited for something (a device, a lock, a
// file). A test asserts on the latter, since CI runs two test programs at once on two cores
// and the scheduler alone can hold a ready thread back for tens of milliseconds there; work
// or a blocking wait on the GUI thread still shows whole.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace testsupport {

// The calling thread's time spent ready but not running since it started, in ns; 0 where
// the system does not say (the own gap is then the wall gap). Linux keeps it as the second
// number of the thread's schedstat.
inline long long ThreadRunQueueWaitNs() {
#ifdef __linux__
  long long llRunNs = 0;
  long long llWaitNs = 0;
  if (std::FILE* pFile = std::fopen("/proc/thread-self/schedstat", "r")) {
    const int iRead = std::fscanf(pFile, "%lld %lld", &llRunNs, &llWaitNs);
    std::fclose(pFile);
    return iRead == 2 ? llWaitNs : 0;
  }
#endif
  return 0;
}

class CEventLoopProbe {
 public:
  CEventLoopProbe() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { OnTurn(); });
    m_llWaitNs = ThreadRunQueueWaitNs();
    m_clock.start();
    m_timer.start();
  }
  CEventLoopProbe(const CEventLoopProbe&) = delete;
  CEventLoopProbe& operator=(const CEventLoopProbe&) = delete;

  qint64 MaxGapMs() const { return m_iMaxGapMs; }
  qint64 MaxOwnGapMs() const { return m_iMaxOwnGapMs; }

 private:
  void OnTurn() {
    const qint64 iGapNs = m_clock.nsecsElapsed();
    m_clock.restart();
    const long long llWaitNs = ThreadRunQueueWaitNs();
    const long long llWaitedNs = llWaitNs - m_llWaitNs;
    m_llWaitNs = llWaitNs;
    m_iMaxGapMs = std::max<qint64>(m_iMaxGapMs, iGapNs / 1000000);
    m_iMaxOwnGapMs =
        std::max<qint64>(m_iMaxOwnGapMs, std::max<long long>(0, iGapNs - llWaitedNs) / 1000000);
  }

  QTimer m_timer;
  QElapsedTimer m_clock;
  long long m_llWaitNs = 0;
  qint64 m_iMaxGapMs = 0;
  qint64 m_iMaxOwnGapMs = 0;
};

}  // namespace testsupport
