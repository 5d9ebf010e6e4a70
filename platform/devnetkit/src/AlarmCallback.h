#pragma once
// The process-wide alarm callback and its user pointer.

#include <cstdint>

#include "DevNetKit/DevNetKit.h"

namespace DevNetKit {

// Registers |pfnCallback| (null: none); returns once no call of the previous one runs on
// another thread (CallbackSlot.h).
void SetAlarmCallback(DNK_ALARM_CALLBACK pfnCallback, void* pUser);
// Calls the current callback, if any, outside of any lock.
void InvokeAlarmCallback(int32_t lAlarmHandle, uint32_t dwAlarmInputNo, uint32_t dwState);

}  // namespace DevNetKit
