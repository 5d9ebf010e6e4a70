#pragma once
// The linkage settings of one event type, as the host and a plug-in exchange them
// (20 bytes). Plain value.

#include <cstddef>
#include <cstdint>

namespace vorlan {

struct EventSetting {
  uint8_t TriggerAlarmSound = 0;
  int32_t AlarmSoundID = 0;
  uint8_t TriggerSendEmail = 0;
  uint8_t TriggerEMap = 0;
  uint8_t TriggerVideo = 0;
  uint8_t TriggerTVWall = 0;
  int32_t CameraID = -1;  // the camera the event triggers; -1 = none
  uint8_t Flag = 0;
};

static_assert(offsetof(EventSetting, TriggerAlarmSound) == 0, "EventSetting layout");
static_assert(offsetof(EventSetting, AlarmSoundID) == 4, "EventSetting layout");
static_assert(offsetof(EventSetting, TriggerSendEmail) == 8, "EventSetting layout");
static_assert(offsetof(EventSetting, TriggerEMap) == 9, "EventSetting layout");
static_assert(offsetof(EventSetting, TriggerVideo) == 10, "EventSetting layout");
static_assert(offsetof(EventSetting, TriggerTVWall) == 11, "EventSetting layout");
static_assert(offsetof(EventSetting, CameraID) == 12, "EventSetting layout");
static_assert(offsetof(EventSetting, Flag) == 16, "EventSetting layout");
static_assert(sizeof(EventSetting) == 20, "EventSetting layout");

}  // namespace vorlan
