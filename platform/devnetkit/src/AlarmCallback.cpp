#include "AlarmCallback.h"

#include <mutex>

namespace DevNetKit {
namespace {

struct SCallbackSlot {
  std::mutex mutex;
  DNK_ALARM_CALLBACK pfnCallback = nullptr;
  void* pUser = nullptr;
};

SCallbackSlot& Slot() {
  static SCallbackSlot s_slot;
  return s_slot;
}

}  // namespace

void SetAlarmCallback(DNK_ALARM_CALLBACK pfnCallback, void* pUser) {
  std::lock_guard<std::mutex> lock(Slot().mutex);
  Slot().pfnCallback = pfnCallback;
  Slot().pUser = pUser;
}

void InvokeAlarmCallback(int32_t lAlarmHandle, uint32_t dwAlarmInputNo, uint32_t dwState) {
  DNK_ALARM_CALLBACK pfnCallback = nullptr;
  void* pUser = nullptr;
  {
    std::lock_guard<std::mutex> lock(Slot().mutex);
    pfnCallback = Slot().pfnCallback;
    pUser = Slot().pUser;
  }
  if (pfnCallback != nullptr) pfnCallback(lAlarmHandle, dwAlarmInputNo, dwState, pUser);
}

}  // namespace DevNetKit
