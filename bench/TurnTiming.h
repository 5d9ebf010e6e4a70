#pragma once
// The GUI thread's event-loop turns timed while a benchmark waits for work that reports back
// to it. GUI thread only.

#include <functional>

namespace benchsupport {

// Turns the events until |fnDone| holds or |iLimitMs| passed; the longest single turn in ms.
double PumpTimingTurns(const std::function<bool()>& fnDone, int iLimitMs = 120000);

}  // namespace benchsupport
