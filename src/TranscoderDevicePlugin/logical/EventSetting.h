#pragma once
// The in-memory linkage settings of one event type: the host's 20-byte record followed by
// the ID of the row that stores it (AlarmInputEvent or DeviceEvent). Plain value.

#include <vorlan/EventSetting.h>

#include <cstddef>
#include <cstdint>

#include "DatabaseSession/AlarmInputEventInfo.h"
#include "DatabaseSession/DeviceEventInfo.h"

namespace TranscoderDevicePlugin {

struct EventSetting {
  vorlan::EventSetting Setting;  // what the host reads and writes
  int32_t RowID = -1;            // never handed to the host
};

static_assert(offsetof(EventSetting, Setting) == 0, "EventSetting layout");
static_assert(offsetof(EventSetting, RowID) == 20, "EventSetting layout");
static_assert(sizeof(EventSetting) == 24, "EventSetting layout");

// The setting stored in an alarm-input event row; the trigger camera is not part of the
// row, so it is -1 ("none").
EventSetting MakeEventSetting(const AlarmInputEventInfo& struRow);
// The setting stored in a device event row (sound, its ID and e-mail; the rest unused).
EventSetting MakeEventSetting(const DeviceEventInfo& struRow);

}  // namespace TranscoderDevicePlugin
