/*
 * Pumps the GUI thread's events one turn at a time until the condition holds or the limit passes,
 * and answers the longest turn in milliseconds.
 */
#include "TurnTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

namespace benchsupport {

double PumpTimingTurns(const std::function<bool()>& fnDone, int iLimitMs) {
  // Stays 0 when |fnDone| already holds before the first turn.
  double dMaxMs = 0;
  QElapsedTimer whole;
  whole.start();
  while (!fnDone() && whole.elapsed() < iLimitMs) {
    QElapsedTimer turn;
    turn.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    dMaxMs = std::max(dMaxMs, static_cast<double>(turn.nsecsElapsed()) / 1e6);
  }
  return dMaxMs;
}

}  // namespace benchsupport
