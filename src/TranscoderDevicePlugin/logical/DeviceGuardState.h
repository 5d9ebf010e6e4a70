#pragma once
// A device's arming (alarm guard) state: whether the user wants it armed, the open alarm
// channel, and the guard tasks in flight (at most three). GUI thread only.

#include <cstdint>

namespace TranscoderDevicePlugin {

class DeviceGuardState {
 public:
  static constexpr uint32_t kMaxPendingGuardTasks = 3;

  // |bGuard| as stored in the guard table.
  DeviceGuardState(int32_t idDevice, bool bGuard);

  // Posts a guard task when arming is wanted and no channel is open; at most three in
  // flight. False when arming is not wanted or a channel is open.
  bool Guard(int32_t lUserID);
  // Stores and saves the wish; switching off closes an open channel, switching on arms.
  bool SetGuard(bool bEnable, int32_t lUserID);
  // One guard task answered: keep the channel, or close it when arming was switched off.
  void OnGuardResult(int32_t lAlarmHandle, int32_t nErrorCode);
  // Closes an open channel (before every logout).
  void Disarm();
  // The channel |lAlarmHandle| ended by itself: true when it was this device's (it is
  // closed and forgotten).
  bool OnChannelLost(int32_t lAlarmHandle);

  bool IsGuardEnabled() const { return m_bGuard; }
  bool IsArmed() const { return m_lAlarmHandle != -1; }
  int32_t GetLastGuardError() const { return m_nLastGuardError; }
  uint32_t GetPendingGuardTasks() const { return m_nPendingGuardTasks; }
  int32_t GetAlarmHandle() const { return m_lAlarmHandle; }

 private:
  void PostGuardTask(int32_t lUserID);

  int32_t m_idDevice;
  bool m_bGuard;
  int32_t m_lAlarmHandle = -1;
  uint32_t m_nPendingGuardTasks = 0;
  int32_t m_nLastGuardError = 0;
};

}  // namespace TranscoderDevicePlugin
