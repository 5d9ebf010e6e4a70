#pragma once
// The process-wide exception callback, and the thread that watches every login connection
// while a callback is registered.

#include <cstdint>

#include "DevNetKit/DevNetKit.h"

namespace DevNetKit {

// Registers |pfnCallback| (null: none) and starts or stops the watch thread; returns once
// no call of the previous callback runs any more.
void SetExceptionCallback(DNK_EXCEPTION_CALLBACK pfnCallback, void* pUser);
// Calls the registered callback, if any; the registration cannot change meanwhile.
void ReportException(uint32_t dwType, int32_t lHandle);

}  // namespace DevNetKit
