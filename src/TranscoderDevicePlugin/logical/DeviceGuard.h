#pragma once
// The result of one alarm-channel set-up; crosses from the work thread to the GUI thread
// as a copy.

#include <cstdint>

namespace TranscoderDevicePlugin {

struct DeviceGuard {
  int32_t lAlarmHandle = -1;  // -1 when no channel was opened
  int32_t nErrorModule = 0;   // 1 when the device SDK refused
  int32_t nErrorCode = 0;     // the SDK's error number after a refusal
};

}  // namespace TranscoderDevicePlugin
