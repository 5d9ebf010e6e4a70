#pragma once
// The device's configuration record of one alarm input (command 1024) and the name the
// plug-in takes from it. Plain values and pure functions.

#include <cstddef>
#include <cstdint>
#include <string>

namespace TranscoderDevicePlugin {

struct AlarmInputConfig {
  uint32_t dwSize;
  char szName[32];  // NUL-padded, not terminated when 32 long
  uint8_t byContactType;
  uint8_t byEnabled;
  uint8_t byRes[982];
};

static_assert(offsetof(AlarmInputConfig, szName) == 4, "AlarmInputConfig layout");
static_assert(offsetof(AlarmInputConfig, byContactType) == 36, "AlarmInputConfig layout");
static_assert(offsetof(AlarmInputConfig, byEnabled) == 37, "AlarmInputConfig layout");
static_assert(sizeof(AlarmInputConfig) == 1020, "AlarmInputConfig layout");

// The configuration command that reads an AlarmInputConfig.
constexpr uint32_t kCmdGetAlarmInputConfig = 1024;

// The name in |struConfig|; when it is empty, "A" and iAlarmInputNo + 1 for type 0, or
// "D" and iAlarmInputNo - 31 for type 1.
std::string AlarmInputNameOf(const AlarmInputConfig& struConfig, int32_t iAlarmInputType,
                             int32_t iAlarmInputNo);

}  // namespace TranscoderDevicePlugin
