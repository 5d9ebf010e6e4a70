/*
 * A plain record of one AlarmInputEvent row: two IDs, the event type, five trigger flags and a
 * sound ID. The static asserts pin every field offset and the 24-byte size, so a change to field
 * order or field type fails to compile instead of shifting the layout.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace TranscoderDevicePlugin {

// The linkage settings of one event type of one alarm input.
struct AlarmInputEventInfo {
  int32_t ID = -1;
  int32_t AlarmInputID = -1;
  int32_t EventType = 0;
  bool TriggerAlarmSound = false;
  bool TriggerSendEmail = false;
  bool TriggerEMap = false;
  bool TriggerVideo = false;
  bool TriggerTVWall = false;
  int32_t AlarmSoundID = 0;
};

// The offsets below rely on one-byte flags. The five flags fill bytes 12 to 16, and AlarmSoundID
// is aligned up to 20, which leaves three padding bytes (17 to 19).
static_assert(sizeof(bool) == 1, "flags are one byte");
static_assert(offsetof(AlarmInputEventInfo, ID) == 0, "AlarmInputEventInfo layout");
static_assert(offsetof(AlarmInputEventInfo, AlarmInputID) == 4, "AlarmInputEventInfo layout");
static_assert(offsetof(AlarmInputEventInfo, EventType) == 8, "AlarmInputEventInfo layout");
static_assert(offsetof(AlarmInputEventInfo, TriggerAlarmSound) == 12, "AlarmInputEventInfo layout");
static_assert(offsetof(AlarmInputEventInfo, TriggerSendEmail) == 13, "AlarmInputEventInfo layout");
static_assert(offsetof(AlarmInputEventInfo, TriggerEMap) == 14, "AlarmInputEventInfo layout");
static_assert(offsetof(AlarmInputEventInfo, TriggerVideo) == 15, "AlarmInputEventInfo layout");
static_assert(offsetof(AlarmInputEventInfo, TriggerTVWall) == 16, "AlarmInputEventInfo layout");
static_assert(offsetof(AlarmInputEventInfo, AlarmSoundID) == 20, "AlarmInputEventInfo layout");
static_assert(sizeof(AlarmInputEventInfo) == 24, "AlarmInputEventInfo layout");

}  // namespace TranscoderDevicePlugin
