/*
 * Holds the single process-wide alarm callback in a static CCallbackSlot built on first use,
 * shared by registration and by every reader thread's delivery.
 */
#include "AlarmCallback.h"

#include "CallbackSlot.h"

namespace DevNetKit {
namespace {

CCallbackSlot<DNK_ALARM_CALLBACK>& Slot() {
  static CCallbackSlot<DNK_ALARM_CALLBACK> s_slot;
  return s_slot;
}

}  // namespace

void SetAlarmCallback(DNK_ALARM_CALLBACK pfnCallback, void* pUser) {
  Slot().Set(pfnCallback, pUser);
}

void InvokeAlarmCallback(int32_t lAlarmHandle, uint32_t dwAlarmInputNo, uint32_t dwState) {
  Slot().Invoke(lAlarmHandle, dwAlarmInputNo, dwState);
}

}  // namespace DevNetKit
