#pragma once
// Turns the calling (GUI) thread's events while a test waits for something, sleeping between
// events.

#include <functional>

namespace simtest {

// Pumps events until |fnCondition| holds; false after |iTimeoutMs|.
bool PumpUntil(const std::function<bool()>& fnCondition, int iTimeoutMs);

}  // namespace simtest
