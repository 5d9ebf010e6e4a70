#pragma once
// The process-wide exception callback, and the thread that watches every login connection
// while a callback is registered.

#include <cstdint>

#include "DevNetKit/DevNetKit.h"

namespace DevNetKit {

// Registers |pfnCallback| (null: none) and starts or stops the watch thread; returns once
// no call of the previous callback runs on another thread (CallbackSlot.h). A callback may
// register another from inside its call, but not none: that would stop its own thread.
void SetExceptionCallback(DNK_EXCEPTION_CALLBACK pfnCallback, void* pUser);
// Calls the registered callback, if any, outside of any lock.
void ReportException(uint32_t dwType, int32_t lHandle);

}  // namespace DevNetKit
