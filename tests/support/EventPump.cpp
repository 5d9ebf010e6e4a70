#include "EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace simtest {

bool PumpUntil(const std::function<bool()>& fnCondition, int iTimeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!fnCondition()) {
    if (timer.elapsed() > iTimeoutMs) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace simtest
