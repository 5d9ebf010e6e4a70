#pragma once

namespace TranscoderDevicePlugin {

// The DeviceGuard table: whether a device's alarm channel is to be armed. Writes answer
// whether the statement ran.
class DeviceGuardSession {
 public:
  DeviceGuardSession() = delete;

  static bool Insert(bool bAutoGuard, int iDeviceID);
  // True and the stored flag when the device has a row; |bAutoGuard| is untouched otherwise.
  static bool Query(bool& bAutoGuard, int iDeviceID);
  static bool Update(bool bAutoGuard, int iDeviceID);
};

}  // namespace TranscoderDevicePlugin
