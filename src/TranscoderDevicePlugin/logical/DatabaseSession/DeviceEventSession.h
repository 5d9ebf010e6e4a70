#pragma once

#include <vector>

#include "DeviceEventInfo.h"

namespace TranscoderDevicePlugin {

// The DeviceEvent table. Writes answer whether every statement ran.
class DeviceEventSession {
 public:
  DeviceEventSession() = delete;

  // One row per element, in vector order; an empty vector writes nothing.
  static bool Insert(const std::vector<DeviceEventInfo>& vecInfo);
  // Rows in ascending event type.
  // false when the rows could not be read whole (reported; |vecOut| is then incomplete).
  static bool Query(std::vector<DeviceEventInfo>& vecOut, int iDeviceID);
  // 0 for an empty table, negative when the query could not run.
  static int GetMaxID();
  static bool Delete(int iID);
  static bool Update(const DeviceEventInfo& struInfo);
};

}  // namespace TranscoderDevicePlugin
