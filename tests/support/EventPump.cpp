#include "EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace simtest {

bool PumpUntil(const std::function<bool()>& fnCondition, int iTimeoutMs) {
  QElapsedTimer timer;
  timer.start();
  // The thread sleeps until an event comes; the tick wakes it to test the condition again
  // when what it waits for sends no event (a worker's counter). Spinning instead took a
  // whole core from the workers and the simulator of every test that waited.
  QTimer tick;
  tick.start(5);
  while (!fnCondition()) {
    if (timer.elapsed() > iTimeoutMs) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Then what that event set going (a zero timer's flush, say), as a window's loop would
    // have done before the condition is looked at.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace simtest
