/*
 * Tracks a device's arming on one thread: the wanted state, the open alarm channel, and a count of
 * guard tasks posted to the device task pool under the device ID. Guard and SetGuard post those
 * tasks. Each answer comes back through OnGuardResult, which lowers the count and then keeps,
 * replaces or closes the returned channel according to the current wish.
 */
#include "DeviceGuardState.h"

#include <Corelib/MessageLoop.h>
#include <DevNetKit/DevNetKit.h>

#include "DatabaseSession/DeviceGuardSession.h"
#include "DeviceTasks.h"
#include "WorkThread.h"

namespace TranscoderDevicePlugin {

DeviceGuardState::DeviceGuardState(int32_t idDevice, bool bGuard)
    : m_idDevice(idDevice), m_bGuard(bGuard) {}

void DeviceGuardState::PostGuardTask(int32_t lUserID) {
  // Past the cap the call is dropped silently and Guard still returns true. A refused post is not
  // counted.
  if (m_nPendingGuardTasks >= kMaxPendingGuardTasks) {
    return;
  }
  if (GetDeviceTaskPool()->PostTask(
          static_cast<uint32_t>(m_idDevice),
          std::make_unique<details::CDeviceGuardTask>(m_idDevice, lUserID))) {
    ++m_nPendingGuardTasks;
  }
}

bool DeviceGuardState::Guard(int32_t lUserID) {
  if (!m_bGuard || m_lAlarmHandle != -1) {
    return false;
  }
  PostGuardTask(lUserID);
  return true;
}

bool DeviceGuardState::SetGuard(bool bEnable, int32_t lUserID) {
  if (bEnable == m_bGuard) {
    return true;
  }
  m_bGuard = bEnable;
  DeviceGuardSession::Update(m_bGuard, m_idDevice);
  if (!m_bGuard) {
    Disarm();
  } else {
    PostGuardTask(lUserID);
  }
  return true;
}

void DeviceGuardState::OnGuardResult(int32_t lAlarmHandle, int32_t nErrorCode) {
  if (m_nPendingGuardTasks > 0) {
    --m_nPendingGuardTasks;
  }
  m_nLastGuardError = nErrorCode;
  if (!m_bGuard) {
    if (lAlarmHandle != -1) {
      DNK_CloseAlarmChannel(lAlarmHandle);  // arming was switched off meanwhile
    }
    m_lAlarmHandle = -1;
    return;
  }
  // A failed task (-1) leaves any channel already held as it is; only its error is recorded.
  if (lAlarmHandle != -1) {
    if (m_lAlarmHandle != -1 && m_lAlarmHandle != lAlarmHandle) {
      // Two tasks raced and both opened a channel: keep one, never leak the other.
      DNK_CloseAlarmChannel(m_lAlarmHandle);
    }
    m_lAlarmHandle = lAlarmHandle;
  }
}

bool DeviceGuardState::OnChannelLost(int32_t lAlarmHandle) {
  if (lAlarmHandle == -1 || lAlarmHandle != m_lAlarmHandle) {
    return false;
  }
  Disarm();
  return true;
}

void DeviceGuardState::Disarm() {
  if (m_lAlarmHandle != -1) {
    DNK_CloseAlarmChannel(m_lAlarmHandle);
    m_lAlarmHandle = -1;
  }
}

}  // namespace TranscoderDevicePlugin
