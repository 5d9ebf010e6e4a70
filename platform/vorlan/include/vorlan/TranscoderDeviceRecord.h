#pragma once
// One transcoder device as the host reads it. Filled by value by the plug-in.

#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

struct TranscoderDeviceRecord {
  std::string PluginName;
  ID DeviceID = 0;
  std::string Name;
  int32_t DeviceCategory = 8;
  int32_t DeviceSubCategory = 1;
  DeviceLoginInfo LoginParam;
  int32_t UserID = -1;  // login handle; -1 = not logged in
  std::string SerialNo;
  int32_t DeviceType = -1;
  uint8_t DeviceFlag = 0;
  int32_t DeviceValue = 0;
  int32_t Reserved = 0;
};

}  // namespace vorlan
