#pragma once
// One alarm input as the host reads it: the values of the device it belongs to, then those
// of the input. Filled by value by the plug-in; the defaults are those of an input whose
// device is gone.

#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

struct AlarmInputRecord {
  std::string PluginName;
  int32_t DeviceID = -1;
  int32_t DeviceUserID = -1;  // the device's login handle; -1 = not logged in
  std::string DeviceName;
  int32_t DeviceCategory = 8;
  int32_t DeviceSubCategory = 1;
  int32_t DeviceType = -1;
  uint8_t DeviceFlag = 0;
  std::string DeviceSerialNo;
  std::string DeviceLoginIP;
  uint16_t DeviceLoginPort = 0;
  int32_t ChannelNo = 1;  // -1 while the input belongs to a device
  DeviceLoginInfo DeviceLoginParam;

  ID AlarmInputID = 0;
  int32_t AlarmInputType = 0;
  int32_t AlarmInputNo = -1;
  std::string Name;
  bool State = false;
  int32_t RelatedChanNo = -1;
  uint8_t AlarmInputDeviceFlag = 0;  // the device flag once more, as the input reports it
};

}  // namespace vorlan
