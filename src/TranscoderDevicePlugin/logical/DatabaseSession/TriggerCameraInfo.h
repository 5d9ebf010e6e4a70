/*
 * Fixed-layout record linking an alarm-input event to a camera; the asserts pin its two 32-bit
 * fields at offsets 0 and 4, eight bytes in all.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace TranscoderDevicePlugin {

// A camera linked to an alarm-input event.
struct TriggerCameraInfo {
  int32_t AlarmInputEventID = -1;
  int32_t CameraID = -1;
};

static_assert(offsetof(TriggerCameraInfo, AlarmInputEventID) == 0, "TriggerCameraInfo layout");
static_assert(offsetof(TriggerCameraInfo, CameraID) == 4, "TriggerCameraInfo layout");
static_assert(sizeof(TriggerCameraInfo) == 8, "TriggerCameraInfo layout");

}  // namespace TranscoderDevicePlugin
