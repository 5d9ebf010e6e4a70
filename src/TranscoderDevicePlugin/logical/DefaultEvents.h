#pragma once
// The device events every new device gets, in the order their rows are written: 20 to 29
// and 36.

#include <cstdint>

namespace TranscoderDevicePlugin {

inline constexpr int32_t kDefaultDeviceEventTypes[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 36};

}  // namespace TranscoderDevicePlugin
