#pragma once
// The events new devices and alarm inputs start with: the device event types, in the order
// their rows are written (20 to 29 and 36), and the alarm sound each kind of event plays.

#include <cstdint>

namespace TranscoderDevicePlugin {

inline constexpr int32_t kDefaultDeviceEventTypes[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 36};
// The sound of a new device's events.
constexpr int32_t kDefaultDeviceEventSoundID = 3;
// The sound of a new alarm input's event.
constexpr int32_t kDefaultAlarmInputEventSoundID = 4;

}  // namespace TranscoderDevicePlugin
