#pragma once
// One stream ID of a transcoder as the host reads it: the values of the device it belongs
// to, then those of the stream ID. Filled by value by the plug-in; the device defaults are
// those of a stream ID whose device is gone.

#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

struct TranscoderStreamIDInfoRecord {
  std::string PluginName;
  std::string DeviceLoginIP;
  std::string DeviceSerialNo;
  DeviceLoginInfo DeviceLoginParam;
  std::string DeviceName;
  uint16_t DeviceLoginPort = 0;
  uint8_t DeviceFlag = 0;
  int32_t DeviceType = -1;
  int32_t DeviceSubCategory = 1;
  int32_t DeviceCategory = -1;
  int32_t DeviceUserID = -1;  // the device's login handle; -1 = not logged in

  ID StreamIDInfoID = 0;
  std::string StreamIDName;
  std::string StreamID;
  int32_t CameraID = -1;
  int32_t StreamIDIndex = 1;
  bool Present = false;
};

}  // namespace vorlan
