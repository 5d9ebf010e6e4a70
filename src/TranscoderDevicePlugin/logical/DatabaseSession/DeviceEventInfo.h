/*
 * Holds one DeviceEvent row in memory as a plain struct whose byte layout is fixed by the asserts
 * below: 20 bytes, with each field at a set offset.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace TranscoderDevicePlugin {

// The linkage settings of one event type of one device.
struct DeviceEventInfo {
  int32_t ID = -1;
  int32_t DeviceID = -1;
  int32_t EventType = 0;
  bool TriggerAlarmSound = false;
  bool TriggerSendEmail = false;
  int32_t AlarmSoundID = 0;
};

static_assert(offsetof(DeviceEventInfo, ID) == 0, "DeviceEventInfo layout");
static_assert(offsetof(DeviceEventInfo, DeviceID) == 4, "DeviceEventInfo layout");
static_assert(offsetof(DeviceEventInfo, EventType) == 8, "DeviceEventInfo layout");
static_assert(offsetof(DeviceEventInfo, TriggerAlarmSound) == 12, "DeviceEventInfo layout");
static_assert(offsetof(DeviceEventInfo, TriggerSendEmail) == 13, "DeviceEventInfo layout");
// Bytes 14 and 15 are padding, so AlarmSoundID sits on the 4-byte boundary at 16; reordering or
// retyping any field fails the build here.
static_assert(offsetof(DeviceEventInfo, AlarmSoundID) == 16, "DeviceEventInfo layout");
static_assert(sizeof(DeviceEventInfo) == 20, "DeviceEventInfo layout");

}  // namespace TranscoderDevicePlugin
