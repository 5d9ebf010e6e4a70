#pragma once

#include <vector>

#include "AlarmInputEventInfo.h"

namespace TranscoderDevicePlugin {

// The AlarmInputEvent table. Writes answer whether every statement ran.
class AlarmInputEventSession {
 public:
  AlarmInputEventSession() = delete;

  // One row per element, in vector order; an empty vector writes nothing.
  static bool Insert(const std::vector<AlarmInputEventInfo>& vecInfo);
  // Rows in ascending event type.
  // false when the rows could not be read whole (reported; |vecOut| is then incomplete).
  static bool Query(std::vector<AlarmInputEventInfo>& vecOut, int iAlarmInputID);
  // The rows of every alarm input of the device, by alarm input, then by event type: one
  // query per device instead of one per alarm input.
  static bool QueryByDevice(std::vector<AlarmInputEventInfo>& vecOut, int iDeviceID);
  // 0 for an empty table, negative when the query could not run.
  static int GetMaxID();
  static bool Delete(int iID);
  static bool Update(const AlarmInputEventInfo& struInfo);
};

}  // namespace TranscoderDevicePlugin
