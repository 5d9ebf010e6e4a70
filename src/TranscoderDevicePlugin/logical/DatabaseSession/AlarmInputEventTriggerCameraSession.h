#pragma once

#include "TriggerCameraInfo.h"

namespace TranscoderDevicePlugin {

// The AlarmInputEventTriggerCamera table. Writes answer whether the statement ran.
class AlarmInputEventTriggerCameraSession {
 public:
  AlarmInputEventTriggerCameraSession() = delete;

  static bool Insert(const TriggerCameraInfo& struInfo);
  // True and the first row of the event when one exists; |struOut| is untouched otherwise.
  static bool Query(TriggerCameraInfo& struOut, int iAlarmInputEventID);
  static bool Update(const TriggerCameraInfo& struInfo);
  static bool DeleteByEventID(int iAlarmInputEventID);
  static bool DeleteByCameraID(int iCameraID);
};

}  // namespace TranscoderDevicePlugin
