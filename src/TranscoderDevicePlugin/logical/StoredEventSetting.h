#pragma once
// The in-memory linkage settings of one event type: the host's 20-byte record followed by
// the ID of the row that stores it (AlarmInputEvent or DeviceEvent). Plain value.

#include <vorlan/EventSetting.h>

#include <cstddef>
#include <cstdint>

#include "DatabaseSession/AlarmInputEventInfo.h"
#include "DatabaseSession/DeviceEventInfo.h"

namespace TranscoderDevicePlugin {

struct StoredEventSetting {
  vorlan::EventSetting Setting;  // what the host reads and writes
  int32_t RowID = -1;            // never handed to the host
};

static_assert(offsetof(StoredEventSetting, Setting) == 0, "StoredEventSetting layout");
static_assert(offsetof(StoredEventSetting, RowID) == 20, "StoredEventSetting layout");
static_assert(sizeof(StoredEventSetting) == 24, "StoredEventSetting layout");

// The setting stored in an alarm-input event row; the trigger camera is not part of the
// row, so it is -1 ("none").
StoredEventSetting MakeStoredEventSetting(const AlarmInputEventInfo& struRow);
// The setting stored in a device event row (sound, its ID and e-mail; the rest unused).
StoredEventSetting MakeStoredEventSetting(const DeviceEventInfo& struRow);

}  // namespace TranscoderDevicePlugin
